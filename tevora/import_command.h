// tevora import: golfers, courses or rounds from CSV in the columns of export, added to the end of
// the data file, or the course details, set in their side file in one rewrite (course_details.h).
// The kind is known from the header row, whose columns are found by name in any order: every
// stored column, and any of the derived ones, which are checked against the stored ones and never
// imported. Records identical to one before are skipped, rounds of golfers or courses the folder
// does not have refused, values the score keeper never writes warned of (ImportOptions says
// otherwise). All or nothing, even if the command is killed: the file is read a chunk at a time and
// its records written to NEW.DAT after the data file's own (add_records_by_rewrite), which takes
// the data file's place only when every row was read and found good; the first bad row stops the
// import with its line number and the reason, and the data file is left as it was. The previous
// data file is kept as the backup (ROUNDS.BAK, ...).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tevora/record_kinds.h"

namespace tevora {

struct ImportBatch {
  const Kind* kind = nullptr;
  std::string records;  // the records, back to back
  std::size_t count = 0;
};

// Reads CSV rows fed in chunks cut anywhere, checks them and makes their records: the first row
// is the header, which gives the kind (its columns are matched by name, in any order; each derived
// column may be left out, a stored one may not); each later row becomes one record, handed to
// `take` (valid until the next call). Throws Failure (exit code 2) with "name:line: reason" for the first fault.
class ImportReader {
 public:
  using Take = std::function<void(const Kind& kind, const char* record)>;
  // Gets each row of the course details: its cells in the columns' order. A Failure it throws is
  // the row's fault, said with the file's name and line.
  using TakeRow = std::function<void(const std::vector<std::string_view>& cells)>;
  // Without `take_row`, a header of the course details is none this reader knows.
  ImportReader(std::string name, Take take, TakeRow take_row = nullptr);
  ~ImportReader();
  ImportReader(const ImportReader&) = delete;
  ImportReader& operator=(const ImportReader&) = delete;

  // Columns of the header that its kind does not know are left out, not refused.
  void ignore_unknown_columns() { ignore_unknown_ = true; }
  // Values the score keeper never writes (record_kinds.h: odd_values) are refused, not warned of.
  void refuse_odd_values() { strict_ = true; }
  // The first warnings ("name:line: warning: column: what"), at most kWarningsKept of them, and
  // how many there were.
  static constexpr std::size_t kWarningsKept = 20;
  const std::vector<std::string>& warnings() const { return warnings_; }
  std::size_t warning_count() const { return warning_count_; }
  // The next bytes of the file.
  void feed(std::string_view chunk);
  // The end of the file: the last line, and a quoted field left open.
  void finish();
  // The name of the file, as messages give it, and the line of the row last handed on.
  const std::string& name() const { return name_; }
  std::size_t line() const { return line_; }
  // The header's kind, once the header has been read; nullptr before.
  const Kind* kind() const { return kind_; }
  // The records made so far.
  std::size_t count() const { return count_; }

 private:
  struct State;
  void lines(std::string_view text);
  void refuse_long_pending();
  // A row: its fields, views of its one line side by side when `one_line`.
  void row(std::size_t line, std::span<const std::string_view> fields, bool one_line);
  // Plans a round row's reading once the header is known: the runs of cells a full card takes.
  void plan_round();
  static void note_odd_value(void* self, const std::string& column, const std::string& what);
  void note_odd_values(std::size_t line);
  // Notes each derived column of the row whose value is not the one its stored columns give;
  // `values`, when not nullptr, are a round's 36 hole value cells, side by side in one line.
  void check_derived(const std::string_view* cells, const std::string_view* values);
  std::string name_;
  Take take_;
  TakeRow take_row_;
  const Kind* kind_ = nullptr;
  bool ignore_unknown_ = false, strict_ = false;
  std::vector<std::string> warnings_;
  std::size_t warning_count_ = 0;
  std::size_t count_ = 0, line_ = 0;
  std::unique_ptr<State> state_;
};

// Reads and checks the CSV `text` of the file `name` whole. Throws Failure (exit code 2) with
// "name:line: reason" for the first fault.
ImportBatch parse_import(std::string_view text, const std::string& name);

// What an import brought: the kind, the number of records, and the warnings of values the score
// keeper never writes (the first of them, and their number).
struct ImportResult {
  const Kind* kind;
  std::size_t count;    // the records added (or, checked only, that would be)
  std::size_t skipped;  // the records identical to one in the data file or earlier in the file
  std::vector<std::string> warnings;
  std::size_t warning_count = 0;
};

// How an import goes.
struct ImportOptions {
  bool check_only = false;       // only check the file; write nothing
  bool ignore_unknown = false;   // leave out columns the kind does not know
  bool strict = false;           // refuse values the score keeper never writes, not warn of them
  bool keep_duplicates = false;  // add records identical to one before, not skip them
  bool allow_unknown = false;    // add rounds of golfers or courses not in their files
};

// The import: reads `file` ("-": standard input), checks it, and unless options.check_only adds
// its records to the data file of the current folder (or sets the course details). Throws Failure.
ImportResult import_csv(const std::string& file, const ImportOptions& options);
inline ImportResult import_csv(const std::string& file, bool check_only) {
  return import_csv(file, ImportOptions{check_only});
}

// The command: import_csv, and a line on standard output that says what it did. Returns the exit
// code; throws Failure.
int run_import(const std::string& file, const ImportOptions& options);

}  // namespace tevora

// tevora import (see import_command.h). The CSV is read by libcsv, fed a line at a time so that
// each row is known by the line it starts on.
#include "tevora/import_command.h"

#include <csv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "golf/data/record_append_many.h"
#include "golf/data/records.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/progress.h"

namespace tevora {

namespace {

// The parser's state "no row begun" (libcsv's ROW_NOT_BEGUN).
constexpr int kRowNotBegun = 0;

// Rows of CSV, each handed on with the line it starts on. A line that starts a row and holds no
// quote and no carriage return but its line end is a row of plain fields between commas, taken
// as it stands; every other line goes through libcsv (strict, blanks kept), which reading every
// line would make the slowest part of an import.
class CsvReader {
 public:
  explicit CsvReader(const std::string& name) : name_(name) {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser_, [](unsigned char) { return 0; });  // blanks belong to the field
  }
  ~CsvReader() { csv_free(&parser_); }
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  [[noreturn]] void fail(std::size_t line, const std::string& reason) {
    throw Failure(1, name_ + ":" + std::to_string(line) + ": " + reason);
  }

  // Reads every row of `text`, handing each to `row` with the line it starts on.
  template <typename RowStep>
  void read(std::string_view text, RowStep row) {
    step_ = [&](std::size_t line) {
      views_.assign(fields_.begin(), fields_.end());
      row(line, views_);
    };
    Progress progress("import", text.size());
    std::size_t at = 0, line = 0;
    while (at < text.size()) {
      line++;
      std::size_t end = at;
      bool plain = parser_.pstate == kRowNotBegun && split_plain(text, &end);
      if (plain) {
        if (!views_.empty()) row(line, views_);
      } else {
        end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        if (parser_.pstate == kRowNotBegun) row_line_ = line;
        if (csv_parse(&parser_, text.data() + at, end - at, on_field, on_row, this) != end - at)
          fail(row_line_,
               "a quote out of place (a field with a quote must be quoted whole, its quotes doubled)");
      }
      at = end;
      progress.update(at);
    }
    if (csv_fini(&parser_, on_field, on_row, this) != 0) fail(row_line_, "a quoted field is not closed");
  }

 private:
  // Splits the line that starts at *end at its commas into views_ and moves *end past its line
  // end, in one pass; false when the line holds a quote or a carriage return before its end (for
  // libcsv). A line with nothing but its end gives no fields.
  bool split_plain(std::string_view text, std::size_t* end) {
    views_.clear();
    const char *p = text.data() + *end, *stop = text.data() + text.size(), *field = p;
    for (; p < stop && *p != '\n'; p++) {
      if (*p == ',') {
        views_.emplace_back(field, (std::size_t)(p - field));
        field = p + 1;
      } else if (*p == '"' || (*p == '\r' && !(p + 1 == stop || p[1] == '\n'))) {
        return false;
      }
    }
    const char* body_end = p > field && p[-1] == '\r' ? p - 1 : p;
    if (!views_.empty() || body_end > field) views_.emplace_back(field, (std::size_t)(body_end - field));
    *end = (std::size_t)(p < stop ? p + 1 - text.data() : text.size());
    return true;
  }
  static void on_field(void* data, std::size_t length, void* self) {
    CsvReader* r = (CsvReader*)self;
    r->fields_.emplace_back(data ? (const char*)data : "", length);
  }
  static void on_row(int, void* self) {
    CsvReader* r = (CsvReader*)self;
    r->step_(r->row_line_);
    r->fields_.clear();
  }

  std::string name_;
  csv_parser parser_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> views_;
  std::size_t row_line_ = 1;
  std::function<void(std::size_t)> step_;
};

// The kind whose stored columns begin the header, followed by all of its derived columns or none.
const Kind* kind_of_header(const std::vector<std::string_view>& header) {
  for (const Kind* k : {&rounds_kind(), &courses_kind(), &golfers_kind()}) {
    std::size_t stored = k->stored.size();
    if (header.size() != stored && header.size() != stored + k->derived.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < header.size() && same; i++)
      same = header[i] == (i < stored ? k->stored[i].name : k->derived[i - stored]);
    if (same) return k;
  }
  return nullptr;
}

std::size_t line_of(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset; i++) line += text[i] == '\n';
  return line;
}

}  // namespace

ImportBatch parse_import(std::string_view text, const std::string& name) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's byte order mark
  std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos)
    throw Failure(1, name + ":" + std::to_string(line_of(text, nul)) + ": a NUL byte, which no text holds");
  ImportBatch batch;
  // Room for a record per line (up to 256 MB), so that the records are not moved while they grow.
  std::size_t lines = (std::size_t)std::count(text.begin(), text.end(), '\n') + 1;
  batch.records.reserve(std::min<std::size_t>(lines * MAX_RECORD_SIZE, (std::size_t)256 << 20));
  std::size_t columns = 0;
  CsvReader reader(name);
  std::vector<char> record;
  reader.read(text, [&](std::size_t line, const std::vector<std::string_view>& fields) {
    if (batch.kind == nullptr) {
      batch.kind = kind_of_header(fields);
      if (batch.kind == nullptr)
        reader.fail(line,
                    "the header row is not that of golfers, courses or rounds as tevora export writes them");
      columns = fields.size();
      record.resize(batch.kind->record_size);
      return;
    }
    if (fields.size() != columns)
      reader.fail(line,
                  std::to_string(fields.size()) + " columns where the header has " + std::to_string(columns));
    for (const Column& c : batch.kind->stored) {
      std::string_view text = fields[(std::size_t)(&c - batch.kind->stored.data())];
      FieldProblem problem = field_from_text(text, record.data() + c.offset, c.size, c.number);
      if (problem != FieldProblem::kNone)
        reader.fail(line, c.name + ": " + field_problem_text(problem, c.size));
    }
    batch.records.append(record.data(), record.size());
    batch.count++;
  });
  if (batch.kind == nullptr) throw Failure(1, name + ": no header row");
  return batch;
}

int run_import(const std::string& file, bool check_only) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) throw Failure(2, file + ": is a folder, not a CSV file");
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw Failure(2, file + ": cannot be read: " + std::strerror(errno));
  std::size_t size = (std::size_t)in.tellg();
  std::unique_ptr<char[]> content(new char[size + 1]);  // not cleared: every byte is read into
  in.seekg(0);
  if (!in.read(content.get(), (std::streamsize)size)) throw Failure(2, file + ": cannot be read");
  ImportBatch batch = parse_import(std::string_view(content.get(), size), file);
  std::string what = std::to_string(batch.count) + " " + batch.kind->name;
  if (check_only) {
    std::printf("%s: %s, all good\n", file.c_str(), what.c_str());
    return 0;
  }
  APIRET rc = append_records(batch.kind->file, batch.records.data(), (ULONG)batch.count,
                             (ULONG)batch.kind->record_size);
  if (rc != NO_ERROR)
    throw Failure(2, std::string(batch.kind->file) + ": nothing imported: the append failed (error " +
                         std::to_string(rc) + (rc == ERROR_SHARING_VIOLATION ? ", the file is in use" : "") +
                         ")");
  std::printf("%s: %s added to %s\n", file.c_str(), what.c_str(), batch.kind->file);
  return 0;
}

}  // namespace tevora

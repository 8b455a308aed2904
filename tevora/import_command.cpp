// tevora import (see import_command.h). The CSV is read by libcsv, fed a line at a time so that
// each row is known by the line it starts on.
#include "tevora/import_command.h"

#include <csv.h>

#include <algorithm>
#include <cstddef>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "golf/data/datafiles.h"
#include "golf/data/fast_paths.h"
#include "golf/data/number_text.h"
#include "golf/data/record_append_many.h"
#include "golf/data/records.h"
#include "tevora/codepage.h"
#include "tevora/course_details.h"
#include "tevora/course_details_rows.h"
#include "tevora/data_folder.h"
#include "tevora/folder_files.h"
#include "tevora/plain_csv_line.h"
#include "tevora/plain_round_cells.h"
#include "tevora/plain_round_row.h"
#include "tevora/progress.h"
#include "tevora/record_set.h"

namespace tevora {

namespace {

// The parser's state "no row begun" (libcsv's ROW_NOT_BEGUN).
constexpr int kRowNotBegun = 0;

// The most bytes a row of any kind can take, line end and a byte order mark included: every stored
// field quoted, each of its characters three bytes of UTF-8 (a quote, doubled, is two; the raw form
// is shorter), every derived value or header name within 24 bytes. A longer row is refused before
// it is kept whole, so that input without line ends cannot take all memory.
std::size_t compute_longest_row() {
  std::size_t longest = 0;
  for (const Kind* k : {&golfers_kind(), &courses_kind(), &rounds_kind()}) {
    std::size_t row = 3 + 2 + 25 * k->derived.size();
    for (const Column& c : k->stored) row += 1 + std::max<std::size_t>(2 + 3 * c.size, 24);
    longest = std::max(longest, row);
  }
  return longest;
}
// Worked out on the first import, not at every start of the program.
std::size_t longest_row() {
  static const std::size_t longest = compute_longest_row();
  return longest;
}

std::string too_long_text() {
  return "a row longer than any of golfers, courses or rounds (at most " + std::to_string(longest_row()) +
         " bytes)";
}

// Rows of CSV, each handed on with the line it starts on. A line that starts a row and holds no
// quote and no carriage return but its line end is a row of plain fields between commas, taken
// as it stands; every other line goes through libcsv (strict, blanks kept), which reading every
// line would make the slowest part of an import.
class CsvReader {
 public:
  // Gets each row: the line it starts on, its fields (valid until the step returns), and whether
  // they are views of that one line, side by side (a plain line), not libcsv's copies.
  using RowStep =
      std::function<void(std::size_t line, std::span<const std::string_view> fields, bool one_line)>;

  CsvReader(const std::string& name, RowStep row) : name_(name), row_(std::move(row)) {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser_, [](unsigned char) { return 0; });  // blanks belong to the field
  }
  ~CsvReader() { csv_free(&parser_); }
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  [[noreturn]] void fail(std::size_t line, const std::string& reason) {
    throw Failure(2, name_ + ":" + std::to_string(line) + ": " + reason);
  }

  // Reads the rows of `text`, which holds whole lines (the last one perhaps without its end
  // when the file ends so), handing each to `row` with the line it starts on. The lines follow
  // those of the previous call: a quoted field may go on from one call to the next.
  void read_lines(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
      line_++;
      std::size_t end = at;
      bool plain = parser_.pstate == kRowNotBegun && split_plain(text, &end);
      if (plain) {
        if (plain_count_ > 0) row_(line_, {plain_.get(), plain_count_}, true);
      } else {
        end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        if (parser_.pstate == kRowNotBegun) {
          row_line_ = line_;
          row_bytes_ = 0;
        }
        // A quoted field may hold line ends: the row, not the line, is what libcsv keeps.
        row_bytes_ += end - at;
        if (row_bytes_ > longest_) fail(row_line_, too_long_text());
        if (csv_parse(&parser_, text.data() + at, end - at, on_field, on_row, this) != end - at)
          fail(row_line_,
               "a quote out of place (a field with a quote must be quoted whole, its quotes doubled)");
      }
      at = end;
    }
  }

  // Ends the reading: a quoted field still open is a fault.
  void finish() {
    if (csv_fini(&parser_, on_field, on_row, this) != 0) fail(row_line_, "a quoted field is not closed");
  }

  // The lines read so far.
  std::size_t lines() const { return line_; }

 private:
  // Splits the line that starts at *end at its commas into plain_ and moves *end past its line
  // end; false when the line holds a quote or a carriage return before its end (for libcsv). A
  // line longer than any row is refused first, whichever way it would be read.
  bool split_plain(std::string_view text, std::size_t* end) {
    const char *p = text.data() + *end, *stop = text.data() + text.size();
    const char* line_end = (const char*)std::memchr(p, '\n', (std::size_t)(stop - p));
    if (line_end == nullptr) line_end = stop;
    const std::size_t next = (std::size_t)(line_end - text.data()) + (line_end < stop ? 1 : 0);
    if (next - *end > longest_) fail(line_, too_long_text());
    plain_count_ = split_plain_line(p, line_end, plain_.get());
    if (plain_count_ == kNotPlain) return false;
    *end = next;
    return true;
  }
  static void on_field(void* data, std::size_t length, void* self) {
    CsvReader* r = (CsvReader*)self;
    r->fields_.emplace_back(data ? (const char*)data : "", length);
  }
  static void on_row(int, void* self) {
    CsvReader* r = (CsvReader*)self;
    r->views_.assign(r->fields_.begin(), r->fields_.end());
    r->row_(r->row_line_, r->views_, false);
    r->fields_.clear();
  }

  std::string name_;
  RowStep row_;
  csv_parser parser_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> views_;  // a row libcsv read
  std::size_t row_line_ = 1, line_ = 0, row_bytes_ = 0;
  const std::size_t longest_ = longest_row();  // looked at for every line
  // The fields of a plain line, room for those of the longest: no growth checked per field.
  std::unique_ptr<std::string_view[]> plain_ = std::make_unique<std::string_view[]>(longest_ + 1);
  std::size_t plain_count_ = 0;
};

// Where a header's columns are: the kind it names, the place in a row of each stored column and of
// each derived one (npos when left out), and the number of columns.
struct Layout {
  const Kind* kind = nullptr;
  std::vector<std::size_t> stored_at, derived_at;
  std::size_t columns = 0;
  bool any_derived = false;  // a derived column is there, to be checked against the stored ones
};

// The names of `names` joined as a message shows them, at most five of them.
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < 5; i++) text += (i ? ", " : "") + names[i];
  if (names.size() > 5) text += " and " + std::to_string(names.size() - 5) + " more";
  return text;
}

// The columns of `kind` a header names, by name in any order: the layout; *known counts the
// header's columns the kind knows, *missing gets the stored columns it does not name.
Layout layout_of(const Kind& kind, std::span<const std::string_view> header, std::size_t* known,
                 std::vector<std::string>* missing) {
  Layout layout{&kind, {}, {}, header.size()};
  auto place = [&](const std::string& name) {
    auto at = std::find(header.begin(), header.end(), name);
    if (at == header.end()) return std::string_view::npos;
    ++*known;
    return (std::size_t)(at - header.begin());
  };
  for (const Column& c : kind.stored) {
    layout.stored_at.push_back(place(c.name));
    if (layout.stored_at.back() == std::string_view::npos) missing->push_back(c.name);
  }
  for (const std::string& name : kind.derived) {
    layout.derived_at.push_back(place(name));
    layout.any_derived = layout.any_derived || layout.derived_at.back() != std::string_view::npos;
  }
  return layout;
}

const char kDateForm[] = "a date is YY/MM/DD (or YYYY-MM-DD, which import converts for 1969 to 2068)";

// The text a round's date is stored as: `text` itself, or for an ISO date (YYYY-MM-DD) of 1969 to
// 2068 its YY/MM/DD form, written to `out`; "" for an ISO date of another year.
std::string_view stored_date(std::string_view text, char out[8]) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return text;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return text;
  int year = std::stoi(std::string(text.substr(0, 4)));
  if (year < 1969 || year > 2068) return {};
  const char form[8] = {text[2], text[3], '/', text[5], text[6], '/', text[8], text[9]};
  std::memcpy(out, form, sizeof form);
  return {out, sizeof form};
}

// The layout of the header row: the kind that knows the most of its columns (of two that know as
// many, the one it names every stored column of). Throws Failure (exit code 2) with the reason when
// a stored column of that kind is missing, a column is named twice, or (unless `ignore_unknown`) a
// column is one the kind does not know.
Layout layout_of_header(std::span<const std::string_view> header, bool details, bool ignore_unknown) {
  for (std::size_t i = 0; i < header.size(); i++)
    if (std::find(header.begin(), header.begin() + (long)i, header[i]) != header.begin() + (long)i)
      throw Failure(2, "the header row names the column \"" + std::string(header[i]) + "\" twice");
  Layout best;
  std::size_t best_known = 0;
  std::vector<std::string> best_missing;
  for (const Kind* k : {&rounds_kind(), &courses_kind(), &golfers_kind(), &course_details_kind()}) {
    if (k == &course_details_kind() && !details) continue;
    std::size_t known = 0;
    std::vector<std::string> missing;
    Layout layout = layout_of(*k, header, &known, &missing);
    if (known > best_known ||
        (known == best_known && known > 0 && missing.empty() && !best_missing.empty())) {
      best = layout;
      best_known = known;
      best_missing = missing;
    }
  }
  const std::string kinds =
      details ? "golfers, courses, rounds or course-details" : "golfers, courses or rounds";
  if (best_known == 0)
    throw Failure(2, "the header row is not that of " + kinds + " (it names none of their columns)");
  if (!best_missing.empty())
    throw Failure(2, "the header row is not that of " + kinds + ": " + best.kind->name + " need the column" +
                         (best_missing.size() > 1 ? "s " : " ") + listed(best_missing));
  if (!ignore_unknown) {
    std::vector<std::string> unknown;
    for (std::size_t i = 0; i < header.size(); i++) {
      bool known = std::count(best.stored_at.begin(), best.stored_at.end(), i) +
                       std::count(best.derived_at.begin(), best.derived_at.end(), i) >
                   0;
      if (!known) unknown.emplace_back(header[i]);
    }
    if (!unknown.empty())
      throw Failure(2, "the header row names " + std::string(unknown.size() > 1 ? "columns " : "a column ") +
                           "that " + best.kind->name + " do not have: " + listed(unknown) +
                           " (--ignore-unknown leaves them out)");
  }
  return best;
}

}  // namespace

// The reader's state: the CSV reader, the line not yet whole, the header's kind and columns, the
// record being made.
struct ImportReader::State {
  State(const std::string& name, CsvReader::RowStep row) : csv(name, std::move(row)) {}
  CsvReader csv;
  std::string pending;
  bool started = false;
  Layout layout;
  std::vector<std::string_view> cells;               // a row of course details in the columns' order
  std::size_t date_column = std::string_view::npos;  // a round's date, among the stored columns
  char date[8];                                      // an ISO date in the stored form
  std::vector<std::string> odd;                      // the odd values of the row being read
  RoundValues round;                                 // the derived values of the row being read
  std::vector<Derived> derived;
  std::vector<char> record;
  // The stored columns in the order they are read: all of them, and all but a round's holes.
  std::vector<std::size_t> all_columns, other_columns;
  // For a round's full card read from one line (plain_round_cells.h): the cells of its 18 scores,
  // of its 18 putts and of its 36 hole values, where each run is side by side in the header's
  // order (npos where not).
  std::size_t score_cells = std::string_view::npos, putts_cells = std::string_view::npos,
              value_cells = std::string_view::npos;
};

namespace {

// The first of the `count` places from `at[first]` on, when each is one after the one before;
// npos otherwise.
std::size_t run_start(const std::vector<std::size_t>& at, std::size_t first, std::size_t count) {
  for (std::size_t i = 1; i < count; i++)
    if (at[first] == std::string_view::npos || at[first + i] != at[first] + i) return std::string_view::npos;
  return at[first];
}

// The index among `kind`'s stored columns of the one at `offset`.
std::size_t stored_index(const Kind& kind, std::size_t offset) {
  std::size_t i = 0;
  while (kind.stored[i].offset != offset) i++;
  return i;
}

}  // namespace

ImportReader::ImportReader(std::string name, Take take, TakeRow take_row)
    : name_(std::move(name)),
      take_(std::move(take)),
      take_row_(std::move(take_row)),
      state_(std::make_unique<State>(name_, [this](std::size_t line, std::span<const std::string_view> fields,
                                                   bool one_line) { row(line, fields, one_line); })) {}

ImportReader::~ImportReader() = default;

void ImportReader::plan_round() {
  State& s = *state_;
  const Kind& kind = *kind_;
  s.date_column = stored_index(kind, offsetof(roundstype, dateentered));
  const std::size_t scores = stored_index(kind, offsetof(roundstype, scoreholeone)),
                    putts = stored_index(kind, offsetof(roundstype, putts_holeone));
  for (std::size_t i = 0; i < kind.stored.size(); i++)
    if ((i < scores || i >= scores + HOLE_COUNT) && (i < putts || i >= putts + HOLE_COUNT))
      s.other_columns.push_back(i);
  s.score_cells = run_start(s.layout.stored_at, scores, HOLE_COUNT);
  s.putts_cells = run_start(s.layout.stored_at, putts, HOLE_COUNT);
  if (s.score_cells == std::string_view::npos) s.putts_cells = std::string_view::npos;
  // The hole values follow the date's ISO form among the derived columns.
  s.value_cells = run_start(s.layout.derived_at, 1, 2 * HOLE_COUNT);
}

void ImportReader::row(std::size_t line, std::span<const std::string_view> fields, bool one_line) {
  State& s = *state_;
  if (kind_ == nullptr) {
    try {
      s.layout = layout_of_header(fields, take_row_ != nullptr, ignore_unknown_);
    } catch (const Failure& f) {
      s.csv.fail(line, f.what());
    }
    kind_ = s.layout.kind;
    s.record.resize(kind_->record_size);
    for (std::size_t i = 0; i < kind_->stored.size(); i++) s.all_columns.push_back(i);
    if (kind_ == &rounds_kind()) plan_round();
    return;
  }
  if (fields.size() != s.layout.columns)
    s.csv.fail(line, std::to_string(fields.size()) + " columns where the header has " +
                         std::to_string(s.layout.columns));
  if (kind_ == &course_details_kind()) {
    s.cells.clear();
    for (std::size_t at : s.layout.stored_at) s.cells.push_back(fields[at]);
    try {
      take_row_(s.cells);
    } catch (const Failure& f) {
      throw Failure(f.exit_code, name_ + ":" + std::to_string(line) + ": " + f.what());
    }
    count_++;
    return;
  }
  // Plain pointers: a checked look into a vector, at every field of every row, cost as much as
  // the rest of the row's layout.
  const Column* columns = kind_->stored.data();
  const std::size_t* at = s.layout.stored_at.data();
  const std::string_view* cells = fields.data();
  std::memset(s.record.data(), 0, s.record.size());  // the fields' zero bytes (field_from_text)
  roundstype* r = (roundstype*)s.record.data();
  const bool card = one_line && s.putts_cells != std::string_view::npos && use_fast_paths &&
                    card_from_cells(cells + s.score_cells, r->scoreholeone) &&
                    card_from_cells(cells + s.putts_cells, r->putts_holeone);
  const std::vector<std::size_t>& order = card ? s.other_columns : s.all_columns;
  for (std::size_t i : order) {
    const Column& c = columns[i];
    std::string_view text = cells[at[i]];
    if (i == s.date_column) {
      text = stored_date(text, s.date);
      if (text.empty() && !cells[at[i]].empty())
        s.csv.fail(line, c.name + ": " + std::string(cells[at[i]]) + ": " + kDateForm);
    }
    FieldProblem problem = field_from_text(text, s.record.data() + c.offset, c.size, c.number);
    // "4.5" is no number rather than too long; a text too long for the date is no date.
    if (problem == FieldProblem::kTooLong && c.number &&
        !is_whole_number_text(text.data(), (ULONG)text.size()))
      problem = FieldProblem::kNotNumber;
    if (problem == FieldProblem::kTooLong && i == s.date_column)
      s.csv.fail(line, c.name + ": " + std::string(text) + ": " + kDateForm);
    if (problem != FieldProblem::kNone) s.csv.fail(line, c.name + ": " + field_problem_text(problem, c.size));
  }
  odd_values(*kind_, s.record.data(), note_odd_value, this);
  if (s.layout.any_derived)
    check_derived(cells, card && s.value_cells != std::string_view::npos ? cells + s.value_cells : nullptr);
  if (!s.odd.empty()) note_odd_values(line);
  count_++;
  line_ = line;
  take_(*kind_, s.record.data());
}

// plain_round_derived's test of the hole columns for a round that is not a full card: true when
// each hole field is one digit or empty and its value column (npos in `at` when left out) holds
// that digit or nothing; the digits of holes 1-9 and 10-18 are added to nine[0] and nine[1], the
// holes with a score to *holes.
bool plain_holes(const roundstype* r, const std::size_t* at, const std::string_view* cells, long nine[2],
                 long* holes) {
  constexpr std::size_t npos = std::string_view::npos;
  for (int i = 0; i < 2 * HOLE_COUNT; i++) {
    const char* f = i < HOLE_COUNT ? round_score(r, i) : round_putts(r, i - HOLE_COUNT);
    bool digit = f[0] >= '0' && f[0] <= '9';
    if (f[1] != 0 || (f[0] != 0 && !digit)) return false;
    if (i < HOLE_COUNT) {
      nine[i / 9] += digit ? f[0] - '0' : 0;
      *holes += digit;
    }
    if (at[1 + i] == npos) continue;
    std::string_view c = cells[at[1 + i]];
    if (digit ? c.size() != 1 || c[0] != f[0] : !c.empty()) return false;
  }
  return true;
}

// True when the derived columns of the round `r` that the layout has are what export writes, told
// the quick way, which most rounds take: each hole's value column, where its field is one digit
// or empty, holds that digit or nothing; the ISO date and the sums are worked out from the fields.
// False when a column differs or a hole field is of another form: the general way tells then.
// `values`, when not nullptr, are the 36 value cells side by side in one line (plain_round_cells.h).
bool plain_round_derived(const roundstype* r, const std::size_t* at, const std::string_view* cells,
                         const std::string_view* values) {
  constexpr std::size_t npos = std::string_view::npos;
  long nine[2] = {0, 0}, holes = 0;
  // A full card, every score and putts one digit, the commonest round, is checked and summed a
  // word at a time by export's own test of one (plain_round_row.h), which writes ",d" for each
  // hole: what is left is to find each value column's digit there.
  char digits[4 * HOLE_COUNT];
  long card[3] = {0, 0, 0}, putts[3] = {0, 0, 0};
  if (full_card(r->scoreholeone, digits, card) &&
      full_card(r->putts_holeone, digits + 2 * HOLE_COUNT, putts)) {
    if (values != nullptr && !cells_spell(values, 2 * HOLE_COUNT, digits + 1)) return false;
    for (int i = 0; i < 2 * HOLE_COUNT && values == nullptr; i++) {
      if (at[1 + i] == npos) continue;
      std::string_view c = cells[at[1 + i]];
      if (c.size() != 1 || c[0] != digits[2 * i + 1]) return false;
    }
    nine[0] = card[0];
    nine[1] = card[1];
    holes = card[2];
  } else if (!plain_holes(r, at, cells, nine, &holes)) {
    return false;
  }
  if (at[0] != npos) {
    char iso[10];
    std::size_t length = write_iso_date(r->dateentered, sizeof r->dateentered, iso);
    if (cells[at[0]] != std::string_view(iso, length)) return false;
  }
  const long sums[] = {nine[0], nine[1], nine[0] + nine[1], holes};
  for (std::size_t k = 0; k < 4; k++) {
    std::size_t column = at[1 + 2 * HOLE_COUNT + k];
    if (column != npos && !derived_cell_matches(cells[column], {Derived::kNumber, sums[k], {}})) return false;
  }
  return true;
}

void ImportReader::check_derived(const std::string_view* cells, const std::string_view* values) {
  State& s = *state_;
  const bool round = kind_ == &rounds_kind();
  if (round &&
      plain_round_derived((const roundstype*)s.record.data(), s.layout.derived_at.data(), cells, values))
    return;
  if (round)
    derive_round_values((const roundstype*)s.record.data(), &s.round);
  else
    derive_values(*kind_, s.record.data(), &s.derived);
  for (std::size_t i = 0; i < s.layout.derived_at.size(); i++) {
    std::size_t at = s.layout.derived_at[i];
    if (at == std::string_view::npos) continue;
    const Derived* d = round ? nullptr : &s.derived[i];
    DerivedView value = round ? round_derived(s.round, i) : DerivedView{d->type, d->number, d->text};
    if (derived_cell_matches(cells[at], value)) continue;
    std::string expected = value.type == Derived::kAbsent ? "empty"
                           : value.type == Derived::kText ? std::string(value.text)
                                                          : std::to_string(value.number);
    s.odd.push_back(kind_->derived[i] + ": " + (cells[at].empty() ? "empty" : std::string(cells[at])) +
                    ", where the stored columns give " + expected + " (a derived column is not imported)");
  }
}

void ImportReader::note_odd_value(void* self, const std::string& column, const std::string& what) {
  ((ImportReader*)self)->state_->odd.push_back(column.empty() ? what : column + ": " + what);
}

void ImportReader::note_odd_values(std::size_t line) {
  State& s = *state_;
  if (strict_) s.csv.fail(line, s.odd[0] + " (refused under --strict)");
  for (const std::string& what : s.odd) {
    if (warnings_.size() < kWarningsKept)
      warnings_.push_back(name_ + ":" + std::to_string(line) + ": warning: " + what);
    warning_count_++;
  }
  s.odd.clear();
}

void ImportReader::lines(std::string_view text) {
  State& s = *state_;
  if (!s.started) {
    s.started = true;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's byte order mark
  }
  s.csv.read_lines(text);
}

void ImportReader::feed(std::string_view chunk) {
  State& s = *state_;
  // Refused as soon as read: the line begun is kept only up to the longest row, and a NUL never.
  std::size_t nul = chunk.find('\0');
  if (nul != std::string_view::npos) {
    std::size_t line =
        s.csv.lines() + 1 + (std::size_t)std::count(chunk.begin(), chunk.begin() + (long)nul, '\n');
    throw Failure(2, name_ + ":" + std::to_string(line) + ": a NUL byte, which no text holds");
  }
  if (!s.pending.empty()) {  // the line begun in an earlier chunk, completed first
    std::size_t end = chunk.find('\n');
    if (end == std::string_view::npos) {
      s.pending.append(chunk);
      refuse_long_pending();
      return;
    }
    s.pending.append(chunk.substr(0, end + 1));
    chunk.remove_prefix(end + 1);
    std::string line;
    line.swap(s.pending);
    lines(line);
  }
  std::size_t last = chunk.rfind('\n');
  std::size_t whole = last == std::string_view::npos ? 0 : last + 1;
  if (whole > 0) lines(chunk.substr(0, whole));
  s.pending.append(chunk.substr(whole));
  refuse_long_pending();
}

void ImportReader::refuse_long_pending() {
  State& s = *state_;
  if (s.pending.size() > longest_row())
    throw Failure(2, name_ + ":" + std::to_string(s.csv.lines() + 1) + ": " + too_long_text());
}

void ImportReader::finish() {
  State& s = *state_;
  if (!s.pending.empty() || !s.started) {
    std::string last;
    last.swap(s.pending);
    lines(last);
  }
  s.csv.finish();
  if (kind_ == nullptr) throw Failure(2, name_ + ": no header row");
}

ImportBatch parse_import(std::string_view text, const std::string& name) {
  ImportBatch batch;
  ImportReader reader(
      name, [&](const Kind& kind, const char* record) { batch.records.append(record, kind.record_size); });
  reader.feed(text);
  reader.finish();
  batch.kind = reader.kind();
  batch.count = reader.count();
  return batch;
}

namespace {

// The CSV file's name in messages: "-" is standard input.
std::string shown_name(const std::string& file) { return file == "-" ? "standard input" : file; }

// The CSV file being read, a chunk at a time.
class CsvFile {
 public:
  // The file `name`, or standard input for "-" (named so in messages).
  explicit CsvFile(const std::string& name) : name_(shown_name(name)) {
    if (name == "-") {
      file_ = stdin;
      progress_ = std::make_unique<Progress>("import", 0);
      return;
    }
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) throw Failure(2, name + ": is a folder, not a CSV file");
    std::string own = folder_file_named_by(name);
    if (!own.empty())
      throw Failure(
          2, name + ": is the data folder's " + own + ", not a CSV file (import reads what export wrote)");
    file_ = std::fopen(name.c_str(), "rb");
    if (file_ == nullptr) throw Failure(2, name + ": cannot be read: " + std::strerror(errno));
    // The size, for the progress; a pipe has none (and cannot seek).
    long size = std::fseek(file_, 0, SEEK_END) == 0 ? std::ftell(file_) : -1;
    if (size < 0 || std::fseek(file_, 0, SEEK_SET) != 0) size = 0;
    size_ = (std::size_t)size;
    progress_ = std::make_unique<Progress>("import", size_);
  }
  ~CsvFile() {
    if (file_ != stdin) std::fclose(file_);
  }
  CsvFile(const CsvFile&) = delete;
  CsvFile& operator=(const CsvFile&) = delete;

  // The file's size; 0 for a pipe.
  std::size_t size() const { return size_; }

  // Feeds the next chunk to `reader`; false at the end of the file, when the reader is finished.
  bool feed_next(ImportReader* reader) {
    if (ended_) return false;
    std::size_t got = std::fread(chunk_, 1, sizeof chunk_, file_);
    if (got == 0) {
      if (std::ferror(file_)) throw Failure(2, name_ + ": cannot be read: " + std::strerror(errno));
      ended_ = true;
      reader->finish();
      return false;
    }
    read_ += got;
    reader->feed(std::string_view(chunk_, got));
    progress_->step(read_);
    return true;
  }

 private:
  std::string name_;
  std::size_t size_ = 0;
  std::FILE* file_ = nullptr;
  std::unique_ptr<Progress> progress_;
  std::size_t read_ = 0;
  bool ended_ = false;
  // A chunk small enough to stay in the processor's cache while its rows are made.
  char chunk_[128 << 10];
};

// The names of COURSE.DAT as export writes them.
std::unordered_set<std::string> course_texts() {
  std::unordered_set<std::string> texts;
  std::string text;
  DataFileScan courses(COURSE_FILE, sizeof(coursetype));
  courses.scan([&](const char* records, std::size_t count) {
    for (std::size_t i = 0; i < count; i++) {
      const coursetype* c = (const coursetype*)(records + i * sizeof(coursetype));
      text.clear();
      append_field(c->coursename, sizeof c->coursename, false, &text);
      texts.insert(text);
    }
  });
  return texts;
}

// A name field as a key: its bytes up to the terminator, zero bytes after them (`key` has the
// field's size).
void name_key(const char* field, std::size_t size, char* key) {
  std::size_t length = field_length(field, (ULONG)size);
  std::memcpy(key, field, length);
  std::memset(key + length, 0, size - length);
}

// The names of the golfers or courses of the roster `kind` (its first column), as keys of
// `key_size` bytes, the size of a round's field for them (a course's own name field is longer: a
// name that does not fit a round's field is no round's).
std::unique_ptr<RecordSet> names_in(const Kind& kind, std::size_t key_size) {
  const std::size_t size = kind.stored[0].size;
  auto names = std::make_unique<RecordSet>(key_size);
  std::vector<char> key(key_size);
  DataFileScan file(kind.file, kind.record_size);
  file.scan([&](const char* records, std::size_t count) {
    for (std::size_t i = 0; i < count; i++) {
      const char* name = records + i * kind.record_size;
      if (field_length(name, (ULONG)size) > key_size) continue;
      name_key(name, key_size, key.data());
      names->insert(key.data());
    }
  });
  return names;
}

// The course details a file sets, row by row: each checked, its course in COURSE.DAT and named
// once.
struct DetailsChanges {
  void take(const std::vector<std::string_view>& cells) {
    if (!courses) courses = course_texts();
    std::string name(cells[0]);
    CourseDetails d = details_of_cells(cells);
    if (!courses->count(name)) throw Failure(1, "course \"" + name + "\" is not in " COURSE_FILE);
    if (!named.insert(name).second) throw Failure(2, "course \"" + name + "\" is named twice in the file");
    if (d.rating_tenths || d.slope || d.stroke_index || d.front || d.back) changes.emplace_back(name, d);
  }
  std::optional<std::unordered_set<std::string>> courses;
  std::unordered_set<std::string> named;
  std::vector<std::pair<std::string, CourseDetails>> changes;
};

// An import under way. Until the header is known (and with it the data file), the records wait
// in memory; once the addition has begun, each goes straight to its sink.
struct Import {
  explicit Import(const std::string& file, const ImportOptions& options)
      : options(options),
        csv(file),
        reader(
            shown_name(file), [this](const Kind& kind, const char* record) { take(kind, record); },
            [this](const std::vector<std::string_view>& cells) { details.take(cells); }) {}

  // Reads what the records are checked against, once the kind is known: the golfers and courses a
  // round may name, the records the data file holds already.
  void prepare(const Kind& kind) {
    if (prepared) return;
    prepared = true;
    if (&kind == &rounds_kind() && !options.allow_unknown) {
      golfers = names_in(golfers_kind(), sizeof(roundstype::name));
      courses = names_in(courses_kind(), sizeof(roundstype::coursename));
    }
    if (!options.keep_duplicates) {
      seen = std::make_unique<RecordSet>(kind.record_size);
      DataFileScan file(kind.file, kind.record_size);
      // A round's row is a hundred bytes and more: room for the rows, seldom too much.
      seen->reserve(file.file_bytes() / kind.record_size + csv.size() / 100);
      file.scan([&](const char* records, std::size_t count) {
        for (std::size_t i = 0; i < count; i++) seen->insert(records + i * kind.record_size);
      });
    }
  }

  void take(const Kind& kind, const char* record) {
    prepare(kind);
    if (golfers) {
      const roundstype* r = (const roundstype*)record;
      refuse_unknown(r->name, sizeof r->name, *golfers, golfers_kind());
      refuse_unknown(r->coursename, sizeof r->coursename, *courses, courses_kind());
    }
    if (!seen) {
      hand_on(record, kind.record_size);
      return;
    }
    // Each record waits for the next before it is looked for, so that its slot of the set is
    // fetched meanwhile; settle() ends the wait of the last one.
    std::uint64_t hash = seen->hash(record);
    seen->prefetch(hash);
    settle();
    waiting.assign(record, record + kind.record_size);
    waiting_hash = hash;
  }

  // Skips the record waiting if it is identical to one before, else hands it on.
  void settle() {
    if (waiting.empty()) return;
    if (seen->insert(waiting.data(), waiting_hash) != RecordSet::kNone)
      skipped++;
    else
      hand_on(waiting.data(), waiting.size());
    waiting.clear();
  }

  // A record to add: kept until the addition begins, then put in its sink.
  void hand_on(const char* record, std::size_t size) {
    if (options.check_only) return;
    if (sink == nullptr)
      early.append(record, size);
    else if (put_rc == NO_ERROR)
      put_rc = record_sink_put(sink, record, 1);
  }

  // Throws Failure for a round whose name `field` is none of `names` (those of `roster`).
  void refuse_unknown(const char* field, std::size_t size, const RecordSet& names, const Kind& roster) {
    char key[MAX_RECORD_SIZE];
    name_key(field, size, key);
    if (names.find(key) != RecordSet::kNone) return;
    std::string text = field_text(field, size);
    throw Failure(2, reader.name() + ":" + std::to_string(reader.line()) + ": " + roster.stored[0].name +
                         " \"" + text + "\" is not in " + roster.file + " (--allow-unknown imports it)");
  }

  const ImportOptions& options;
  CsvFile csv;
  ImportReader reader;
  bool prepared = false;
  std::unique_ptr<RecordSet> golfers, courses;
  std::unique_ptr<RecordSet> seen;
  std::vector<char> waiting;  // the record last taken, not yet looked for in `seen`
  std::uint64_t waiting_hash = 0;
  std::size_t skipped = 0;  // records identical to one before
  std::string early;
  DetailsChanges details;
  record_sink* sink = nullptr;
  APIRET put_rc = NO_ERROR;  // the first failed write to the sink
  std::exception_ptr fault;  // a bad row found while the addition ran
};

// The source of the addition: the records that came with the header, then the rest of the file.
APIRET put_records(record_sink* sink, void* context) {
  Import* in = (Import*)context;
  in->sink = sink;
  in->put_rc =
      record_sink_put(sink, in->early.data(), (ULONG)(in->early.size() / in->reader.kind()->record_size));
  try {
    while (in->put_rc == NO_ERROR && in->csv.feed_next(&in->reader)) {}
    in->settle();
  } catch (...) {  // a bad row: nothing may be written, and the fault is the command's to say
    in->fault = std::current_exception();
    return ERROR_BAD_FORMAT;
  }
  return in->put_rc;
}

ImportResult result_of(const Import& in) {
  return {in.reader.kind(), in.reader.count() - in.skipped, in.skipped, in.reader.warnings(),
          in.reader.warning_count()};
}

}  // namespace

ImportResult import_csv(const std::string& file, const ImportOptions& options) {
  const bool check_only = options.check_only;
  Import in(file, options);
  if (options.ignore_unknown) in.reader.ignore_unknown_columns();
  if (options.strict) in.reader.refuse_odd_values();
  bool more = true;
  while (more && in.reader.kind() == nullptr) more = in.csv.feed_next(&in.reader);
  const Kind& kind = *in.reader.kind();   // the end of a file without a header has thrown
  if (&kind == &course_details_kind()) {  // a few rows, checked whole before the one rewrite
    while (in.csv.feed_next(&in.reader)) {}
    if (!check_only && !in.details.changes.empty()) write_course_details(in.details.changes);
    return result_of(in);
  }
  in.prepare(kind);
  if (check_only) {
    while (in.csv.feed_next(&in.reader)) {}
    in.settle();
    return result_of(in);
  }
  APIRET rc = add_records_by_rewrite(kind.file, kind.backup, (ULONG)kind.record_size, put_records, &in);
  if (in.fault) std::rethrow_exception(in.fault);
  if (rc != NO_ERROR) fail_on_file(kind.file, "nothing imported", rc, false);
  return result_of(in);
}

int run_import(const std::string& file, const ImportOptions& options) {
  const bool check_only = options.check_only;
  ImportResult done = import_csv(file, options);
  const std::string shown = shown_name(file);
  for (const std::string& warning : done.warnings) std::fprintf(stderr, "tevora: %s\n", warning.c_str());
  if (done.warning_count > done.warnings.size())
    std::fprintf(stderr, "tevora: %s: %zu more warnings\n", shown.c_str(),
                 done.warning_count - done.warnings.size());
  if (done.kind == &course_details_kind())
    std::printf(
        check_only ? "%s: details of %zu courses, all good\n" : "%s: details of %zu courses set in %s\n",
        shown.c_str(), done.count, done.kind->file);
  else if (check_only)
    std::printf("%s: %zu %s, all good", shown.c_str(), done.count, done.kind->name.c_str());
  else
    std::printf("%s: %zu %s added to %s", shown.c_str(), done.count, done.kind->name.c_str(),
                done.kind->file);
  if (done.kind != &course_details_kind() && done.skipped > 0)
    std::printf("; %zu %s identical to one in %s or earlier in the file (--keep-duplicates keeps them)",
                done.skipped, check_only ? "more would be skipped as" : "skipped as", done.kind->file);
  if (done.kind != &course_details_kind()) std::printf("\n");
  return 0;
}

}  // namespace tevora

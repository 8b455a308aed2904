// The three kinds of record tevora exports and imports, as columns: the stored columns (one per
// field of the record, in record order, each written as codepage.h says) and the derived columns
// that follow them (the numbers the texts read as, the ISO date, the sums), which export writes
// and import ignores.
//
// A round's date is stored as typed, by default YY/MM/DD. It reads as a date when it has exactly
// that form and names a real day; the century is the one POSIX gives two-digit years (strptime's
// %y): 69 to 99 are 1969 to 1999, 00 to 68 are 2000 to 2068.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "golf/data/records.h"

namespace tevora {

struct Column {
  std::string name;
  std::size_t offset, size;
  bool number;  // a number field: written as text only when empty or a whole number
};

struct Kind {
  std::string name;  // "golfers", "courses", "rounds", "course-details"
  const char* file;  // its data file
  const char* backup;
  std::size_t record_size;
  std::vector<Column> stored;
  std::vector<std::string> derived;
};

const Kind& golfers_kind();
const Kind& courses_kind();
const Kind& rounds_kind();
// The course details of the side file (course_details.h): no records but a table, one row per
// course; its columns are names alone (record_size, offsets and sizes 0).
const Kind& course_details_kind();
// The kind of that name, or nullptr.
const Kind* kind_named(std::string_view name);

// One derived value of a record: absent (written as an empty field, or null in JSON), a number
// or a text.
struct Derived {
  enum Type { kAbsent, kNumber, kText } type = kAbsent;
  long number = 0;
  std::string text;
};

// The derived values of `record`, one per name in kind.derived, into *values (resized).
void derive_values(const Kind& kind, const char* record, std::vector<Derived>* values);

// A derived value seen in place, its text a view of what it came from.
struct DerivedView {
  Derived::Type type = Derived::kAbsent;
  long number = 0;
  std::string_view text;
};

// True when `cell` is the value as export writes it: empty for an absent one, the text, or the
// number as a whole number (a leading zero or a plus sign read as the same number).
bool derived_cell_matches(std::string_view cell, const DerivedView& value);

// The value of a number field: present when its text is a whole number (codepage.h writes it as
// text then), absent when it is empty or holds no number.
struct FieldNumber {
  bool present = false;
  long value = 0;
};
FieldNumber field_number(const char* field, std::size_t size);

// A round's derived values: the one definition of them, which export writes as the derived
// columns of a CSV row (the general way: the fast way of plain_round_row.h is held to it by the
// tests) and derive_values gives the JSON objects.
struct RoundValues {
  char iso_date[10];       // the date's ISO form, iso_length bytes of it
  std::size_t iso_length;  // 0 when the date does not read as one
  FieldNumber score[HOLE_COUNT], putts[HOLE_COUNT];
  // The scores of holes 1-9, 10-18 and all, added as the score keeper adds them: each field as
  // number_from_field reads it, a field that holds no number too.
  long out, in, total;
  // The holes with a score (a whole number): 18 for a full card, 9 for a nine-hole one.
  long holes;
};
void derive_round_values(const roundstype* round, RoundValues* values);
// The derived value `i` (the place of its name in rounds_kind().derived) of a round's values.
DerivedView round_derived(const RoundValues& values, std::size_t i);

// The day a stored date (YY/MM/DD, 69 to 99 in the 1900s, 00 to 68 in the 2000s, as POSIX reads
// two-digit years) names, as YYYYMMDD in *day, and as days since 1970-01-01 in *serial (when not
// nullptr: day_serial's count); false when it names no real day.
bool round_day(const char* field, std::size_t size, int* day, int* serial = nullptr);

// The values a record may hold that the score keeper never writes: a record of nothing but zero
// bytes (every field empty: a row of empty cells), and in a round a negative score or putts, more putts than the
// hole's score, a date that names no day. Each is given to `say` with its column ("" for the
// record) and what it is, its value included. Cheap for a round that has none.
using OddValueStep = void (*)(void* context, const std::string& column, const std::string& what);
void odd_values(const Kind& kind, const char* record, OddValueStep say, void* context);

// The days since 1970-01-01 of a real day YYYYMMDD (as round_day gives it).
long day_serial(int day);

// A day YYYYMMDD written as YYYY-MM-DD.
std::string day_text(int day);

// The ISO form (YYYY-MM-DD) of a stored date written to `out` (room for 10 bytes); returns its
// length: 10, or 0 when the date does not read as one.
std::size_t write_iso_date(const char* field, std::size_t size, char* out);

}  // namespace tevora

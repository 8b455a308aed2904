// The columns of golfers, courses and rounds, and their derived values (see record_kinds.h).
#include "tevora/record_kinds.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/data/number_text.h"
#include "golf/data/record_columns.h"
#include "tevora/codepage.h"
#include "tevora/course_details.h"
#include "tevora/plain_round_row.h"

namespace tevora {

namespace {

// The stored columns of a kind: the columns of its records (golf/data/record_columns.h).
std::vector<Column> stored_columns(const record_columns* columns) {
  std::vector<Column> stored;
  for (ULONG i = 0; i < columns->count; i++) {
    const record_column& c = columns->column[i];
    stored.push_back({c.name, c.offset, c.size, c.number != FALSE});
  }
  return stored;
}

Kind make_golfers() {
  return {"golfers", GOLFER_FILE, GOLFER_BACKUP, sizeof(golfertype), stored_columns(golfer_record_columns()),
          {}};
}

Kind make_courses() {
  return {"courses",
          COURSE_FILE,
          COURSE_BACKUP,
          sizeof(coursetype),
          stored_columns(course_record_columns()),
          {"rating_value", "slope_value", "length_value", "par_total"}};
}

Kind make_rounds() {
  Kind k{"rounds", ROUNDS_FILE, ROUNDS_BACKUP, sizeof(roundstype), {}, {"date_iso"}};
  k.stored = stored_columns(round_record_columns());
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    k.derived.push_back("score_" + std::to_string(hole + 1) + "_value");
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    k.derived.push_back("putts_" + std::to_string(hole + 1) + "_value");
  k.derived.insert(k.derived.end(), {"out", "in", "total", "holes"});
  return k;
}

Kind make_course_details() {
  Kind k{"course-details", COURSE_DETAILS_FILE, COURSE_DETAILS_BACKUP, 0, {}, {}};
  for (const char* name :
       {"name", "rating", "slope", "front_rating", "front_slope", "back_rating", "back_slope"})
    k.stored.push_back({name, 0, 0, false});
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    k.stored.push_back({"si_" + std::to_string(hole + 1), 0, 0, false});
  return k;
}

Derived number(long value) { return {Derived::kNumber, value, {}}; }

Derived derived(FieldNumber n) { return n.present ? number(n.value) : Derived{}; }

void derive_course(const char* record, std::vector<Derived>* values) {
  const coursetype* c = (const coursetype*)record;
  (*values)[0] = derived(field_number(c->courserating, sizeof c->courserating));
  (*values)[1] = derived(field_number(c->courseslope, sizeof c->courseslope));
  (*values)[2] = derived(field_number(c->courselength, sizeof c->courselength));
  long pars = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    pars += number_from_field(course_par(c, hole), PAR_FIELD_SIZE);
  (*values)[3] = number(pars);
}

void derive_round(const char* record, std::vector<Derived>* values) {
  RoundValues v;
  derive_round_values((const roundstype*)record, &v);
  for (std::size_t i = 0; i < values->size(); i++) {
    DerivedView d = round_derived(v, i);
    (*values)[i] = {d.type, d.number, std::string(d.text)};
  }
}

int two_digits(const char* at) {
  if (at[0] < '0' || at[0] > '9' || at[1] < '0' || at[1] > '9') return -1;
  return (at[0] - '0') * 10 + (at[1] - '0');
}

}  // namespace

const Kind& golfers_kind() {
  static const Kind k = make_golfers();
  return k;
}
const Kind& courses_kind() {
  static const Kind k = make_courses();
  return k;
}
const Kind& rounds_kind() {
  static const Kind k = make_rounds();
  return k;
}

const Kind& course_details_kind() {
  static const Kind k = make_course_details();
  return k;
}

const Kind* kind_named(std::string_view name) {
  for (const Kind* k : {&golfers_kind(), &courses_kind(), &rounds_kind(), &course_details_kind()})
    if (k->name == name) return k;
  return nullptr;
}

void derive_values(const Kind& kind, const char* record, std::vector<Derived>* values) {
  values->resize(kind.derived.size());
  if (&kind == &courses_kind()) derive_course(record, values);
  if (&kind == &rounds_kind()) derive_round(record, values);
}

FieldNumber field_number(const char* field, std::size_t size) {
  // One digit in a hole field, as most hold, needs no look at the code page.
  if (size == HOLE_FIELD_SIZE && field[0] >= '0' && field[0] <= '9' && field[1] == 0 && field[2] == 0)
    return {true, field[0] - '0'};
  if (field[0] != 0 && field_is_text(field, size, true)) return {true, number_from_field(field, (ULONG)size)};
  return {};
}

void derive_round_values(const roundstype* round, RoundValues* values) {
  values->iso_length = write_iso_date(round->dateentered, sizeof round->dateentered, values->iso_date);
  long nine[2] = {0, 0};
  values->holes = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    values->score[hole] = field_number(round_score(round, hole), HOLE_FIELD_SIZE);
    values->holes += values->score[hole].present;
    values->putts[hole] = field_number(round_putts(round, hole), HOLE_FIELD_SIZE);
    nine[hole / 9] += number_from_field(round_score(round, hole), HOLE_FIELD_SIZE);
  }
  values->out = nine[0];
  values->in = nine[1];
  values->total = nine[0] + nine[1];
}

namespace {

std::string text_of(const char* field, std::size_t size, bool number) {
  std::string text;
  append_field(field, size, number, &text);
  return text;
}

// True when a hole of the round may hold an odd value: a score or putts of more than one
// character (a negative number has two), or putts above a score of one character. Most rounds
// have none; they are told apart without a branch per hole.
bool may_be_odd(const roundstype* r) {
  unsigned odd = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    const unsigned char *score = (const unsigned char*)round_score(r, hole),
                        *putts = (const unsigned char*)round_putts(r, hole);
    odd |= (unsigned)(score[1] | putts[1]) | (unsigned)((score[0] != 0) & (putts[0] > score[0]));
  }
  return odd != 0;
}

void odd_holes(const roundstype* r, OddValueStep say, void* context) {
  if (!may_be_odd(r)) return;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    const char *score = round_score(r, hole), *putts = round_putts(r, hole);
    const std::string n = std::to_string(hole + 1);
    FieldNumber s = field_number(score, HOLE_FIELD_SIZE), p = field_number(putts, HOLE_FIELD_SIZE);
    if (s.present && s.value < 0)
      say(context, "score_" + n, text_of(score, HOLE_FIELD_SIZE, true) + ", a negative score");
    if (p.present && p.value < 0)
      say(context, "putts_" + n, text_of(putts, HOLE_FIELD_SIZE, true) + ", a negative number of putts");
    if (s.present && p.present && s.value >= 0 && p.value > s.value)
      say(context, "putts_" + n,
          std::to_string(p.value) + ", more putts than the hole's score " + std::to_string(s.value));
  }
}

}  // namespace

void odd_values(const Kind& kind, const char* record, OddValueStep say, void* context) {
  if (record[0] == 0 && all_zero(record, kind.record_size)) {
    say(context, "", "every field empty");
    return;
  }
  if (&kind != &rounds_kind()) return;
  const roundstype* r = (const roundstype*)record;
  int day;
  if (!round_day(r->dateentered, sizeof r->dateentered, &day))
    say(context, "date",
        r->dateentered[0] == 0
            ? "empty, a date that names no day"
            : text_of(r->dateentered, sizeof r->dateentered, false) + ", a date that names no day");
  odd_holes(r, say, context);
}

namespace {

// The days of the two-digit years a stored date can name (69 to 99 in the 1900s, 00 to 68 in the
// 2000s), by the two digits: whether the year is a leap year, and the days from 1970-01-01 to its
// 1 January. A date per round is read by the index and the insights: a look-up costs less than
// working the calendar out each time.
struct StoredYears {
  bool leap[100] = {};
  int first_day[100] = {};
  constexpr StoredYears() {
    int days = -365;  // 1969-01-01
    for (int year = 1969; year <= 2068; year++) {
      int yy = year % 100;
      leap[yy] = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      first_day[yy] = days;
      days += leap[yy] ? 366 : 365;
    }
  }
};
constexpr StoredYears kStoredYears;
constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

bool round_day(const char* field, std::size_t size, int* day, int* serial) {
  if (size < 9 || field[2] != '/' || field[5] != '/' || field[8] != 0) return false;
  // The six digits' values, a byte that is no digit far above 9: one test for all of them.
  static const int kDigitAt[] = {0, 1, 3, 4, 6, 7};
  unsigned digit[6], highest = 0;
  for (int i = 0; i < 6; i++) {
    digit[i] = (unsigned)((unsigned char)field[kDigitAt[i]] - '0');
    highest = std::max(highest, digit[i]);
  }
  if (highest > 9) return false;
  int yy = (int)(digit[0] * 10 + digit[1]), month = (int)(digit[2] * 10 + digit[3]),
      dd = (int)(digit[4] * 10 + digit[5]);
  if (month < 1 || month > 12 || dd < 1) return false;
  bool leap = kStoredYears.leap[yy];
  if (dd > kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
  *day = (yy >= 69 ? 1900 + yy : 2000 + yy) * 10000 + month * 100 + dd;
  if (serial != nullptr)
    *serial = kStoredYears.first_day[yy] + kDaysBeforeMonth[month - 1] + (month > 2 && leap ? 1 : 0) + dd - 1;
  return true;
}

DerivedView round_derived(const RoundValues& v, std::size_t i) {
  auto of = [](const FieldNumber& n) {
    return n.present ? DerivedView{Derived::kNumber, n.value, {}} : DerivedView{};
  };
  auto number = [](long value) { return DerivedView{Derived::kNumber, value, {}}; };
  if (i == 0)
    return v.iso_length == 0 ? DerivedView{} : DerivedView{Derived::kText, 0, {v.iso_date, v.iso_length}};
  if (i <= HOLE_COUNT) return of(v.score[i - 1]);
  if (i <= 2 * HOLE_COUNT) return of(v.putts[i - 1 - HOLE_COUNT]);
  const long sums[] = {v.out, v.in, v.total, v.holes};
  return number(sums[i - 1 - 2 * HOLE_COUNT]);
}

bool derived_cell_matches(std::string_view cell, const DerivedView& value) {
  if (value.type == Derived::kAbsent) return cell.empty();
  if (value.type == Derived::kText) return cell == value.text;
  // The commonest cells, one digit (a hole's value) and two (a sum), at once; every other
  // through the number reader.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (cell.size() == 1) return digit(cell[0]) && cell[0] - '0' == value.number;
  if (cell.size() == 2 && digit(cell[0]) && digit(cell[1]))
    return (cell[0] - '0') * 10 + (cell[1] - '0') == value.number;
  return cell.size() <= 9 && is_whole_number_text(cell.data(), (ULONG)cell.size()) &&
         number_from_bytes(cell.data(), (ULONG)cell.size()) == value.number;
}

long day_serial(int day) {
  using namespace std::chrono;
  const year_month_day date{year{day / 10000}, month{(unsigned)(day / 100 % 100)},
                            std::chrono::day{(unsigned)(day % 100)}};
  return sys_days{date}.time_since_epoch().count();
}

std::string day_text(int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
  return text;
}

std::size_t write_iso_date(const char* field, std::size_t size, char* out) {
  int day;
  if (!round_day(field, size, &day)) return 0;
  int yy = two_digits(field);
  // The digits are the stored ones, behind the century: export writes a date per round, and
  // working them out again costs more than the rest of the date.
  const char text[10] = {yy >= 69 ? '1' : '2',
                         yy >= 69 ? '9' : '0',
                         field[0],
                         field[1],
                         '-',
                         field[3],
                         field[4],
                         '-',
                         field[6],
                         field[7]};
  std::memcpy(out, text, sizeof text);
  return sizeof text;
}

}  // namespace tevora

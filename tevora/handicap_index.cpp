// The handicap index estimate (see handicap_index.h). Every figure is kept in whole tenths or
// strokes and rounded from exact fractions, so that no floating-point step moves a result across
// a rounding boundary.
#include "tevora/handicap_index.h"

#include <algorithm>
#include <cstring>

#include "golf/data/data_file_names.h"
#include "golf/data/number_text.h"
#include "golf/stats/course_view.h"
#include "golf/stats/hole_tally.h"
#include "tevora/data_folder.h"

namespace tevora {

namespace {

// numerator / denominator (denominator > 0) rounded to the nearest whole number, halves away
// from zero.
long rounded(long long numerator, long long denominator) {
  long long twice = 2 * (numerator < 0 ? -numerator : numerator) + denominator;
  long magnitude = (long)(twice / (2 * denominator));
  return numerator < 0 ? -magnitude : magnitude;
}

// Strokes every hole receives for a course handicap (see handicap_index.h).
long strokes_per_hole(long course_handicap) {
  return course_handicap > 0 ? (course_handicap + HOLE_COUNT - 1) / HOLE_COUNT
                             : -(-course_handicap / HOLE_COUNT);
}

// The adjusted gross score of round r, or -1 when the round gives no differential.
int adjusted_gross(const roundstype* r, const course_entry& c, bool has_index, long index_tenths) {
  if (nine_hole_round(r)) return -1;
  long strokes = 0;
  if (has_index)
    strokes = strokes_per_hole(
        rounded((long long)index_tenths * c.slope + 1130LL * (c.rating - c.par_total), 1130));
  int total = 0, scored = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long score = number_from_field(round_score(r, hole), HOLE_FIELD_SIZE);
    long par = c.pars.par[hole];
    long cap = has_index ? par + 2 + strokes : par + 5;
    if (score > 0) scored++;
    total += (int)(score > 0 ? std::min(score, cap) : par + (has_index ? strokes : 0));
  }
  return scored >= 14 ? total : -1;
}

}  // namespace

bool index_from(const std::vector<long>& differentials, long* index_tenths, std::size_t* used,
                long* adjustment) {
  struct Row {
    std::size_t scores, lowest;
    long adjustment;
  };
  static const Row table[] = {{3, 1, -20}, {4, 1, -10}, {5, 1, 0},  {6, 2, -10}, {7, 2, 0},  {8, 2, 0},
                              {9, 3, 0},   {10, 3, 0},  {11, 3, 0}, {12, 4, 0},  {13, 4, 0}, {14, 4, 0},
                              {15, 5, 0},  {16, 5, 0},  {17, 6, 0}, {18, 6, 0},  {19, 7, 0}, {20, 8, 0}};
  std::size_t n = std::min<std::size_t>(differentials.size(), 20);
  if (n < 3) return false;
  const Row& row = table[n - 3];
  std::vector<long> recent(differentials.end() - (long)n, differentials.end());
  std::sort(recent.begin(), recent.end());
  long long sum = 0;
  for (std::size_t i = 0; i < row.lowest; i++) sum += recent[i];
  *index_tenths = std::min(rounded(sum, (long long)row.lowest) + row.adjustment, 540L);
  *used = row.lowest;
  *adjustment = row.adjustment;
  return true;
}

IndexEstimator::IndexEstimator(const std::string& golfer) : golfer_(golfer) {
  // The course view takes a file it cannot open or read as holding no courses; the index says
  // so instead, as of any data file it cannot read.
  { DataFileScan opened(COURSE_FILE, sizeof(coursetype)); }  // throws for a file it cannot open
  APIRET rc = stats_load_courses();
  if (rc != NO_ERROR) fail_on_file(COURSE_FILE, "cannot be read", rc, true);
}

void IndexEstimator::add_round(const roundstype* r, std::size_t record) {
  if (!field_equals_text(r->name, sizeof r->name, golfer_.c_str())) return;
  const CHAR* name = r->coursename;
  const course_entry* course = nullptr;
  stats_find_courses(&name, 1, sizeof r->coursename, &course);
  long index = 0;
  std::size_t used = 0;
  long adjustment = 0;
  bool has_index = index_from(so_far_, &index, &used, &adjustment);
  int ags = -1;
  if (course != nullptr && course->rating > 0 && course->slope >= 55 && course->slope <= 155)
    ags = adjusted_gross(r, *course, has_index, index);
  if (ags < 0) {
    estimate_.left_out++;
    return;
  }
  long tenths = rounded(1130LL * (ags - course->rating), course->slope);
  ScoreDifferential d = {record, ags, tenths, {}, {}};
  std::memcpy(d.date, r->dateentered, sizeof d.date);
  std::memcpy(d.course, r->coursename, sizeof d.course);
  estimate_.differentials.push_back(d);
  so_far_.push_back(tenths);
}

IndexEstimate IndexEstimator::finish() const {
  IndexEstimate e = estimate_;
  e.has_index = index_from(so_far_, &e.index_tenths, &e.used, &e.adjustment_tenths);
  return e;
}

}  // namespace tevora

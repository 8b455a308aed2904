// The handicap index estimate (see handicap_index.h). Every figure is kept in whole tenths or
// strokes and rounded from exact fractions, so that no floating-point step moves a result across
// a rounding boundary.
#include "tevora/handicap_index.h"

#include <algorithm>
#include <unordered_map>

#include "golf/data/number_text.h"

namespace tevora {

namespace {

struct Course {
  long rating = 0, slope = 0, par_total = 0;
  int par[HOLE_COUNT] = {};
};

// numerator / denominator (denominator > 0) rounded to the nearest whole number, halves away
// from zero.
long rounded(long long numerator, long long denominator) {
  long long twice = 2 * (numerator < 0 ? -numerator : numerator) + denominator;
  long magnitude = (long)(twice / (2 * denominator));
  return numerator < 0 ? -magnitude : magnitude;
}

// The first course of each name, as the score keeper's statistics look courses up.
std::unordered_map<std::string, Course> course_table(const std::string& courses) {
  std::unordered_map<std::string, Course> table;
  for (std::size_t at = 0; at + sizeof(coursetype) <= courses.size(); at += sizeof(coursetype)) {
    const coursetype* c = (const coursetype*)(courses.data() + at);
    std::string name(c->coursename, field_length(c->coursename, sizeof c->coursename));
    if (name.empty() || table.count(name)) continue;
    Course& course = table[name];
    course.rating = number_from_field(c->courserating, sizeof c->courserating);
    course.slope = number_from_field(c->courseslope, sizeof c->courseslope);
    for (int hole = 0; hole < HOLE_COUNT; hole++) {
      course.par[hole] = (int)number_from_field(course_par(c, hole), PAR_FIELD_SIZE);
      course.par_total += course.par[hole];
    }
  }
  return table;
}

// Strokes every hole receives for a course handicap (see handicap_index.h).
long strokes_per_hole(long course_handicap) {
  return course_handicap > 0 ? (course_handicap + HOLE_COUNT - 1) / HOLE_COUNT
                             : -(-course_handicap / HOLE_COUNT);
}

// The adjusted gross score of round r, or -1 when the round gives no differential.
int adjusted_gross(const roundstype* r, const Course& c, bool has_index, long index_tenths) {
  if (number_from_field(r->scoreholeone, HOLE_FIELD_SIZE) == 0 ||
      number_from_field(r->scoreholeten, HOLE_FIELD_SIZE) == 0)
    return -1;  // a nine-hole card
  long strokes = 0;
  if (has_index)
    strokes = strokes_per_hole(
        rounded((long long)index_tenths * c.slope + 1130LL * (c.rating - c.par_total), 1130));
  int total = 0, scored = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long score = number_from_field(round_score(r, hole), HOLE_FIELD_SIZE);
    long cap = has_index ? c.par[hole] + 2 + strokes : c.par[hole] + 5;
    if (score > 0) scored++;
    total += (int)(score > 0 ? std::min(score, cap) : c.par[hole] + (has_index ? strokes : 0));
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

IndexEstimate estimate_index(const std::string& golfer, const std::string& rounds,
                             const std::string& courses) {
  std::unordered_map<std::string, Course> table = course_table(courses);
  IndexEstimate e;
  std::vector<long> so_far;
  for (std::size_t at = 0; at + sizeof(roundstype) <= rounds.size(); at += sizeof(roundstype)) {
    const roundstype* r = (const roundstype*)(rounds.data() + at);
    if (!field_equals_text(r->name, sizeof r->name, golfer.c_str())) continue;
    auto found = table.find(std::string(r->coursename, field_length(r->coursename, sizeof r->coursename)));
    long index = 0;
    std::size_t used = 0;
    long adjustment = 0;
    bool has_index = index_from(so_far, &index, &used, &adjustment);
    int ags = -1;
    if (found != table.end() && found->second.rating > 0 && found->second.slope >= 55 &&
        found->second.slope <= 155)
      ags = adjusted_gross(r, found->second, has_index, index);
    if (ags < 0) {
      e.left_out++;
      continue;
    }
    long tenths = rounded(1130LL * (ags - found->second.rating), found->second.slope);
    e.differentials.push_back({at / sizeof(roundstype), ags, tenths});
    so_far.push_back(tenths);
  }
  e.has_index = index_from(so_far, &e.index_tenths, &e.used, &e.adjustment_tenths);
  return e;
}

}  // namespace tevora

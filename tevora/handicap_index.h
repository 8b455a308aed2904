// An unofficial estimate of a golfer's World Handicap System index from the stored rounds.
//
// Score differential = (113 / slope) x (adjusted gross score - course rating), with the course's
// rating and slope from COURSE.DAT (no playing conditions adjustment), rounded to the nearest
// tenth. The index is the mean of the lowest 8 of the most recent 20 differentials; with fewer
// than 20, the table of the rules (3: lowest 1 less 2.0; 4: lowest 1 less 1.0; 5: lowest 1; 6:
// lowest 2 less 1.0; 7 or 8: lowest 2; 9 to 11: 3; 12 to 14: 4; 15 or 16: 5; 17 or 18: 6; 19:
// 7), rounded to the nearest tenth, at most 54.0; no index before 3 differentials. The limits on
// upward movement (soft and hard cap) and the exceptional score reduction are left out.
//
// What the stored data do not hold, decided so:
// - Order: "most recent" is the order of entry, the file's order (dates are typed freely).
// - Hole-score cap: net double bogey, par + 2 + the strokes the hole receives, from the course
//   handicap of the index before the round (index x slope / 113 + rating - par, rounded). The
//   courses store no stroke index, so which holes receive the odd strokes is unknown: every hole
//   receives as many strokes as the hole that receives the most (the course handicap divided by
//   18, rounded up), so no hole is capped lower than the rules could cap it. Before the golfer
//   has an index, every hole is capped at par + 5.
// - Nine-hole cards (hole 1 or hole 10 without a score: the score keeper's nine_hole_round) are left
//   out: a nine-hole course rating and slope are not stored. On an 18-hole card a hole without a
//   score counts as net par (par + its strokes); a card with fewer than 14 scored holes is left
//   out.
// - A round's course is found as the score keeper's statistics find it (golf/stats/course_view.h):
//   the first record of its name in COURSE.DAT; a round that names no course has none. Rounds
//   without a course, or whose course has no rating or a slope outside 55 to 155, are left out.
#pragma once

#include <string>
#include <vector>

#include "golf/data/records.h"

namespace tevora {

struct ScoreDifferential {
  std::size_t record;  // the round's record in ROUNDS.DA2, from 0
  int adjusted_gross;
  long tenths;                                  // the differential in tenths
  CHAR date[sizeof(roundstype::dateentered)];   // the round's date field, as stored
  CHAR course[sizeof(roundstype::coursename)];  // and its course field
};

struct IndexEstimate {
  std::vector<ScoreDifferential> differentials;  // every one, in file order
  std::size_t left_out = 0;                      // the golfer's rounds that gave none
  bool has_index = false;
  long index_tenths = 0;
  std::size_t used = 0;        // how many of the lowest were averaged
  long adjustment_tenths = 0;  // the table's adjustment
};

// The estimate of one golfer, from the rounds of ROUNDS.DA2 taken one record at a time in the
// file's order, the courses from COURSE.DAT through the statistics' course view.
class IndexEstimator {
 public:
  // For the golfer whose name field text is `golfer` (code page bytes). Loads the course view
  // from COURSE.DAT (a missing file holds no courses); throws Failure (exit code 2) when the file
  // exists but cannot be opened or read.
  explicit IndexEstimator(const std::string& golfer);

  // Takes record `record` (from 0) of ROUNDS.DA2; a round of another golfer is passed over.
  void add_round(const roundstype* r, std::size_t record);

  // The differentials and the index of the rounds taken.
  IndexEstimate finish() const;

 private:
  std::string golfer_;
  IndexEstimate estimate_;
  std::vector<long> so_far_;  // the differentials so far, in tenths
};

// The index from `differentials` (tenths, oldest first) by the rules' table; false with fewer
// than 3.
bool index_from(const std::vector<long>& differentials, long* index_tenths, std::size_t* used,
                long* adjustment);

}  // namespace tevora

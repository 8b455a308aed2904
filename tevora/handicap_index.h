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
// - Nine-hole cards (hole 1 or hole 10 without a score, as the score keeper counts them) are left
//   out: a nine-hole course rating and slope are not stored. On an 18-hole card a hole without a
//   score counts as net par (par + its strokes); a card with fewer than 14 scored holes is left
//   out.
// - Rounds whose course is not in COURSE.DAT, or whose course has no rating or a slope outside
//   55 to 155, are left out.
#pragma once

#include <string>
#include <vector>

#include "golf/data/records.h"

namespace tevora {

struct ScoreDifferential {
  std::size_t record;  // the round's record in ROUNDS.DA2, from 0
  int adjusted_gross;
  long tenths;  // the differential in tenths
};

struct IndexEstimate {
  std::vector<ScoreDifferential> differentials;  // every one, in file order
  std::size_t left_out = 0;                      // the golfer's rounds that gave none
  bool has_index = false;
  long index_tenths = 0;
  std::size_t used = 0;        // how many of the lowest were averaged
  long adjustment_tenths = 0;  // the table's adjustment
};

// The differentials and the index of the golfer whose name field text is `golfer` (code page
// bytes), from the contents of ROUNDS.DA2 and COURSE.DAT.
IndexEstimate estimate_index(const std::string& golfer, const std::string& rounds,
                             const std::string& courses);

// The index from `differentials` (tenths, oldest first) by the rules' table; false with fewer
// than 3.
bool index_from(const std::vector<long>& differentials, long* index_tenths, std::size_t* used,
                long* adjustment);

}  // namespace tevora

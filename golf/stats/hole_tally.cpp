// The hole tally of one round (see hole_tally.h).
#include "golf/stats/hole_tally.h"

#include <cstring>

#include "golf/data/number_text.h"

namespace {

// Whole numbers up to 2^24 in size are exact in a float; past it, not all are.
const double kFloatWhole = 16777216.0;

// The number in a hole's score or putt field. Most fields hold one digit or nothing, read here
// at once; the rest go to the one number reader.
inline LONG hole_number(const CHAR* field) {
  UCHAR first = (UCHAR)field[0];
  if (first == 0) return 0;
  if ((UCHAR)(first - '0') < 10 && field[1] == 0) return first - '0';
  return number_from_field(field, HOLE_FIELD_SIZE);
}

inline LONG size_of(LONG v) { return v < 0 ? -v : v; }

// The value hole `hole` gives a sum of `which`, or FALSE when it gives none.
BOOL hole_value(const roundstype* r, const course_entry* c, int which, int hole, LONG* value) {
  if (which == HOLES_PUTTS) {
    *value = hole_number(round_putts(r, hole));
    return *value != 0;
  }
  *value = hole_number(round_score(r, hole));
  return *value != 0 && (which == HOLES_PLAYED || c->par[hole] == which);
}

}  // namespace

namespace {

// The one digit 1 to 9 that a field holds alone, or 0 when it holds anything else.
inline LONG single_digit(const CHAR* field) {
  UCHAR first = (UCHAR)field[0];
  return first >= '1' && first <= '9' && field[1] == 0 ? first - '0' : 0;
}

// A hole that is not a one-digit score on a par-3, par-4 or par-5 hole: counted one by one.
void tally_other_hole(hole_tally* n, int hole, LONG s, LONG p) {
  if (s == 0) {
    n->unplayed_par += p;
    if (hole == 0 || hole == 9) n->nine_holer = TRUE;
    return;
  }
  n->played++;
  n->strokes += s;
  n->strokes_size += size_of(s);
  if (p >= 3 && p <= 5) n->par_holes[p - 3]++, n->par_strokes[p - 3] += s, n->par_size[p - 3] += size_of(s);
  ULONG result = (ULONG)(s - p + 1);  // 0 birdie, 1 par, 2 bogey, 3 double bogey
  if (result < 4) n->results[result]++;
}

// Adds the holes of the card table: cards[type][s] holes of par 3 + type scored s.
void tally_cards(hole_tally* n, const LONG cards[3][10]) {
  for (int type = 0; type < 3; type++) {
    for (LONG s = 1; s <= 9; s++) {
      LONG holes = cards[type][s];
      n->played += holes;
      n->strokes += s * holes;
      n->strokes_size += s * holes;
      n->par_holes[type] += holes;
      n->par_strokes[type] += s * holes;
      n->par_size[type] += s * holes;
      ULONG result = (ULONG)(s - (3 + type) + 1);
      if (result < 4) n->results[result] += holes;
    }
  }
}

}  // namespace

VOID tally_holes(const roundstype* r, const course_entry* c, hole_tally* t) {
  // Most holes are a one-digit score on a hole of par 3, 4 or 5 and a one-digit putt count. They
  // are only counted in small tables by par and score, which cost no branch per hole; the sums
  // are taken from the tables once the round is counted. The others are counted one by one.
  hole_tally n;
  std::memset(&n, 0, sizeof n);
  LONG cards[3][10] = {};
  LONG putt_holes[10] = {};
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    const CHAR* putts = round_putts(r, hole);
    LONG digit = single_digit(putts);
    if (digit != 0) {
      putt_holes[digit]++;
    } else if (LONG other = hole_number(putts); other != 0) {
      n.putt_holes++, n.putts += other, n.putts_size += size_of(other);
    }
    const CHAR* score = round_score(r, hole);
    LONG p = c->par[hole];
    digit = single_digit(score);
    if (digit != 0 && p >= 3 && p <= 5)
      cards[p - 3][digit]++;
    else
      tally_other_hole(&n, hole, digit != 0 ? digit : hole_number(score), p);
  }
  for (LONG d = 1; d <= 9; d++)
    n.putt_holes += putt_holes[d], n.putts += d * putt_holes[d], n.putts_size += d * putt_holes[d];
  tally_cards(&n, cards);
  *t = n;
}

VOID add_hole_values(float* figure, LONG sum, LONG size, const roundstype* r, const course_entry* c,
                     int which) {
  // A float that only ever had whole numbers added is a whole number. While its size and the
  // sizes of the values stay within 2^24, every partial sum is exact, so one addition is the same.
  if ((*figure < 0 ? -(double)*figure : (double)*figure) + size <= kFloatWhole) {
    *figure = (float)((double)*figure + sum);
    return;
  }
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG value;
    if (hole_value(r, c, which, hole, &value)) *figure = *figure + value;
  }
}

VOID add_ones(float* counter, LONG count) {
  double total = (double)*counter + count;
  *counter = total > kFloatWhole ? (float)kFloatWhole : (float)total;
}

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

VOID tally_holes(const roundstype* r, const course_entry* c, hole_tally* t) {
  // Counted in locals and stored once at the end: the record's bytes may alias anything, so
  // counting into *t directly would store every count back at every hole.
  hole_tally n;
  std::memset(&n, 0, sizeof n);
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG putts = hole_number(round_putts(r, hole));
    n.putt_holes += putts != 0;
    n.putts += putts;
    n.putts_size += size_of(putts);
    LONG s = hole_number(round_score(r, hole));
    LONG p = c->par[hole];
    if (s == 0) {
      n.unplayed_par += p;
      if (hole == 0 || hole == 9) n.nine_holer = TRUE;
      continue;
    }
    n.played++;
    n.strokes += s;
    n.strokes_size += size_of(s);
    if (p >= 3 && p <= 5) n.par_holes[p - 3]++, n.par_strokes[p - 3] += s, n.par_size[p - 3] += size_of(s);
    ULONG result = (ULONG)(s - p + 1);  // 0 birdie, 1 par, 2 bogey, 3 double bogey
    if (result < 4) n.results[result]++;
  }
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

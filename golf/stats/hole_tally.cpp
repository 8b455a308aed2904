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
  // Counted in plain locals, with comparisons in place of branches and indexes, and stored once
  // at the end: the record's bytes may alias anything, and counts kept in memory would wait on
  // their own stores from one hole to the next.
  hole_tally n;
  std::memset(&n, 0, sizeof n);
  LONG holes3 = 0, holes4 = 0, holes5 = 0, strokes3 = 0, strokes4 = 0, strokes5 = 0, size3 = 0, size4 = 0,
       size5 = 0;
  LONG birdies = 0, pars = 0, bogeys = 0, doubles = 0;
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
    LONG size = size_of(s);
    n.played++;
    n.strokes += s;
    n.strokes_size += size;
    LONG is3 = p == 3, is4 = p == 4, is5 = p == 5;
    holes3 += is3, strokes3 += is3 * s, size3 += is3 * size;
    holes4 += is4, strokes4 += is4 * s, size4 += is4 * size;
    holes5 += is5, strokes5 += is5 * s, size5 += is5 * size;
    LONG over = s - p;
    birdies += over == -1, pars += over == 0, bogeys += over == 1, doubles += over == 2;
  }
  n.par_holes[0] = holes3, n.par_holes[1] = holes4, n.par_holes[2] = holes5;
  n.par_strokes[0] = strokes3, n.par_strokes[1] = strokes4, n.par_strokes[2] = strokes5;
  n.par_size[0] = size3, n.par_size[1] = size4, n.par_size[2] = size5;
  n.results[0] = birdies, n.results[1] = pars, n.results[2] = bogeys, n.results[3] = doubles;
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

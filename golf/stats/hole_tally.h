// What the holes of one round add to the per-hole figures of the statistics, counted in whole
// numbers first and then added to the float figures of the block as adding them hole by hole
// would: at once while every partial sum is a whole number that a float holds exactly, else
// hole by hole. The float figures come out the same to the last bit either way.
#pragma once

#include "os2def.h"
#include "golf/data/number_text.h"
#include "golf/data/records.h"

// Bytes of the tally's own form of a course's pars (see course_pars).
#define COURSE_TALLY_SIZE 32

// A course's pars as the tally reads them.
typedef struct _course_pars {
  SHORT par[HOLE_COUNT];  // hole by hole
  // The pars laid out as the tally's vector path compares a round's scores with them, sixteen
  // holes at a time: read_course_pars writes it, tally_holes reads it, no one else looks inside.
  UCHAR tally_form[COURSE_TALLY_SIZE];
} course_pars;

// Reads the pars of course c into *p.
VOID read_course_pars(const coursetype* c, course_pars* p);

// Which holes a float sum takes its values from.
#define HOLES_PUTTS  (-1)  // the putt count of every hole with one
#define HOLES_PLAYED 0     // the score of every played hole
// 3, 4, 5: the score of every played hole of that par

typedef struct _hole_tally {
  LONG putt_holes, putts, putts_size;              // holes with putts, their sum and the sum of their sizes
  LONG played, strokes, strokes_size;              // played holes, the same for their scores
  LONG par_holes[3], par_strokes[3], par_size[3];  // played holes of par 3, 4 and 5
  LONG results[4];                                 // played holes one under, level, one over, two over par
  LONG unplayed_par;                               // the par of the holes without a score
  BOOL nine_holer;                                 // a nine-hole round (nine_hole_round)
} hole_tally;

// Counts the holes of round r on course c into *t (cleared first).
VOID tally_holes(const roundstype* r, const course_pars* c, hole_tally* t);

// TRUE when round r is a nine-hole round: hole 1 or hole 10 has no score (its field reads as 0).
// The one rule of the statistics and of tevora's handicap index. Inline: the statistics ask it of
// every round they count.
inline BOOL nine_hole_round(const roundstype* r) {
  return number_from_field(r->scoreholeone, HOLE_FIELD_SIZE) == 0 ||
         number_from_field(r->scoreholeten, HOLE_FIELD_SIZE) == 0;
}

// Whole numbers up to 2^24 in size are exact in a float; past it, not all are.
#define FLOAT_WHOLE 16777216.0

// Adds to *figure the values of the holes `which` selects, one by one from the round.
VOID add_hole_values_one_by_one(float* figure, const roundstype* r, const course_pars* c, int which);

// Adds to *figure the values of the holes `which` selects: `sum` of them, whose sizes add up to
// `size`, at once when that is exact, else hole by hole from the round. A float that only ever had
// whole numbers added is a whole number; while its size and the sizes of the values stay within
// 2^24, every partial sum is exact, so one addition is the same.
inline VOID add_hole_values(float* figure, LONG sum, LONG size, const roundstype* r, const course_pars* c,
                            int which) {
  if ((*figure < 0 ? -(double)*figure : (double)*figure) + size <= FLOAT_WHOLE)
    *figure = (float)((double)*figure + sum);
  else
    add_hole_values_one_by_one(figure, r, c, which);
}

// Adds `count` to a float that counts one by one: as adding 1 `count` times, which stops at 2^24
// where a float's next whole number is out of reach. Adding counts one after the other gives what
// adding their sum once does.
inline VOID add_ones(float* counter, long long count) {
  double total = (double)*counter + (double)count;
  *counter = total > FLOAT_WHOLE ? (float)FLOAT_WHOLE : (float)total;
}

// A float figure's whole-number additions held back in an integer while every partial sum stays
// exact: adding the held sum once then gives the figure the very bits that adding round by round
// would. `room` is how far the figure's size plus the held sizes may still grow within 2^24.
typedef struct _held_sum {
  long long sum, room;
} held_sum;

// Gives the figure what is held, and starts holding again from it.
inline VOID release_held(float* figure, held_sum* held) {
  if (held->sum != 0) *figure = (float)((double)*figure + (double)held->sum);
  double size = *figure < 0 ? -(double)*figure : (double)*figure;
  held->sum = 0;
  held->room = size <= FLOAT_WHOLE ? (long long)(FLOAT_WHOLE - size) : -1;
}

// As add_hole_values, held back while that is exact. Holding needs the figure's size plus every
// held size within 2^24: then each round's own addition would have been exact too.
inline VOID hold_hole_values(float* figure, held_sum* held, LONG sum, LONG size, const roundstype* r,
                             const course_pars* c, int which) {
  if (size <= held->room) {
    held->sum += sum;
    held->room -= size;
    return;
  }
  release_held(figure, held);
  add_hole_values(figure, sum, size, r, c, which);
  release_held(figure, held);
}

// The statistics of the ~Handicap menu: the statistics block (every figure of a run, each float
// with its text version) and the five routines that fill it from ROUNDS.DA2 and COURSE.DAT for a
// golfer and, for the course figures and the history, a course.
//
// run_statistics runs the routines in this order: compute_handicap, compute_handicap2,
// compute_last5, compute_last5_course, compute_last5_handi; then not_enough_rounds decides
// between the figures and the box that says there is nothing to compute from. Each run starts
// from zero and replaces the whole block; no data file is ever written. The block is the
// caller's: the score keeper keeps one for its dialogs, tevora stats its own.
//
// Widths are those of the figures as the score keeper has always kept them, 32-bit floats stored
// back after every sum and quotient, except the counts and the running total: they are 32 bits, so
// that no history a file can hold makes them wrap. A round's course is looked up by
// name in COURSE.DAT (the first record of the name); a round whose course is not there counts in
// no figure. A missing or unreadable file is taken as holding no records.
#pragma once

#include "os2def.h"

// Room of a figure's text: the five characters and terminator that every realistic figure
// needs, widened so that any float written with one decimal is kept whole, never cut.
#define FIGURE_TEXT_SIZE 48
// The rings of the last five rounds, and the history that the progress graph draws.
#define RING_SIZE    5
#define HISTORY_SIZE 95

typedef struct _statisticstype {
  // Mean round total over all processed rounds, the last five, all at the chosen course and the
  // last five there ("%3.1f").
  float average_round, last5_rounds_average, average_round_course, last5_course_average;
  CHAR average_round_str[FIGURE_TEXT_SIZE], last5_rounds_average_str[FIGURE_TEXT_SIZE];
  CHAR average_round_course_str[FIGURE_TEXT_SIZE], last5_course_average_str[FIGURE_TEXT_SIZE];
  // Handicaps ("%3.1f"): total over par at the chosen course, over all rounds there and the last
  // five; over all rounds (rounds at or under par count 0) and the last five.
  float current_course_handicap, last5_course_handi, handicaptotal, handicaptotal2;
  CHAR current_course_handicap_str[FIGURE_TEXT_SIZE], last5_course_handi_str[FIGURE_TEXT_SIZE];
  CHAR handicaptotal_str[FIGURE_TEXT_SIZE], handicaptotal2_str[FIGURE_TEXT_SIZE];
  float current_course_counter;  // rounds at the chosen course; 1 when there are none
  // The second-lowest 18-hole total on a course rated 68 or more, less 70; 0 before three such.
  SHORT usga_qra;
  // Per cent of played holes one under, level, one over and two over par ("%3.1f").
  float birdie_count, par_count, bogey_count, double_bogey_count;
  CHAR birdie_count_str[FIGURE_TEXT_SIZE], par_count_str[FIGURE_TEXT_SIZE];
  CHAR bogey_count_str[FIGURE_TEXT_SIZE], double_bogey_count_str[FIGURE_TEXT_SIZE];
  ULONG shot_count;  // played holes; 1 when there are none
  // Mean strokes per played hole, per played par 3, 4 and 5; mean putts per hole with putts
  // ("%2.1f").
  float avg_hole_score_total, avg_par_three_total, avg_par_four_total, avg_par_five_total;
  float avg_putts_total;
  CHAR avg_hole_score_str[FIGURE_TEXT_SIZE], avg_par_three_str[FIGURE_TEXT_SIZE];
  CHAR avg_par_four_str[FIGURE_TEXT_SIZE], avg_par_five_str[FIGURE_TEXT_SIZE];
  CHAR avg_putts_str[FIGURE_TEXT_SIZE];
  // Processed rounds, and those of them that are not nine-hole rounds.
  LONG round_counter, eighteen_counter;
  ULONG not_enough_rounds;  // 1 when no round was processed
  // The rings of the five latest processed rounds (round total, par of the played holes, round
  // total) and of the five latest at the chosen course (total, total, par). 0.0 is an empty slot.
  float rounds_array[RING_SIZE], rating_array[RING_SIZE], last5_array[RING_SIZE];
  SHORT arraycount;
  float last5_course[RING_SIZE], last5_handi[RING_SIZE], last5_handi_rating[RING_SIZE];
  SHORT arraycount2;
  // Up to 95 round totals, oldest first: all the golfer's rounds, or with a course chosen only
  // those at that course.
  float last95_array[HISTORY_SIZE];
  SHORT array95count;
} statisticstype;

// ---- the routines -------------------------------------------------------------------------------
// The main pass, for the rounds of `golfer` and the course `course` (NO_COURSE_TEXT of
// golf/state/state.h when none is chosen), names as the selection holds them: everything but the
// four figures below, the rings and the history. It shows nothing: the command that runs it shows
// the wait pointer (the computation needs no window).
VOID compute_handicap(PCSZ golfer, PCSZ course, statisticstype* s);
// The ring figures, from the rings that compute_handicap filled.
VOID compute_handicap2(statisticstype* s);     // handicaptotal2: rounds_array less rating_array
VOID compute_last5(statisticstype* s);         // last5_rounds_average: last5_array
VOID compute_last5_course(statisticstype* s);  // last5_course_average: last5_course
VOID compute_last5_handi(statisticstype* s);   // last5_course_handi: last5_handi less last5_handi_rating

// The five routines in their order, as the three statistics commands and tevora stats run them.
VOID run_statistics(PCSZ golfer, PCSZ course, statisticstype* s);

// Writes `value` with `format` ("%3.1f" or "%2.1f") into the figure text `text`, cleared first.
VOID write_figure_text(CHAR text[FIGURE_TEXT_SIZE], PCSZ format, float value);

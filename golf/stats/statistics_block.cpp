// The statistics block (see statistics.h): zeros until the first run, then the last run's figures.
#include "golf/stats/statistics.h"

#include <cstdio>
#include <cstring>

float average_round, last5_rounds_average, average_round_course, last5_course_average;
CHAR average_round_str[FIGURE_TEXT_SIZE], last5_rounds_average_str[FIGURE_TEXT_SIZE];
CHAR average_round_course_str[FIGURE_TEXT_SIZE], last5_course_average_str[FIGURE_TEXT_SIZE];
float current_course_handicap, last5_course_handi, handicaptotal, handicaptotal2;
CHAR current_course_handicap_str[FIGURE_TEXT_SIZE], last5_course_handi_str[FIGURE_TEXT_SIZE];
CHAR handicaptotal_str[FIGURE_TEXT_SIZE], handicaptotal2_str[FIGURE_TEXT_SIZE];
float current_course_counter;
SHORT usga_qra;
float birdie_count, par_count, bogey_count, double_bogey_count;
CHAR birdie_count_str[FIGURE_TEXT_SIZE], par_count_str[FIGURE_TEXT_SIZE];
CHAR bogey_count_str[FIGURE_TEXT_SIZE], double_bogey_count_str[FIGURE_TEXT_SIZE];
ULONG shot_count;
float avg_hole_score_total, avg_par_three_total, avg_par_four_total, avg_par_five_total;
float avg_putts_total;
CHAR avg_hole_score_str[FIGURE_TEXT_SIZE], avg_par_three_str[FIGURE_TEXT_SIZE];
CHAR avg_par_four_str[FIGURE_TEXT_SIZE], avg_par_five_str[FIGURE_TEXT_SIZE];
CHAR avg_putts_str[FIGURE_TEXT_SIZE];
LONG eighteen_counter;  // round_counter is in golf/state
ULONG not_enough_rounds;
float rounds_array[RING_SIZE], rating_array[RING_SIZE], last5_array[RING_SIZE];
SHORT arraycount;
float last5_course[RING_SIZE], last5_handi[RING_SIZE], last5_handi_rating[RING_SIZE];
SHORT arraycount2;
float last95_array[HISTORY_SIZE];
SHORT array95count;

VOID write_figure_text(CHAR text[FIGURE_TEXT_SIZE], PCSZ format, float value) {
  std::memset(text, 0, FIGURE_TEXT_SIZE);
  // Every float fits with one decimal (at most 39 digits, a sign, a point and a decimal), so
  // the figure is never cut; snprintf keeps the bound all the same.
  std::snprintf(text, FIGURE_TEXT_SIZE, format, (double)value);
}

VOID run_statistics(VOID) {
  compute_handicap();
  compute_handicap2();
  compute_last5();
  compute_last5_course();
  compute_last5_handi();
}

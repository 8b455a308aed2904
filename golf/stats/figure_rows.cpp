// The rows of the figures dialog (see figure_rows.h).
#include "golf/stats/figure_rows.h"

#include <cstdio>
#include <cstring>

#define TEXT_ROW(label, figure) \
  { label, #figure, figure, nullptr, nullptr }
#define COUNT_ROW(label, figure) \
  { label, #figure, nullptr, &figure, nullptr }
#define SHORT_ROW(label, figure) \
  { label, #figure, nullptr, nullptr, &figure }

const figure_row figure_rows[FIGURE_ROW_COUNT] = {
    TEXT_ROW("Average Score =", average_round_str),
    TEXT_ROW("Last 5 Average Score =", last5_rounds_average_str),
    TEXT_ROW("Course Handicap = ", current_course_handicap_str),
    TEXT_ROW("Course Last 5 Handicap = ", last5_course_handi_str),
    TEXT_ROW("Course Average Score =", average_round_course_str),
    TEXT_ROW("Course Last 5 Average Score =", last5_course_average_str),
    TEXT_ROW("All Rounds Handicap = ", handicaptotal_str),
    TEXT_ROW("Last 5 Handicap = ", handicaptotal2_str),
    SHORT_ROW("USGA (QRA) Handicap = ", usga_qra),
    COUNT_ROW("18 Hole Rounds =", eighteen_counter),
    TEXT_ROW("All Rounds Birdie % =", birdie_count_str),
    TEXT_ROW("All Rounds Par % =", par_count_str),
    TEXT_ROW("All Rounds Bogey % =", bogey_count_str),
    TEXT_ROW("All Rounds Double Bogey % =", double_bogey_count_str),
    TEXT_ROW("Average Strokes Per Hole =", avg_hole_score_str),
    TEXT_ROW("Average Strokes Par 3's =", avg_par_three_str),
    TEXT_ROW("Average Strokes Par 4's =", avg_par_four_str),
    TEXT_ROW("Average Strokes Par 5's =", avg_par_five_str),
    TEXT_ROW("Average Putts Per Hole =", avg_putts_str),
    COUNT_ROW("Rounds Played = ", round_counter),
};

VOID figure_row_value(const figure_row* row, CHAR value[FIGURE_TEXT_SIZE]) {
  std::memset(value, 0, FIGURE_TEXT_SIZE);
  if (row->text != nullptr)
    std::memcpy(value, row->text, FIGURE_TEXT_SIZE - 1);
  else if (row->count != nullptr)
    std::snprintf(value, FIGURE_TEXT_SIZE, "%ld", (long)*row->count);
  else
    std::snprintf(value, FIGURE_TEXT_SIZE, "%d", (int)*row->short_number);
}

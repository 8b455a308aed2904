// The rows of the figures dialog (see figure_rows.h).
#include "golf/stats/figure_rows.h"

#include <cstdio>
#include <cstring>

namespace {

// The offset of a field of the block, given with its member pointer so that a row of the wrong
// kind for its field does not compile.
template <typename T>
constexpr std::size_t field_at(T statisticstype::*, std::size_t offset) {
  // The offset passes through unchanged; the unnamed member pointer is there only for its type.
  // Because FIGURE_ROW names T explicitly, a pointer to a member of another type does not convert:
  // SHORT_ROW on a LONG field stops the build.
  return offset;
}

}  // namespace

#define FIGURE_ROW(label, kind, type, field) \
  { label, #field, kind, field_at<type>(&statisticstype::field, offsetof(statisticstype, field)) }
// The array size is part of the type checked, so only a field of exactly FIGURE_TEXT_SIZE bytes
// fits here, which keeps the fixed-length copy in figure_row_value inside the field.
#define TEXT_ROW(label, field)  FIGURE_ROW(label, FIGURE_TEXT, CHAR[FIGURE_TEXT_SIZE], field)
#define COUNT_ROW(label, field) FIGURE_ROW(label, FIGURE_COUNT, LONG, field)
#define SHORT_ROW(label, field) FIGURE_ROW(label, FIGURE_SHORT, SHORT, field)

// The figures dialog pairs these rows by index with row_fields in show_handicap.cpp, so a row
// moved here must move there too; the assertion there compares only the counts.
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

VOID figure_row_value(const figure_row* row, const statisticstype* s, CHAR value[FIGURE_TEXT_SIZE]) {
  const CHAR* field = (const CHAR*)s + row->field;
  std::memset(value, 0, FIGURE_TEXT_SIZE);
  if (row->kind == FIGURE_TEXT) {
    // The last byte stays zero from the memset, so a text that fills its whole field loses its
    // final character but still ends.
    std::memcpy(value, field, FIGURE_TEXT_SIZE - 1);
  } else if (row->kind == FIGURE_COUNT) {
    LONG count;
    std::memcpy(&count, field, sizeof count);
    std::snprintf(value, FIGURE_TEXT_SIZE, "%ld", (long)count);
  } else {
    // Every kind other than text and count lands here. The field is read at its own width, as a
    // LONG would take in the bytes after it.
    SHORT number;
    std::memcpy(&number, field, sizeof number);
    std::snprintf(value, FIGURE_TEXT_SIZE, "%d", (int)number);
  }
}

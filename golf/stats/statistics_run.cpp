// A run of the statistics into a block, and the figure texts (see statistics.h).
#include "golf/stats/statistics.h"

#include <cstdio>
#include <cstring>

VOID write_figure_text(CHAR text[FIGURE_TEXT_SIZE], PCSZ format, float value) {
  std::memset(text, 0, FIGURE_TEXT_SIZE);
  // Every float fits with one decimal (at most 39 digits, a sign, a point and a decimal), so
  // the figure is never cut; snprintf keeps the bound all the same.
  std::snprintf(text, FIGURE_TEXT_SIZE, format, (double)value);
}

VOID run_statistics(PCSZ golfer, PCSZ course, statisticstype* s) {
  compute_handicap(golfer, course, s);
  compute_handicap2(s);
  compute_last5(s);
  compute_last5_course(s);
  compute_last5_handi(s);
}

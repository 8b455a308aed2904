// The four ring routines of the statistics (see statistics.h): means over the non-empty slots of
// the rings of the last five rounds that compute_handicap filled in the block.
#include "golf/stats/statistics.h"

// The mean of first[i] - second[i] (of first[i] alone when second is NULL) over the slots whose
// first entry is not 0.0; 0.0 when every slot is empty. The sum is a float, stored back at
// each slot, as the figures always were.
static float ring_mean(const float first[RING_SIZE], const float* second) {
  float sum = 0.0f;
  SHORT counted = 0;
  for (int slot = 0; slot < RING_SIZE; slot++) {
    if (first[slot] == 0.0f) continue;
    sum = sum + (second ? first[slot] - second[slot] : first[slot]);
    counted++;
  }
  if (counted == 0) counted = 1;
  return sum / counted;
}

VOID compute_handicap2(statisticstype* s) {
  s->handicaptotal2 = ring_mean(s->rounds_array, s->rating_array);
  write_figure_text(s->handicaptotal2_str, "%3.1f", s->handicaptotal2);
}

VOID compute_last5(statisticstype* s) {
  s->last5_rounds_average = ring_mean(s->last5_array, nullptr);
  write_figure_text(s->last5_rounds_average_str, "%3.1f", s->last5_rounds_average);
}

VOID compute_last5_course(statisticstype* s) {
  s->last5_course_average = ring_mean(s->last5_course, nullptr);
  write_figure_text(s->last5_course_average_str, "%3.1f", s->last5_course_average);
}

VOID compute_last5_handi(statisticstype* s) {
  s->last5_course_handi = ring_mean(s->last5_handi, s->last5_handi_rating);
  write_figure_text(s->last5_course_handi_str, "%3.1f", s->last5_course_handi);
}

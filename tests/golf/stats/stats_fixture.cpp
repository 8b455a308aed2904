// Test support of the statistics (see stats_fixture.h).
#include "stats_fixture.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "golf/state/state.h"
#include "golf/stats/statistics.h"

namespace {

// Puts text into the field of `size` bytes at `offset`, the rest of the field zero.
void set_field(std::string& record, size_t offset, size_t size, const char* text) {
  if (std::strlen(text) > size) throw std::length_error(text);
  record.replace(offset, size, std::string(text) + std::string(size - std::strlen(text), '\0'));
}

}  // namespace

std::string exact_text(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", (double)value);
  return text;
}

std::string entries_text(const float* values, int count) {
  std::string joined;
  for (int i = 0; i < count; i++) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", (double)values[i]);
    joined += (i ? " " : "") + std::string(text);
  }
  return joined;
}

Figures block_figures() {
  auto exact = exact_text;
  auto entries = entries_text;
  return {
      {"average_round", exact(average_round)},
      {"average_round_str", average_round_str},
      {"last5_rounds_average", exact(last5_rounds_average)},
      {"last5_rounds_average_str", last5_rounds_average_str},
      {"average_round_course", exact(average_round_course)},
      {"average_round_course_str", average_round_course_str},
      {"last5_course_average", exact(last5_course_average)},
      {"last5_course_average_str", last5_course_average_str},
      {"current_course_handicap", exact(current_course_handicap)},
      {"current_course_handicap_str", current_course_handicap_str},
      {"current_course_counter", exact(current_course_counter)},
      {"last5_course_handi", exact(last5_course_handi)},
      {"last5_course_handi_str", last5_course_handi_str},
      {"handicaptotal", exact(handicaptotal)},
      {"handicaptotal_str", handicaptotal_str},
      {"handicaptotal2", exact(handicaptotal2)},
      {"handicaptotal2_str", handicaptotal2_str},
      {"usga_qra", std::to_string(usga_qra)},
      {"birdie_count", exact(birdie_count)},
      {"birdie_count_str", birdie_count_str},
      {"par_count", exact(par_count)},
      {"par_count_str", par_count_str},
      {"bogey_count", exact(bogey_count)},
      {"bogey_count_str", bogey_count_str},
      {"double_bogey_count", exact(double_bogey_count)},
      {"double_bogey_count_str", double_bogey_count_str},
      {"shot_count", std::to_string(shot_count)},
      {"avg_hole_score_total", exact(avg_hole_score_total)},
      {"avg_hole_score_str", avg_hole_score_str},
      {"avg_par_three_total", exact(avg_par_three_total)},
      {"avg_par_three_str", avg_par_three_str},
      {"avg_par_four_total", exact(avg_par_four_total)},
      {"avg_par_four_str", avg_par_four_str},
      {"avg_par_five_total", exact(avg_par_five_total)},
      {"avg_par_five_str", avg_par_five_str},
      {"avg_putts_total", exact(avg_putts_total)},
      {"avg_putts_str", avg_putts_str},
      {"round_counter", std::to_string(round_counter)},
      {"eighteen_counter", std::to_string(eighteen_counter)},
      {"not_enough_rounds", std::to_string(not_enough_rounds)},
      {"rounds_array", entries(rounds_array, RING_SIZE)},
      {"rating_array", entries(rating_array, RING_SIZE)},
      {"last5_array", entries(last5_array, RING_SIZE)},
      {"arraycount", std::to_string(arraycount)},
      {"last5_course", entries(last5_course, RING_SIZE)},
      {"last5_handi", entries(last5_handi, RING_SIZE)},
      {"last5_handi_rating", entries(last5_handi_rating, RING_SIZE)},
      {"arraycount2", std::to_string(arraycount2)},
      {"history", entries(last95_array, array95count)},
      {"last95_array", entries(last95_array, HISTORY_SIZE)},
  };
}

void choose(const char* golfer, const char* course) {
  std::snprintf(choosengolfer, sizeof choosengolfer, "%s", golfer);
  std::snprintf(choosencourse, sizeof choosencourse, "%s", course);
}

void expect_figures(const Figures& want) {
  Figures got = block_figures();
  for (const auto& [name, text] : want) {
    bool found = false;
    for (const auto& [gotName, gotText] : got) {
      if (gotName != name) continue;
      EXPECT_EQ(gotText, text) << name;
      found = true;
    }
    EXPECT_TRUE(found) << "no figure " << name;
  }
}

void set_round_score(std::string& round, int hole, const char* text) {
  set_field(round, 75 + 3 * hole, 3, text);
}
void set_round_putts(std::string& round, int hole, const char* text) {
  set_field(round, 133 + 3 * hole, 3, text);
}
void set_course_par(std::string& course, int hole, const char* text) {
  set_field(course, 52 + 2 * hole, 2, text);
}

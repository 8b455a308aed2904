// Test support of the statistics (see stats_fixture.h).
#include "stats_fixture.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "golf/stats/dialogs/handicap_dialogs.h"
#include "golf/stats/statistics.h"

namespace {

// Puts text into the field of `size` bytes at `offset`, the rest of the field zero.
void set_field(std::string& record, size_t offset, size_t size, const char* text) {
  // This check has to come first: with a longer text the unsigned subtraction on the next line
  // would wrap to a huge count. A text of exactly `size` characters is allowed and leaves no zero
  // after it.
  if (std::strlen(text) > size) throw std::length_error(text);
  // `size` bytes replace `size` bytes, so the fields behind keep their offsets. "7" in a field of
  // 3 becomes '7' and two zeros.
  record.replace(offset, size, std::string(text) + std::string(size - std::strlen(text), '\0'));
}

}  // namespace

// Widening a float to double loses nothing and %a writes every bit of the value, so floats that
// differ even in the last place give different texts. 72.5 reads 0x1.22p+6.
std::string exact_text(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", (double)value);
  return text;
}

// Entries go through %g, which keeps six significant digits, so this text is coarser than
// exact_text(). 72, 85.5 and 0 give "72 85.5 0"; a count of 0 gives an empty text.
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
  // Only a reference to the live block: the texts show what the last run left there, so the
  // statistics must be run before this is called.
  const statisticstype& s = handicap_statistics;
  auto exact = exact_text;
  auto entries = entries_text;
  // The names are the keys expect_figures() looks up. "history" stops at array95count while
  // "last95_array" covers all HISTORY_SIZE entries, so what lies behind the count shows only in
  // the latter.
  return {
      {"average_round", exact(s.average_round)},
      {"average_round_str", s.average_round_str},
      {"last5_rounds_average", exact(s.last5_rounds_average)},
      {"last5_rounds_average_str", s.last5_rounds_average_str},
      {"average_round_course", exact(s.average_round_course)},
      {"average_round_course_str", s.average_round_course_str},
      {"last5_course_average", exact(s.last5_course_average)},
      {"last5_course_average_str", s.last5_course_average_str},
      {"current_course_handicap", exact(s.current_course_handicap)},
      {"current_course_handicap_str", s.current_course_handicap_str},
      {"current_course_counter", exact(s.current_course_counter)},
      {"last5_course_handi", exact(s.last5_course_handi)},
      {"last5_course_handi_str", s.last5_course_handi_str},
      {"handicaptotal", exact(s.handicaptotal)},
      {"handicaptotal_str", s.handicaptotal_str},
      {"handicaptotal2", exact(s.handicaptotal2)},
      {"handicaptotal2_str", s.handicaptotal2_str},
      {"usga_qra", std::to_string(s.usga_qra)},
      {"birdie_count", exact(s.birdie_count)},
      {"birdie_count_str", s.birdie_count_str},
      {"par_count", exact(s.par_count)},
      {"par_count_str", s.par_count_str},
      {"bogey_count", exact(s.bogey_count)},
      {"bogey_count_str", s.bogey_count_str},
      {"double_bogey_count", exact(s.double_bogey_count)},
      {"double_bogey_count_str", s.double_bogey_count_str},
      {"shot_count", std::to_string(s.shot_count)},
      {"avg_hole_score_total", exact(s.avg_hole_score_total)},
      {"avg_hole_score_str", s.avg_hole_score_str},
      {"avg_par_three_total", exact(s.avg_par_three_total)},
      {"avg_par_three_str", s.avg_par_three_str},
      {"avg_par_four_total", exact(s.avg_par_four_total)},
      {"avg_par_four_str", s.avg_par_four_str},
      {"avg_par_five_total", exact(s.avg_par_five_total)},
      {"avg_par_five_str", s.avg_par_five_str},
      {"avg_putts_total", exact(s.avg_putts_total)},
      {"avg_putts_str", s.avg_putts_str},
      {"round_counter", std::to_string(s.round_counter)},
      {"eighteen_counter", std::to_string(s.eighteen_counter)},
      {"not_enough_rounds", std::to_string(s.not_enough_rounds)},
      {"rounds_array", entries(s.rounds_array, RING_SIZE)},
      {"rating_array", entries(s.rating_array, RING_SIZE)},
      {"last5_array", entries(s.last5_array, RING_SIZE)},
      {"arraycount", std::to_string(s.arraycount)},
      {"last5_course", entries(s.last5_course, RING_SIZE)},
      {"last5_handi", entries(s.last5_handi, RING_SIZE)},
      {"last5_handi_rating", entries(s.last5_handi_rating, RING_SIZE)},
      {"arraycount2", std::to_string(s.arraycount2)},
      {"history", entries(s.last95_array, s.array95count)},
      {"last95_array", entries(s.last95_array, HISTORY_SIZE)},
  };
}

void run_statistics_for(const char* golfer, const char* course) {
  run_statistics(golfer, course, &handicap_statistics);
}

// Looks each wanted figure up by name, so `want` may list a few figures in any order; those it
// leaves out are not checked. The checks do not stop the loop, so one run reports every figure
// that differs.
void expect_figures(const Figures& want) {
  Figures got = block_figures();
  for (const auto& [name, text] : want) {
    bool found = false;
    for (const auto& [gotName, gotText] : got) {
      if (gotName != name) continue;
      EXPECT_EQ(gotText, text) << name;
      found = true;
    }
    // Without this a misspelt name in `want` would match nothing and pass unnoticed.
    EXPECT_TRUE(found) << "no figure " << name;
  }
}

void set_round_score(std::string& round, int hole, const char* text) {
  // Scores are 3 bytes a hole from offset 75: hole 0 fills bytes 75 to 77, hole 17 bytes 126 to
  // 128.
  set_field(round, 75 + 3 * hole, 3, text);
}
void set_round_putts(std::string& round, int hole, const char* text) {
  // Putts have the same 3-byte step from offset 133, so hole 17 fills bytes 184 to 186.
  set_field(round, 133 + 3 * hole, 3, text);
}
void set_course_par(std::string& course, int hole, const char* text) {
  // Pars take 2 bytes a hole from offset 52, so hole 17 fills bytes 86 and 87.
  set_field(course, 52 + 2 * hole, 2, text);
}

// The statistics computation on small data files built in each test: the worked example and the
// edge cases of every figure, the files it cannot read, and bad numbers in the records. Each case
// names the figures it is about; the randomised comparison with a model (model_compare_test.cpp)
// covers every figure of every case at once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "golf/state/state.h"
#include "golf/stats/statistics.h"
#include "stats_fixture.h"

namespace {

class ComputeTest : public StatsTest {};

const char* kPar72 = "444444444444444444";
const char* kAllFives = "555555555555555555";
const char* kFrontFours = "444444444";  // holes 10 to 18 blank
const char* kTwoPutts = "222222222222222222";

// The worked example: one course of 18 par-4 holes rated 70, an 18-hole round of all fives and
// a nine-hole round of fours.
void put_worked_example() {
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", kPar72));
  put_file("ROUNDS.DA2", round_record("Ann Lee", "Lakeside", "04/03/05", kAllFives, kTwoPutts) +
                             round_record("Ann Lee", "Lakeside", "04/03/06", kFrontFours, "222222222"));
}

TEST_F(ComputeTest, WorkedExampleWithoutAndWithTheCourseChosen) {
  put_worked_example();
  struct Case {
    const char* course;
    Figures want;
  } const cases[] = {
      {NO_COURSE_TEXT,
       {{"average_round_str", "81.0"},
        {"last5_rounds_average_str", "81.0"},
        {"current_course_handicap_str", "0.0"},
        {"last5_course_handi_str", "0.0"},
        {"average_round_course_str", "0.0"},
        {"last5_course_average_str", "0.0"},
        {"handicaptotal_str", "9.0"},
        {"handicaptotal2_str", "9.0"},
        {"usga_qra", "0"},
        {"eighteen_counter", "1"},
        {"birdie_count_str", "0.0"},
        {"par_count_str", "33.3"},
        {"bogey_count_str", "66.7"},
        {"double_bogey_count_str", "0.0"},
        {"avg_hole_score_str", "4.7"},
        {"avg_par_three_str", "0.0"},
        {"avg_par_four_str", "4.7"},
        {"avg_par_five_str", "0.0"},
        {"avg_putts_str", "2.0"},
        {"round_counter", "2"},
        {"not_enough_rounds", "0"},
        {"history", "90 72"}}},
      {"Lakeside",
       {{"average_round_course_str", "81.0"},
        {"current_course_handicap_str", "9.0"},
        {"last5_course_average_str", "81.0"},
        {"last5_course_handi_str", "9.0"},
        {"history", "90 72"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    choose("Ann Lee", c.course);
    run_statistics();
    expect_figures(c.want);
  }
}

// One golfer's rounds on one course, and the figures they give.
struct RoundsCase {
  const char* what;
  const char* pars;
  const char* rating;
  std::vector<const char*> scores;  // one round each, one character per hole
  Figures want;
};

TEST_F(ComputeTest, FiguresOfOneGolferOnOneCourse) {
  const RoundsCase cases[] = {
      {"hole 1 blank: a nine-hole round of 17 holes, total and par doubled",
       kPar72,
       "70",
       {" 55555555555555555"},
       {{"eighteen_counter", "0"},
        {"history", "170"},
        {"handicaptotal_str", "34.0"},
        {"bogey_count_str", "100.0"}}},
      {"hole 10 blank: a nine-hole round",
       kPar72,
       "70",
       {"555555555 55555555"},
       {{"eighteen_counter", "0"}, {"history", "170"}}},
      {"hole 5 blank: an 18-hole round whose par leaves hole 5 out",
       kPar72,
       "70",
       {"4444 4444444444444"},
       {{"eighteen_counter", "1"},
        {"history", "68"},
        {"handicaptotal2_str", "0.0"},
        {"par_count_str", "100.0"}}},
      {"an eagle and a triple bogey count only in the divisor of the percentages",
       kPar72,
       "70",
       {"274444444444444444"},
       {{"par_count_str", "88.9"},
        {"birdie_count_str", "0.0"},
        {"bogey_count_str", "0.0"},
        {"double_bogey_count_str", "0.0"},
        {"avg_hole_score_str", "4.1"}}},
      {"one of each result",
       "344444444444444445",
       "70",
       {"256444444444444444"},
       {{"birdie_count_str", "11.1"},
        {"par_count_str", "77.8"},
        {"bogey_count_str", "5.6"},
        {"double_bogey_count_str", "5.6"},
        {"avg_par_three_str", "2.0"},
        {"avg_par_five_str", "4.0"}}},
      {"a hole of par 6 is in strokes per hole but in no par type",
       "644444444444444444",
       "70",
       {"644444444444444444"},
       {{"avg_hole_score_str", "4.1"},
        {"avg_par_four_str", "4.0"},
        {"avg_par_five_str", "0.0"},
        {"par_count_str", "100.0"}}},
      {"rating 67: no round qualifies", kPar72, "67", {kAllFives, kAllFives, kAllFives}, {{"usga_qra", "0"}}},
      {"rating 68: two qualifying rounds give 0", kPar72, "68", {kAllFives, kAllFives}, {{"usga_qra", "0"}}},
      {"totals 95, 88, 91: the second lowest less 70",
       kPar72,
       "68",
       {"666665555555555555", "555555555555555544", "655555555555555555"},
       {{"usga_qra", "21"}}},
      {"totals 88, 88, 95: the lowest scored twice",
       kPar72,
       "68",
       {"555555555555555544", "555555555555555544", "666665555555555555"},
       {{"usga_qra", "18"}}},
      {"a second lowest under 70 gives a negative figure",
       kPar72,
       "68",
       {"333333333333333333", "333333333333333333", "333333333333333333"},
       {{"usga_qra", "-16"}}},
      {"nine-hole rounds never qualify",
       kPar72,
       "72",
       {"444444444", "444444444", "444444444"},
       {{"usga_qra", "0"}}},
      {"under par lowers the last-five handicap and adds 0 to the all-rounds one",
       kPar72,
       "70",
       {"333333333333333333", kAllFives},
       {{"handicaptotal_str", "9.0"}, {"handicaptotal2_str", "0.0"}}},
      {"the all-rounds handicap keeps its fraction",
       kPar72,
       "70",
       {"544444444444444444", kPar72},
       {{"handicaptotal_str", "0.5"}}},
      {"more than five rounds: the last five in file order",
       kPar72,
       "70",
       {"999999999999999999", kPar72, kPar72, kPar72, kPar72, kAllFives},
       {{"last5_rounds_average_str", "75.6"}, {"average_round_str", "90.0"}, {"handicaptotal2_str", "3.6"}}},
      {"a round without any score is an empty slot and an empty history entry",
       kPar72,
       "70",
       {kAllFives, "", kPar72},
       {{"round_counter", "3"},
        {"last5_rounds_average_str", "81.0"},
        {"average_round_str", "54.0"},
        {"history", "90 0 72"},
        {"eighteen_counter", "2"}}},
  };
  for (const RoundsCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string rounds;
    for (const char* s : c.scores) rounds += round_record("Ann Lee", "Lakeside", "04/03/05", s, "");
    put_file("COURSE.DAT", course_record("Lakeside", c.rating, "113", "6500", c.pars));
    put_file("ROUNDS.DA2", rounds);
    choose("Ann Lee", NO_COURSE_TEXT);
    run_statistics();
    expect_figures(c.want);
  }
}

}  // namespace

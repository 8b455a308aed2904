// The statistics computation on small data files built in each test: the worked example and the
// edge cases of every figure, the files it cannot read, and bad numbers in the records. Each case
// names the figures it is about; the randomised comparison with a model (model_compare_test.cpp)
// covers every figure of every case at once.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "golf/state/state.h"
#include "golf/stats/statistics.h"
#include "stats_fixture.h"

namespace {

// Checks the computed statistics by writing COURSE.DAT and ROUNDS.DA2 into the current directory,
// running the computation for a golfer and a course, and comparing chosen figures as text. Most
// tests are tables whose cases run one after another in the same directory, so each case has to
// replace or remove what the one before it left. The expected values are worked out by hand from
// the cards, which makes the cards, their order in the file and the course's pars belong together:
// a change to one of them changes the figures.
class ComputeTest : public StatsTest {};

// One character per hole. Against kPar72 the fives total 90, 18 over par; the front fours total 36
// on nine holes, which the computation doubles to 72 so that they compare with full rounds.
const char* kPar72 = "444444444444444444";
const char* kAllFives = "555555555555555555";
const char* kFrontFours = "444444444";  // holes 10 to 18 blank
const char* kTwoPutts = "222222222222222222";

TEST_F(ComputeTest, WorkedExampleWithoutAndWithTheCourseChosen) {
  // The figures agree with one card of eighteen fives and one of nine fours on par 4. Bogeys are
  // 18 of 27 holes, 66.7 percent; strokes per hole are 126 / 27 = 4.7; the nine holes double to
  // 72, so the average is (90 + 72) / 2 = 81.0 and the handicap (18 + 0) / 2 = 9.0. The figures
  // for a course stay 0.0 until a course is chosen.
  put_stats_worked_example();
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
  // The files are written once, before the loop: both cases read the same rounds, and only the
  // chosen course differs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    run_statistics_for("Ann Lee", c.course);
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

// Holes 1 and 10 decide the kind of round: a blank in either makes it a nine-hole round, a blank
// at hole 5 does not. With hole 1 blank, 17 fives are 85, doubled to 170; the par of the played
// holes is 68, doubled to 136; the handicap is 34. With hole 5 blank nothing is doubled, and 68
// strokes against a par of 68 give 0.
TEST_F(ComputeTest, FiguresOfOneGolferOnOneCourse) {
  // usga_qra needs three 18-hole rounds on courses rated 68 or more, and is the second lowest
  // total less 70: of 95, 88 and 91 it is 91 - 70 = 21. Equal totals count separately, so 88, 88,
  // 95 gives 18. For the last five, 162, 72 four times and 90 leave out the 162: 378 / 5 = 75.6,
  // against 540 / 6 = 90.0 over all. A round of 0 is skipped in the last-five mean, 162 / 2 =
  // 81.0, but divides the overall one, 162 / 3 = 54.0.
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
    // The rounds share one date, so file order alone tells which are the last five; the order of
    // scores in a case therefore matters.
    for (const char* s : c.scores) rounds += round_record("Ann Lee", "Lakeside", "04/03/05", s, "");
    put_file("COURSE.DAT", course_record("Lakeside", c.rating, "113", "6500", c.pars));
    put_file("ROUNDS.DA2", rounds);
    run_statistics_for("Ann Lee", NO_COURSE_TEXT);
    expect_figures(c.want);
  }
}

}  // namespace

namespace {

// The figures of a run that processed no round.
const Figures kNothingProcessed = {{"not_enough_rounds", "1"},
                                   {"round_counter", "0"},
                                   {"average_round_str", "0.0"},
                                   {"handicaptotal_str", "0.0"},
                                   {"last5_rounds_average_str", "0.0"},
                                   {"par_count_str", "0.0"},
                                   {"avg_putts_str", "0.0"},
                                   {"usga_qra", "0"},
                                   {"history", ""}};

// A round counts only if its golfer's name matches in full and its course is found in the course
// file. Hence "Ann Leex" gives nothing for "Ann Lee", and a round with an empty course name gives
// nothing even when a course record has an empty name too. Missing, empty and unreadable files end
// in the same figures as a golfer without rounds.
TEST_F(ComputeTest, FilesThatGiveNoRoundToComputeFrom) {
  const std::string course = course_record("Lakeside", "70", "113", "6500", kPar72);
  const std::string round = round_record("Ann Lee", "Lakeside", "04/03/05", kAllFives, kTwoPutts);
  struct Case {
    const char* what;
    const char* roundsFile;  // nullptr: missing; "dir": a folder in its place (cannot be read)
    std::string rounds;
    const char* courseFile;
    std::string courses;
  } const cases[] = {
      {"no files", nullptr, "", nullptr, ""},
      {"no round file", nullptr, "", "COURSE.DAT", course},
      {"an empty round file", "ROUNDS.DA2", "", "COURSE.DAT", course},
      {"no course file", "ROUNDS.DA2", round, nullptr, ""},
      {"a course file that cannot be read", "ROUNDS.DA2", round, "dir", ""},
      {"a round file that cannot be read", "dir", "", "COURSE.DAT", course},
      {"rounds only on deleted courses", "ROUNDS.DA2",
       round_record("Ann Lee", "Old Mill", "04/03/05", kAllFives, kTwoPutts), "COURSE.DAT", course},
      {"rounds only of other golfers", "ROUNDS.DA2",
       round_record("Ann Leex", "Lakeside", "04/03/05", kAllFives, kTwoPutts), "COURSE.DAT", course},
      {"a round that names no course, and an empty course file", "ROUNDS.DA2",
       round_record("Ann Lee", "", "04/03/05", kAllFives, kTwoPutts), "COURSE.DAT", ""},
      {"a round that names no course, and a course of no name", "ROUNDS.DA2",
       round_record("Ann Lee", "", "04/03/05", kAllFives, kTwoPutts), "COURSE.DAT",
       course_record("", "70", "113", "6500", kPar72)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left a folder under either name, which would stop a file from being
    // written there; remove_all clears files and folders alike and accepts a name that does not
    // exist.
    std::filesystem::remove_all("ROUNDS.DA2");
    std::filesystem::remove_all("COURSE.DAT");
    // The null test has to come first, since a std::string cannot be made from a null pointer.
    if (c.roundsFile && std::string(c.roundsFile) == "dir")
      std::filesystem::create_directory("ROUNDS.DA2");
    else if (c.roundsFile)
      put_file("ROUNDS.DA2", c.rounds);
    if (c.courseFile && std::string(c.courseFile) == "dir")
      std::filesystem::create_directory("COURSE.DAT");
    else if (c.courseFile)
      put_file("COURSE.DAT", c.courses);
    run_statistics_for("Ann Lee", "Lakeside");
    expect_figures(kNothingProcessed);
  }
}

// The two records share a name but differ in par, so the figures show which one was used. Par 72
// from the first gives 90 - 72 = 18.0 and all bogeys; par 90 from the second would give 0.0 and
// all pars.
TEST_F(ComputeTest, FirstCourseOfANameWinsAndTheFilesStayAsTheyWere) {
  const std::string courses = course_record("Lakeside", "70", "113", "6500", kPar72) +
                              course_record("Lakeside", "68", "113", "6500", "555555555555555555");
  const std::string rounds = round_record("Ann Lee", "Lakeside", "04/03/05", kAllFives, kTwoPutts);
  put_file("COURSE.DAT", courses);
  put_file("ROUNDS.DA2", rounds);
  run_statistics_for("Ann Lee", NO_COURSE_TEXT);
  expect_figures({{"handicaptotal_str", "18.0"}, {"bogey_count_str", "100.0"}});
  EXPECT_EQ(file_bytes("COURSE.DAT"), courses);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds);
  // Counts the regular files in the current directory: the two data files written above are all
  // there may be, so a leftover temporary file would fail the test as well.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u) << "the statistics wrote a file";
}

// A round of 18 equal hole fields, each `score` (up to three characters).
std::string round_of_holes(const char* score) {
  // The record starts with blank scores because the score string of round_record holds one
  // character per hole; wider values such as "12" or "-99" have to be set hole by hole.
  std::string r = round_record("Ann Lee", "Lakeside", "04/03/05", "", kTwoPutts);
  for (int h = 0; h < HOLE_COUNT; h++) set_round_score(r, h, score);
  return r;
}

// The numbers are taken as they are read, without limits. Twelves give 18 x 12 = 216, 144 over
// par. Scores of -3 give -54, which is -126 against par in the last-five handicap but 0 in the
// all-rounds one, where a round under par adds nothing. Empty pars count as 0, so 72 strokes are
// 72 over; pars of 10 make 180, and 72 - 180 = -108. The figures of 999 a hole, 17982 and 17910
// over par, must not be cut to a fixed width.
TEST_F(ComputeTest, OddNumbersInTheRecords) {
  struct Case {
    const char* what;
    const char* score;  // every hole
    const char* par;    // every hole
    const char* rating;
    // The rating cases use three rounds, the fewest that can give a usga_qra other than 0; with
    // fewer, the rating would make no difference.
    int rounds;
    Figures want;
  } const cases[] = {
      {"non-digit scores: no hole played, a nine-hole round of 0",
       "x",
       "4",
       "70",
       1,
       {{"not_enough_rounds", "0"},
        {"round_counter", "1"},
        {"eighteen_counter", "0"},
        {"average_round_str", "0.0"},
        {"shot_count", "1"},
        {"history", "0"}}},
      {"two-digit scores",
       "12",
       "4",
       "70",
       1,
       {{"average_round_str", "216.0"}, {"avg_hole_score_str", "12.0"}, {"handicaptotal_str", "144.0"}}},
      {"a blank before the digit", " 5", "4", "70", 1, {{"average_round_str", "90.0"}}},
      {"negative scores are played holes",
       "-3",
       "4",
       "70",
       1,
       {{"average_round_str", "-54.0"},
        {"avg_hole_score_str", "-3.0"},
        {"handicaptotal_str", "0.0"},
        {"handicaptotal2_str", "-126.0"}}},
      {"empty pars",
       "4",
       "",
       "70",
       1,
       {{"handicaptotal_str", "72.0"}, {"avg_par_four_str", "0.0"}, {"avg_hole_score_str", "4.0"}}},
      {"two-digit pars",
       "4",
       "10",
       "70",
       1,
       {{"handicaptotal_str", "0.0"}, {"handicaptotal2_str", "-108.0"}}},
      {"rating 999 qualifies", "5", "4", "999", 3, {{"usga_qra", "20"}}},
      {"rating 0 does not", "5", "4", "0", 3, {{"usga_qra", "0"}}},
      {"figures of five characters and more are kept whole",
       "999",
       "4",
       "70",
       1,
       {{"average_round_str", "17982.0"}, {"avg_hole_score_str", "999.0"}, {"handicaptotal_str", "17910.0"}}},
      {"negative figures of more than five characters",
       "-99",
       "4",
       "70",
       1,
       {{"average_round_str", "-1782.0"}, {"handicaptotal2_str", "-1854.0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string course = course_record("Lakeside", c.rating, "113", "6500", "");
    for (int h = 0; h < HOLE_COUNT; h++) set_course_par(course, h, c.par);
    std::string rounds;
    for (int i = 0; i < c.rounds; i++) rounds += round_of_holes(c.score);
    put_file("COURSE.DAT", course);
    put_file("ROUNDS.DA2", rounds);
    run_statistics_for("Ann Lee", NO_COURSE_TEXT);
    expect_figures(c.want);
  }
}

// The first run fills the figures and the second, for a golfer without rounds to compute from,
// must leave none of them behind. The arrays are checked as well as the texts, because an old
// total in an array could come back in a later mean or history.
TEST_F(ComputeTest, EveryRunStartsFromZero) {
  put_stats_worked_example();
  run_statistics_for("Ann Lee", "Lakeside");
  run_statistics_for("Bo Park", NO_COURSE_TEXT);
  expect_figures(kNothingProcessed);
  std::string zeros = "0";
  for (int i = 1; i < HISTORY_SIZE; i++) zeros += " 0";
  expect_figures({{"average_round_course_str", "0.0"},
                  {"last5_course_handi_str", "0.0"},
                  {"last5_course", "0 0 0 0 0"},
                  {"last95_array", zeros}});
}

TEST_F(ComputeTest, EachRunFillsTheBlockItIsGivenForTheNamesItIsGiven) {
  // A run takes its golfer and course as given, not from the selection, and changes no block but
  // its own.
  put_stats_worked_example();
  // The selection names the golfer without rounds, so a run that read it instead of its arguments
  // would give Ann Lee no rounds.
  std::strcpy(choosengolfer, "Bo Park");
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  // The blocks are left uninitialised, so the checked values must have been set by the runs
  // themselves. Both runs come before the checks, which lets the checks on ann also show that the
  // second run left the first block alone.
  statisticstype ann, bo;
  run_statistics("Ann Lee", "Lakeside", &ann);
  run_statistics("Bo Park", NO_COURSE_TEXT, &bo);
  EXPECT_EQ(ann.not_enough_rounds, 0u);
  EXPECT_EQ(ann.round_counter, 2);
  EXPECT_STREQ(ann.average_round_course_str, "81.0");
  EXPECT_STREQ(ann.current_course_handicap_str, "9.0");
  EXPECT_EQ(bo.not_enough_rounds, 1u);
  EXPECT_EQ(bo.round_counter, 0);
}

TEST_F(ComputeTest, HistoryKeepsTheLatest95Rounds) {
  std::string rounds;
  // Even rounds are on Pine Hill and odd ones on Lakeside. The total is 17 x 3 = 51 plus 9 + i %
  // 40 on the last hole: 60 for i = 0, 99 for i = 39, and 60 again for i = 40. Neighbouring rounds
  // thus differ, and a history shifted by one round would show.
  for (int i = 0; i < 97; i++) {
    std::string r = round_record("Ann Lee", i % 2 ? "Lakeside" : "Pine Hill", "04/03/05", "", "");
    // Totals 60 + i % 40, as eighteen holes of 3 and the rest on the last hole.
    for (int h = 0; h < HOLE_COUNT - 1; h++) set_round_score(r, h, "3");
    set_round_score(r, HOLE_COUNT - 1, std::to_string(9 + i % 40).c_str());
    rounds += r;
  }
  put_file("ROUNDS.DA2", rounds);
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", kPar72) +
                             course_record("Pine Hill", "70", "113", "6500", kPar72));
  // Builds the expected history from the same formula as the cards, for the rounds from, from +
  // step and so on, up to but not including to.
  auto totals = [](int from, int to, int step) {
    std::string s;
    for (int i = from; i < to; i += step) s += (s.empty() ? "" : " ") + std::to_string(60 + i % 40);
    return s;
  };
  // The limit of 95 applies after the choice of course. Over both courses rounds 0 and 1 fall out,
  // leaving 2 to 96. Lakeside has only 48 rounds, 1 to 95 by twos, so its history still begins
  // with round 1, which a limit applied to the whole file first would have lost.
  struct Case {
    const char* course;
    std::string history;
  } const cases[] = {
      {NO_COURSE_TEXT, totals(2, 97, 1)},  // rounds 3 to 97: the first two dropped
      {"Lakeside", totals(1, 97, 2)},      // only the rounds there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    run_statistics_for("Ann Lee", c.course);
    expect_figures({{"history", c.history}});
  }
}

}  // namespace

namespace {

// The sizes pass the limits of 16-bit counters: 1,900 rounds of 18 holes are 34,200, above the
// signed limit of 32,767, and 65,536 rounds would wrap an unsigned counter to exactly 0, which
// would look like a golfer with no rounds. Since every card in a case is the same, the means must
// equal those of a single card: 18 over par, or 36 doubled to 72 for the nine-hole rounds.
TEST_F(ComputeTest, LongHistoriesKeepEveryCountWhole) {
  // Past 32,767 holes, rounds or strokes over par, and at 65,536 rounds, every count and the
  // running total go on: the means stay those of a few rounds of the same card, and there are
  // rounds to compute from.
  struct Case {
    const char* name;
    int rounds;
    const char* scores;
    Figures want;
  } const cases[] = {
      {"1,900 rounds of 90: 34,200 holes, 34,200 strokes over par",
       1900,
       kAllFives,
       {{"round_counter", "1900"},
        {"eighteen_counter", "1900"},
        {"average_round_str", "90.0"},
        {"avg_hole_score_str", "5.0"},
        {"avg_par_four_str", "5.0"},
        {"handicaptotal_str", "18.0"},
        {"bogey_count_str", "100.0"},
        {"usga_qra", "20"},
        {"not_enough_rounds", "0"}}},
      {"40,000 nine-hole rounds of fours",
       40000,
       kFrontFours,
       {{"round_counter", "40000"},
        {"eighteen_counter", "0"},
        {"average_round_str", "72.0"},
        {"avg_hole_score_str", "4.0"},
        {"handicaptotal_str", "0.0"},
        {"par_count_str", "100.0"}}},
      {"65,536 rounds",
       65536,
       kAllFives,
       {{"round_counter", "65536"},
        {"eighteen_counter", "65536"},
        {"handicaptotal_str", "18.0"},
        {"avg_hole_score_str", "5.0"},
        {"not_enough_rounds", "0"}}},
  };
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", kPar72));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string round = round_record("Ann Lee", "Lakeside", "04/03/05", c.scores, "");
    std::string rounds;
    // Reserving the full size first avoids copying the growing text again and again while up to
    // 65,536 records are added.
    rounds.reserve(round.size() * c.rounds);
    for (int i = 0; i < c.rounds; i++) rounds += round;
    put_file("ROUNDS.DA2", rounds);
    run_statistics_for("Ann Lee", NO_COURSE_TEXT);
    expect_figures(c.want);
  }
}

}  // namespace

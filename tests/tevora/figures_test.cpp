// tevora stats and tevora index, run as a user runs them. stats prints the score keeper's own
// figures with the figures dialog's labels; index is checked against published worked examples.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tevora_fixture.h"

namespace {

// The golfers of the figures' data: Ann Lee has rounds, Bo Park none.
class StatsTest : public TevoraTest {
 protected:
  void SetUp() override {
    TevoraTest::SetUp();
    put_file("GOLFER.DAT", golfer_record("Ann Lee") + golfer_record("Bo Park"));
  }
};
class IndexTest : public StatsTest {};

const char* kPar72 = "444444444444444444";

TEST_F(StatsTest, TheWorkedExampleWithAndWithoutACourse) {
  put_stats_worked_example();
  struct Case {
    std::vector<std::string> args;
    const char* course_rows;
  } cases[] = {
      {{"stats", "Ann Lee"},
       "Course Handicap = 0.0\nCourse Last 5 Handicap = 0.0\nCourse Average Score = 0.0\n"
       "Course Last 5 Average Score = 0.0\n"},
      {{"stats", "Ann Lee", "Lakeside"},
       "Course Handicap = 9.0\nCourse Last 5 Handicap = 9.0\nCourse Average Score = 81.0\n"
       "Course Last 5 Average Score = 81.0\n"},
  };
  for (const Case& c : cases) {
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, std::string("Average Score = 81.0\nLast 5 Average Score = 81.0\n") + c.course_rows +
                           "All Rounds Handicap = 9.0\nLast 5 Handicap = 9.0\nUSGA (QRA) Handicap = 0\n"
                           "18 Hole Rounds = 1\nAll Rounds Birdie % = 0.0\nAll Rounds Par % = 33.3\n"
                           "All Rounds Bogey % = 66.7\nAll Rounds Double Bogey % = 0.0\n"
                           "Average Strokes Per Hole = 4.7\nAverage Strokes Par 3's = 0.0\n"
                           "Average Strokes Par 4's = 4.7\nAverage Strokes Par 5's = 0.0\n"
                           "Average Putts Per Hole = 2.0\nRounds Played = 2\n");
  }
}

// --json: every figure the dialog shows, as a number under its documented key; the course
// figures are null without a course, and a count is a whole number.
TEST_F(StatsTest, JsonGivesTheFiguresAsNumbersUnderTheirKeys) {
  put_stats_worked_example();
  const nlohmann::json without_course = nlohmann::json::parse(R"({
    "golfer": "Ann Lee", "course": null,
    "figures": {"average_score": 81.0, "last5_average_score": 81.0, "course_handicap": null,
      "course_last5_handicap": null, "course_average_score": null, "course_last5_average_score": null,
      "all_rounds_handicap": 9.0, "last5_handicap": 9.0, "usga_qra_handicap": 0,
      "eighteen_hole_rounds": 1, "birdie_percent": 0.0, "par_percent": 33.3, "bogey_percent": 66.7,
      "double_bogey_percent": 0.0, "average_strokes_per_hole": 4.7, "average_strokes_par3": 0.0,
      "average_strokes_par4": 4.7, "average_strokes_par5": 0.0, "average_putts_per_hole": 2.0,
      "rounds_played": 2}})");
  nlohmann::json with_course = without_course;
  with_course["course"] = "Lakeside";
  for (const char* key : {"course_handicap", "course_last5_handicap"}) with_course["figures"][key] = 9.0;
  for (const char* key : {"course_average_score", "course_last5_average_score"})
    with_course["figures"][key] = 81.0;
  struct Case {
    std::vector<std::string> args;
    const nlohmann::json& expected;
  } cases[] = {
      {{"stats", "Ann Lee", "--json"}, without_course},
      {{"stats", "Ann Lee", "Lakeside", "--json"}, with_course},
  };
  for (const Case& c : cases) {
    Outcome run = tevora(c.args);
    ASSERT_EQ(run.code, 0) << run.err;
    nlohmann::json out = nlohmann::json::parse(run.out);
    EXPECT_EQ(out, c.expected) << out.dump(2);
    // In the dialog's order, the counts written as whole numbers.
    EXPECT_EQ(nlohmann::ordered_json::parse(run.out)["figures"].begin().key(), "average_score");
    EXPECT_NE(run.out.find("\"rounds_played\": 2\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"average_score\": 81.0,"), std::string::npos) << run.out;
  }
}

TEST_F(StatsTest, NotEnoughRoundsAndBadNames) {
  put_stats_worked_example();
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* out;
    const char* err;
  } cases[] = {
      {{"stats", "Bo Park"}, 1, "Not enough rounds to compute\n", ""},
      {{"-C", "no/such/folder", "stats", "Ann Lee"}, 2, "", "no/such/folder"},
      {{"stats", std::string(35, 'a')}, 1, "", "too long (at most 34 characters)"},
      {{"stats", "Ann Lee", std::string(40, 'c')}, 1, "", "too long (at most 39 characters)"},
      {{"stats", "\xE2\x82\xAC"}, 1, "", "cannot hold"},
      {{"stats"}, 2, "", "golfer is required"},
      // A name the folder does not hold, rather than figures of nothing; a slip is offered its name.
      {{"stats", "Ann Le"},
       1,
       "",
       "tevora: golfer \"Ann Le\": not in GOLFER.DAT; did you mean \"Ann Lee\"?\n"},
      {{"stats", "Ann Lee", "No Course"}, 1, "", "tevora: course \"No Course\": not in COURSE.DAT\n"},
      {{"stats", "ann lee", "Lakeside"}, 1, "", "tevora: golfer \"ann lee\": not in GOLFER.DAT"},
      {{"index", "Zed Quill"}, 1, "", "tevora: golfer \"Zed Quill\": not in GOLFER.DAT\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  Outcome json = tevora({"stats", "Bo Park", "--json"});
  EXPECT_EQ(json.code, 1);
  EXPECT_EQ(nlohmann::json::parse(json.out), nlohmann::json::parse(R"({"golfer": "Bo Park", "course": null,
                                      "message": "Not enough rounds to compute", "figures": null})"));
}

// The scores of an 18-hole card on par-4 holes that is `extra` strokes over par, spread so that
// no hole is more than two over (no hole-score cap applies).
std::string card_over(int extra) {
  std::string scores;
  for (int hole = 0; hole < 18; hole++) scores += (char)('4' + extra / 18 + (hole < extra % 18 ? 1 : 0));
  return scores;
}

// Every line of an index output says that the index is unofficial.
void expect_unofficial_lines(const std::string& out) {
  std::stringstream lines(out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    EXPECT_NE(line.find("unofficial"), std::string::npos) << line;
    count++;
  }
  EXPECT_GT(count, 0);
}

TEST_F(IndexTest, ScoreDifferentialOfAPublishedExample) {
  // Pecan Grove WGA, "World Handicap System 2020: Score Differential Calculation"
  // (https://www.pecangrovewga.com/copy-of-whs2-1): 113 / 125 x (94 - 73.0 - 0) = 19.0. Three such
  // scores: the lowest, less 2.0 (Rules of Handicapping, Rule 5.2a, the table for fewer than 20
  // scores; https://www.randa.org/roh/the-rules-of-handicapping/rule-5) gives 17.0.
  put_file("COURSE.DAT", course_record("Pecan Grove", "73", "125", "6400", kPar72));
  std::string round = round_record("Ann Lee", "Pecan Grove", "24/05/01", "666655555555555555", "");
  put_file("ROUNDS.DA2", round + round + round);
  Outcome run = tevora({"index", "Ann Lee", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  nlohmann::json out = nlohmann::json::parse(run.out);
  EXPECT_EQ(out["unofficial"], true);
  EXPECT_EQ(out["differentials"][0]["adjusted_gross"], 94);
  EXPECT_EQ(out["differentials"][0]["differential"], 19.0);
  EXPECT_EQ(out["index"], 17.0);
  Outcome text = tevora({"index", "Ann Lee"});
  EXPECT_EQ(text.out.substr(0, 20), "Handicap index 17.0 ");
  expect_unofficial_lines(text.out);
}

TEST_F(IndexTest, NetDoubleBogeyOfPublishedExamples) {
  // The Mongolian Golf League's handicap page (https://mongoliangolfleague.com/handicap/): a par 5
  // where the player receives one stroke is capped at par + 2 + 1 = 8, so a 9 counts as 8; a
  // player without an index has every hole capped at par + 5, so a 9 on a par 3 counts as 8.
  struct Case {
    const char* what;
    const char* pars;
    const char* rating;
    std::vector<const char*> cards;  // the last one is the card looked at
    int adjusted_gross;
  } cases[] = {
      // Three cards of 83 (differential 10.0) give the index 8.0, course handicap 8: every hole
      // receives one stroke (the courses store no stroke index).
      {"par 5, one stroke received",
       "544444444444444444",
       "73",
       {"655555555544444444", "655555555544444444", "655555555544444444", "944444444444444444"},
       76},
      {"par 3, no index yet", "344444444444444444", "71", {"944444444444444444"}, 76},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("COURSE.DAT", course_record("Links", c.rating, "113", "6400", c.pars));
    std::string rounds;
    // The last card is played the day after the others: the index of a day is the one after the
    // days before it.
    for (std::size_t i = 0; i < c.cards.size(); i++)
      rounds +=
          round_record("Ann Lee", "Links", i + 1 < c.cards.size() ? "24/05/01" : "24/05/02", c.cards[i], "");
    put_file("ROUNDS.DA2", rounds);
    Outcome run = tevora({"index", "Ann Lee", "--json"});
    nlohmann::json out = nlohmann::json::parse(run.out);
    EXPECT_EQ(out["differentials"].back()["adjusted_gross"], c.adjusted_gross);
  }
}

TEST_F(IndexTest, TheTableForFewerThanTwentyScoresAndTheLowestEightOfTwenty) {
  // Rule 5.2a and 5.2b of the Rules of Handicapping (USGA,
  // https://www.usga.org/handicapping/roh/Content/rules/5%202b%20For%2020%20Scores.htm): round i
  // has the differential 10 + i on a course rated 72 with slope 113.
  struct Case {
    int scores;
    const char* index;  // "" for none
  } cases[] = {{2, ""},      {3, "9.0"},   {4, "10.0"},  {5, "11.0"},  {6, "10.5"},  {7, "11.5"},
               {8, "11.5"},  {9, "12.0"},  {11, "12.0"}, {12, "12.5"}, {14, "12.5"}, {15, "13.0"},
               {16, "13.0"}, {17, "13.5"}, {18, "13.5"}, {19, "14.0"}, {20, "14.5"}, {25, "19.5"}};
  put_file("COURSE.DAT", course_record("Even", "72", "113", "6400", kPar72));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scores);
    std::string rounds;
    for (int i = 1; i <= c.scores; i++)
      rounds += round_record("Ann Lee", "Even", "24/05/01", card_over(10 + i).c_str(), "");
    put_file("ROUNDS.DA2", rounds);
    Outcome run = tevora({"index", "Ann Lee"});
    expect_unofficial_lines(run.out);
    if (*c.index == 0) {
      EXPECT_EQ(run.code, 1);
      EXPECT_EQ(run.out.find("No handicap index (unofficial estimate)"), 0u) << run.out;
    } else {
      EXPECT_EQ(run.code, 0);
      EXPECT_EQ(run.out.find(std::string("Handicap index ") + c.index + " "), 0u) << run.out;
    }
  }
}

TEST_F(IndexTest, CardsLeftOutAndHolesNotPlayed) {
  // A round's course is the first record of its name, as the statistics take it: the second
  // "Even" (unrated) changes nothing; a round that names no course has none, even beside a
  // course of no name.
  put_file("COURSE.DAT", course_record("Even", "72", "113", "6400", kPar72) +
                             course_record("Unrated", "", "113", "6400", kPar72) +
                             course_record("Flat", "72", "50", "6400", kPar72) +
                             course_record("Even", "", "113", "6400", kPar72) +
                             course_record("", "72", "113", "6400", kPar72));
  struct Case {
    const char* what;
    const char* course;
    const char* scores;
    int adjusted_gross;  // -1: left out
  } cases[] = {
      {"a hole not played counts as net par", "Even", "55555555555555555 ", 89},
      {"a nine-hole card", "Even", "555555555", -1},
      {"the back nine only", "Even", "         555555555", -1},
      {"thirteen holes scored", "Even", "5555555555555", -1},
      {"fourteen holes scored", "Even", "55555555555555", 86},
      {"a course not stored", "Gone", kPar72, -1},
      {"no course named", "", kPar72, -1},
      {"a course without rating", "Unrated", kPar72, -1},
      {"a slope out of range", "Flat", kPar72, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("ROUNDS.DA2", round_record("Ann Lee", c.course, "24/05/01", c.scores, ""));
    nlohmann::json out = nlohmann::json::parse(tevora({"index", "Ann Lee", "--json"}).out);
    if (c.adjusted_gross < 0) {
      EXPECT_EQ(out["differentials"].size(), 0u);
      EXPECT_EQ(out["rounds_left_out"], 1);
    } else {
      EXPECT_EQ(out["differentials"][0]["adjusted_gross"], c.adjusted_gross);
    }
  }
}

// Histories whose index is worked out by hand from the Rules of Handicapping (2024), each named
// for the rule it shows, on the course "Even" (par 72, all par 4) as COURSE.DAT and the details
// give it. A run is `count` cards of the same scores on following days.
TEST_F(IndexTest, TheRulesOnHandWorkedHistories) {
  struct Run {
    const char* first_day;  // YY/MM/DD, with room in its month for the run
    int count;
    std::string scores;
  };
  struct Case {
    const char* rule;
    const char* rating;
    const char* slope;
    std::vector<std::string> details;  // tevora course set's options
    std::vector<Run> runs;             // in the order the cards were entered
    // The last round of the history (in date order), and the index after it.
    int adjusted_gross;
    double differential;
    bool estimate;
    const char* applied;
    double index;
  } cases[] = {
      // Three cards of 82 give the index 10.0 - 2.0 = 8.0: course handicap 8. Hole 1 has stroke
      // index 18 and receives no stroke: its 9 counts as par + 2 = 6, so 77 gives 74.
      {"the stroke index caps a hole at net double bogey",
       "72",
       "113",
       {"--stroke-index", "18,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"},
       {{"24/05/01", 3, card_over(10)}, {"24/05/04", 1, "944444444444444444"}},
       74,
       2.0,
       false,
       "",
       1.0},
      // Without a stroke index every hole receives the one stroke of the holes that receive the
      // most: the 9 counts as 7, and as 6 on a hole without it, so the score is an estimate.
      {"without a stroke index the strokes are spread evenly",
       "72",
       "113",
       {},
       {{"24/05/01", 3, card_over(10)}, {"24/05/04", 1, "944444444444444444"}},
       75,
       3.0,
       true,
       "",
       2.0},
      // 113 / 155 x (90 - 74.3) = 11.4 (74 would give 11.7); 11.4 - 2.0 = 9.4.
      {"a decimal rating",
       "74",
       "155",
       {"--rating", "74.3"},
       {{"24/05/01", 3, "555555555555555555"}},
       90,
       11.4,
       false,
       "",
       9.4},
      // The card of May 4th, entered first, is played with the index of the three days before it;
      // a card of February 30th is left out.
      {"cards typed in out of date order",
       "72",
       "113",
       {},
       {{"24/05/04", 1, "944444444444444444"}, {"24/05/01", 3, card_over(10)}, {"24/02/30", 1, kPar72}},
       75,
       3.0,
       true,
       "",
       2.0},
      // Twenty cards of par in 2022 leave the index 0.0, in effect when the 365 days before 2024's
      // cards begin: the Low Handicap Index. The 15th card of 82 makes the lowest 8 of 20 five of
      // 0.0 and three of 10.0: 3.75, 3.8; 0.8 above 3.0 is halved: 3.4.
      {"a soft cap",
       "72",
       "113",
       {},
       {{"22/01/01", 20, kPar72}, {"24/03/01", 15, card_over(10)}},
       82,
       10.0,
       false,
       "soft cap",
       3.4},
      // The 18th: two of 0.0 and six of 10.0, 7.5; 3.0 + 4.5 / 2 = 5.3 is more than 5.0 above.
      {"a hard cap",
       "72",
       "113",
       {},
       {{"22/01/01", 20, kPar72}, {"24/03/01", 18, card_over(10)}},
       82,
       10.0,
       false,
       "hard cap",
       5.0},
      // Twenty cards of 82 give the index 10.0; a 74 is 8.0 below it: 1.0 off the last 20, so the
      // lowest 8 are 1.0 and seven of 9.0: 8.0.
      {"an exceptional score takes 1.0",
       "72",
       "113",
       {},
       {{"24/01/01", 20, card_over(10)}, {"24/01/21", 1, card_over(2)}},
       74,
       2.0,
       false,
       "exceptional score -1.0",
       8.0},
      // A 72 is 10.0 below: 2.0 off: -2.0 and seven of 8.0, 6.75, 6.8.
      {"an exceptional score takes 2.0",
       "72",
       "113",
       {},
       {{"24/01/01", 20, card_over(10)}, {"24/01/21", 1, kPar72}},
       72,
       0.0,
       false,
       "exceptional score -2.0",
       6.8},
      // Three cards of par: the index +2.0, course handicap +2, given back on the holes of stroke
      // index 17 and 18: the 9 on hole 18 counts as par + 2 - 1 = 5, the 9 on hole 1 as 6.
      {"a plus handicap gives strokes back",
       "72",
       "113",
       {"--stroke-index", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"},
       {{"24/05/01", 3, kPar72}, {"24/05/04", 1, "944444444444444449"}},
       75,
       3.0,
       false,
       "",
       -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    std::remove("course-details.json");
    put_file("COURSE.DAT", course_record("Even", c.rating, c.slope, "6400", kPar72));
    if (!c.details.empty()) {
      std::vector<std::string> set = {"course", "set", "Even"};
      set.insert(set.end(), c.details.begin(), c.details.end());
      ASSERT_EQ(tevora(set).code, 0);
    }
    std::string rounds;
    for (const Run& run : c.runs)
      for (int i = 0; i < run.count; i++) {
        std::string day = run.first_day;
        int dd = std::stoi(day.substr(6)) + i;
        day.replace(6, 2, std::string(1, (char)('0' + dd / 10)) + (char)('0' + dd % 10));
        rounds += round_record("Ann Lee", "Even", day.c_str(), run.scores.c_str(), "");
      }
    put_file("ROUNDS.DA2", rounds);
    nlohmann::json history = nlohmann::json::parse(tevora({"index", "Ann Lee", "--history", "--json"}).out);
    const nlohmann::json& last = history["history"].back();
    EXPECT_EQ(last["adjusted_gross"], c.adjusted_gross);
    EXPECT_EQ(last["differential"], c.differential);
    EXPECT_EQ(last["estimate"], c.estimate);
    EXPECT_EQ(last["applied"], c.applied);
    EXPECT_EQ(last["index"], c.index);
    nlohmann::json now = nlohmann::json::parse(tevora({"index", "Ann Lee", "--json"}).out);
    EXPECT_EQ(now["index"], c.index);
  }
}

// The history in text, whole: in date order, the estimate marked, the card without a real day
// counted.
TEST_F(IndexTest, HistoryInDateOrderAsText) {
  put_file("COURSE.DAT", course_record("Even", "72", "113", "6400", kPar72));
  put_file("ROUNDS.DA2", round_record("Ann Lee", "Even", "24/05/04", "944444444444444444", "") +
                             round_record("Ann Lee", "Even", "24/05/01", card_over(10).c_str(), "") +
                             round_record("Ann Lee", "Even", "24/05/02", card_over(10).c_str(), "") +
                             round_record("Ann Lee", "Even", "24/05/03", card_over(10).c_str(), "") +
                             round_record("Ann Lee", "Even", "24/02/30", kPar72, ""));
  Outcome run = tevora({"index", "Ann Lee", "--history"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "Handicap index of Ann Lee after each round, in date order (unofficial estimate)\n"
            "Date        Course                Adjusted   Diff.  Index  Applied\n"
            "2024-05-01  Even                        82   10.0       -\n"
            "2024-05-02  Even                        82   10.0       -\n"
            "2024-05-03  Even                        82   10.0     8.0\n"
            "2024-05-04  Even                        75    3.0*    2.0\n"
            "* estimate: the course has no stroke index, and spreading the strokes evenly changed the score\n"
            "unofficial: left out: 0 rounds that gave no differential, 1 round without a real date\n");
}

TEST_F(IndexTest, HelpSaysTheDecisions) {
  Outcome run = tevora({"index", "--help"});
  EXPECT_EQ(run.code, 0);
  for (const char* decision : {"unofficial", "stroke index", "nine-hole cards", "net double bogey", "par + 5",
                               "estimate", "order of the dates played", "Exceptional score reduction",
                               "Soft and hard cap", "Low Handicap Index", "playing conditions"})
    EXPECT_NE(run.out.find(decision), std::string::npos) << decision;
}

}  // namespace

// tevora stats and tevora index, run as a user runs them. stats prints the score keeper's own
// figures with the figures dialog's labels; index is checked against published worked examples.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tevora_fixture.h"

namespace {

class StatsTest : public TevoraTest {};
class IndexTest : public TevoraTest {};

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

TEST_F(StatsTest, JsonHasTheLabelsAndTheShownValues) {
  put_stats_worked_example();
  Outcome run = tevora({"stats", "Ann Lee", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  nlohmann::json out = nlohmann::json::parse(run.out);
  EXPECT_EQ(out["golfer"], "Ann Lee");
  EXPECT_TRUE(out["course"].is_null());
  ASSERT_EQ(out["figures"].size(), 20u);
  EXPECT_EQ(out["figures"][2]["label"], "Course Handicap = ");
  EXPECT_EQ(out["figures"][8]["value"], "0");
  EXPECT_EQ(out["figures"][19]["name"], "round_counter");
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
  EXPECT_EQ(nlohmann::json::parse(json.out)["message"], "Not enough rounds to compute");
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
    for (const char* card : c.cards) rounds += round_record("Ann Lee", "Links", "24/05/01", card, "");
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

TEST_F(IndexTest, HelpSaysTheDecisions) {
  Outcome run = tevora({"index", "--help"});
  EXPECT_EQ(run.code, 0);
  for (const char* decision :
       {"unofficial", "stroke index", "Nine-hole cards", "net double bogey", "par + 5"})
    EXPECT_NE(run.out.find(decision), std::string::npos) << decision;
}

}  // namespace

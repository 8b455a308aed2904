// tevora insights, run as a user runs it: the figures of small hand-made cards, each worked out by
// hand; the nine-hole cards kept apart; holes without scores or putts; the filters and their
// order; the refusals, which leave every file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "tevora_fixture.h"

namespace {

class InsightsTest : public TevoraTest {};

using Json = nlohmann::json;

// Each nine: 4 3 4 5 4 3 4 5 4, par 36; par 3s are holes 2, 6, 11, 15, par 5s 4, 8, 13, 17.
const char* kLinksPars = "434543454434543454";
const char* kTwoPutts = "222222222222222222";

void put_links(const std::string& rounds) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee") + golfer_record("Bo Park"));
  put_file("COURSE.DAT", course_record("Links", "72", "113", "6500", kLinksPars) +
                             course_record("Dunes", "70", "113", "6100", "444444444444444444"));
  put_file("ROUNDS.DA2", rounds);
}

std::string ann(const char* scores, const char* putts, const char* date = "24/05/01",
                const char* course = "Links") {
  return round_record("Ann Lee", course, date, scores, putts);
}

// The insights JSON of Ann Lee with `args` after her name; fails the test unless it ran clean.
Json insights_of(const std::vector<std::string>& args = {}) {
  std::vector<std::string> all = {"insights", "Ann Lee", "--json"};
  all.insert(all.end(), args.begin(), args.end());
  Outcome run = tevora(all);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.code == 0 ? Json::parse(run.out) : Json();
}

// A figure and the value worked out by hand (null for none).
struct Figure {
  const char* key;
  Json value;
};

void expect_figures(const Json& out, const std::vector<Figure>& figures) {
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.key);
    ASSERT_TRUE(out.contains(f.key));
    if (f.value.is_number_float())
      EXPECT_NEAR(out[f.key].get<double>(), f.value.get<double>(), 1e-9) << out[f.key];
    else
      EXPECT_EQ(out[f.key], f.value);
  }
}

Json mix(int eagles, int birdies, int pars, int bogeys, int doubles, int worse) {
  return {{"eagle_or_better", eagles}, {"birdie", birdies},       {"par", pars},
          {"bogey", bogeys},           {"double_bogey", doubles}, {"triple_or_worse", worse}};
}

TEST_F(InsightsTest, FiguresOfHandMadeCards) {
  const Json none;
  struct Case {
    const char* what;
    std::string rounds;
    std::vector<Figure> figures;
  } cases[] = {
      {"an all-par card with two putts a hole",
       ann(kLinksPars, kTwoPutts),
       {{"rounds", 1},
        {"nine_hole_rounds", 0},
        {"average_total", 72.0},
        {"average_front", 36.0},
        {"average_back", 36.0},
        {"par3_average", 3.0},
        {"par4_average", 4.0},
        {"par5_average", 5.0},
        {"total_stddev", 0.0},
        {"mix", mix(0, 0, 18, 0, 0, 0)},
        {"putts_per_round", 36.0},
        {"putts_per_hole", 2.0},
        {"one_putt_percent", 0.0},
        {"three_putt_percent", 0.0},
        {"gir_percent", 100.0},
        {"putts_per_gir", 2.0},
        {"scrambling_percent", none},   // no green missed
        {"bounce_back_percent", none},  // no hole over par
        {"stableford_gross_average", 36.0}}},
      // Hole 1 (par 4) a birdie in one putt, hole 2 (par 3) a bogey, hole 3 (par 4) a double bogey
      // with three putts, hole 4 (par 5) a birdie right after it, the rest pars in two putts.
      {"a birdie, a double bogey after a bogey, a three-putt",
       ann("346443454434543454", "123222222222222222"),
       {{"average_total", 73.0},
        {"average_front", 37.0},
        {"average_back", 36.0},
        {"par3_average", 13.0 / 4},   // 4 3 3 3
        {"par4_average", 41.0 / 10},  // 3 6 4 4 4 and five 4s
        {"par5_average", 19.0 / 4},   // 4 5 5 5
        {"mix", mix(0, 2, 14, 1, 1, 0)},
        {"putts_per_round", 36.0},
        {"one_putt_percent", 100.0 / 18},
        {"three_putt_percent", 100.0 / 18},
        {"gir_percent", 100.0 * 16 / 18},  // holes 2 and 3 missed
        {"putts_per_gir", 31.0 / 16},
        {"scrambling_percent", 0.0},           // both missed greens over par
        {"bounce_back_percent", 50.0},         // after hole 2 no, after hole 3 yes
        {"stableford_gross_average", 35.0}}},  // 3 1 0 3 and 14 x 2
      {"two cards: the spread of their totals",
       ann(kLinksPars, kTwoPutts) + ann("545654565434543454", kTwoPutts),  // 72 and 81
       {{"rounds", 2},
        {"average_total", 76.5},
        {"total_stddev", 4.5},
        {"average_front", 40.5},
        {"mix", mix(0, 0, 27, 9, 0, 0)},
        {"scrambling_percent", 0.0},
        {"bounce_back_percent", 0.0},  // eight bogeys followed by a bogey, the ninth by par
        {"stableford_gross_average", 31.5}}},
      {"a nine-hole card kept apart",
       ann(kLinksPars, kTwoPutts) + ann("545654565", "222222222"),
       {{"rounds", 1},
        {"nine_hole_rounds", 1},
        {"average_total", 72.0},
        {"average_front", 36.0},
        {"total_stddev", 0.0},
        {"nine_hole_average", 45.0},
        {"putts_per_round", 36.0},
        {"stableford_gross_average", 36.0},
        {"par3_average", 20.0 / 6},  // the holes of every card count: four 3s and two 4s
        {"mix", mix(0, 0, 18, 9, 0, 0)},
        {"gir_percent", 100.0 * 18 / 27},
        {"putts_per_hole", 2.0}}},
      {"a back nine alone",
       ann("         434543454", "         222222222"),
       {{"rounds", 0}, {"nine_hole_rounds", 1}, {"nine_hole_average", 36.0}, {"average_back", none}}},
      {"a hole without a score counts for nothing",
       ann("43454345443454345 ", kTwoPutts),
       {{"rounds", 1},
        {"average_total", none},
        {"average_front", 36.0},
        {"average_back", none},
        {"total_stddev", none},
        {"putts_per_round", none},
        {"putts_per_hole", 2.0},
        {"mix", mix(0, 0, 17, 0, 0, 0)},
        {"stableford_gross_average", 34.0}}},
      {"a hole with a score and no putts counts for scoring only",
       ann(kLinksPars, "22222222222222222 "),
       {{"average_total", 72.0},
        {"putts_per_round", none},
        {"putts_per_hole", 2.0},
        {"gir_percent", 100.0},
        {"mix", mix(0, 0, 18, 0, 0, 0)}}},
      {"a chip-in is no putt",
       ann("334543454434543454", "022222222222222222"),
       {{"putts_per_round", 34.0},
        {"one_putt_percent", 0.0},
        {"gir_percent", 100.0 * 17 / 18},  // 3 - 0 > 4 - 2
        {"scrambling_percent", 100.0}}},
      {"an eagle, a hole in one, a triple bogey",
       ann("214843454434543454", kTwoPutts),
       {{"mix", mix(2, 0, 15, 0, 0, 1)}, {"stableford_gross_average", 38.0}}},  // 4 4 2 0 and 14 x 2
      {"a course COURSE.DAT does not hold",
       ann(kLinksPars, kTwoPutts, "24/05/01", "Gone"),
       {{"rounds", 1},
        {"rounds_without_course", 1},
        {"average_total", 72.0},
        {"putts_per_round", 36.0},
        {"par3_average", none},
        {"mix", mix(0, 0, 0, 0, 0, 0)},
        {"gir_percent", none},
        {"stableford_gross_average", none}}},
      {"another golfer's rounds",
       round_record("Bo Park", "Links", "24/05/01", kLinksPars, kTwoPutts),
       {{"rounds", 0}, {"average_total", none}, {"putts_per_hole", none}, {"one_putt_percent", none}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_links(c.rounds);
    expect_figures(insights_of(), c.figures);
  }
}

TEST_F(InsightsTest, AGolferWithoutRoundsHasNothingToCount) {
  put_links("");
  Outcome run = tevora({"insights", "Ann Lee"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "Insights of Ann Lee\n"
            "Rounds: 0 of 18 holes, 0 of nine holes\n"
            "Scoring\n"
            "  Average 18-hole total                      -\n"
            "  Average front nine                         -\n"
            "  Average back nine                          -\n"
            "  Average nine-hole total                    -\n"
            "  Average on par 3s (against par)            -\n"
            "  Average on par 4s (against par)            -\n"
            "  Average on par 5s (against par)            -\n"
            "  Standard deviation of 18-hole totals       -\n"
            "Score mix (0 holes)\n"
            "  Eagle or better                            0 (-)\n"
            "  Birdie                                     0 (-)\n"
            "  Par                                        0 (-)\n"
            "  Bogey                                      0 (-)\n"
            "  Double bogey                               0 (-)\n"
            "  Triple bogey or worse                      0 (-)\n"
            "Putting\n"
            "  Putts per round                            -\n"
            "  Putts per hole                             -\n"
            "  One-putts                                  -\n"
            "  Three-putts or more                        -\n"
            "Greens (derived from putts: score - putts <= par - 2) and recoveries\n"
            "  Greens in regulation (derived)             -\n"
            "  Putts per green in regulation (derived)    -\n"
            "  Scrambling (derived)                       -\n"
            "  Bounce-back                                -\n"
            "Stableford points per round\n"
            "  Gross                                      -\n"
            "  Net                                        -\n");
  Json out = insights_of();
  for (const char* key :
       {"average_total", "average_front", "average_back", "par3_average", "total_stddev", "putts_per_round",
        "putts_per_hole", "one_putt_percent", "three_putt_percent", "gir_percent", "putts_per_gir",
        "scrambling_percent", "bounce_back_percent", "stableford_gross_average", "stableford_net_average"})
    EXPECT_TRUE(out[key].is_null()) << key;
  EXPECT_EQ(out["rounds"], 0);
}

TEST_F(InsightsTest, TheFiguresAsText) {
  put_links(ann("346443454434543454", "123222222222222222") + ann("545654565", "222222222"));
  Outcome run = tevora({"insights", "Ann Lee", "--course", "Links"});
  EXPECT_EQ(run.code, 0);
  // Rounded for a person: 31/6 on par 5s, 2 of 27 holes birdies, 16 of 27 greens.
  for (const char* shown :
       {"Rounds: 1 of 18 holes, 1 of nine holes\n", "  Average 18-hole total                      73.00\n",
        "  Average nine-hole total                    45.00\n",
        "  Average on par 5s (against par)            5.17 (+0.17)\n",
        "  Birdie                                     2 (7.4 %)\n",
        "  Greens in regulation (derived)             59.3 %\n",
        "  Net                                        -\n", "     3    4     5.50        +1.50       2\n",
        "Best hole 1, worst hole 3 (average against par)\n"})
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown << run.out;
}

TEST_F(InsightsTest, TheHolesOfOneCourse) {
  // Links: 72 and 74 (holes 1 and 2 one over); Dunes is left out by the course filter.
  put_links(ann(kLinksPars, kTwoPutts) + ann("544543454434543454", kTwoPutts) +
            ann("444444444444444444", kTwoPutts, "24/05/01", "Dunes"));
  Json out = insights_of({"--course", "Links"});
  EXPECT_EQ(out["course"], "Links");
  EXPECT_EQ(out["rounds"], 2);
  EXPECT_EQ(out["average_total"], 73.0);
  ASSERT_EQ(out["holes"].size(), 18u);
  EXPECT_EQ(out["holes"][0],
            Json({{"hole", 1}, {"par", 4}, {"average", 4.5}, {"average_over_par", 0.5}, {"scored", 2}}));
  EXPECT_EQ(out["holes"][1],
            Json({{"hole", 2}, {"par", 3}, {"average", 3.5}, {"average_over_par", 0.5}, {"scored", 2}}));
  EXPECT_EQ(out["holes"][3],
            Json({{"hole", 4}, {"par", 5}, {"average", 5.0}, {"average_over_par", 0.0}, {"scored", 2}}));
  EXPECT_EQ(out["best_hole"], 3);   // the first of the holes at par
  EXPECT_EQ(out["worst_hole"], 1);  // the first of the two one over
  // Without rounds on it, a course's holes have their pars and nothing to count.
  Json dunes_only = insights_of({"--course", "Dunes", "--to", "20/01/01"});
  EXPECT_EQ(
      dunes_only["holes"][17],
      Json({{"hole", 18}, {"par", 4}, {"average", nullptr}, {"average_over_par", nullptr}, {"scored", 0}}));
  EXPECT_TRUE(dunes_only["best_hole"].is_null());
  EXPECT_FALSE(insights_of().contains("holes"));
}

TEST_F(InsightsTest, NetStablefordByTheIndexInEffectAndTheStrokeIndex) {
  // Three rounds of bogeys on Links (rated 72, slope 113) give differentials of 18.0 and, after the
  // third day, the index 16.0 (the lowest less 2.0): a course handicap of 16, one stroke on the holes
  // of stroke index 1 to 16. A fourth round of bogeys the day after scores 16 x 2 + 2 x 1 = 34.
  const char* bogeys = "545654565545654565";
  const std::string stroke_index =
      R"("stroke_index": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18])";
  const std::string earlier = ann(bogeys, kTwoPutts, "24/05/01") + ann(bogeys, kTwoPutts, "24/05/02") +
                              ann(bogeys, kTwoPutts, "24/05/03");
  struct Case {
    const char* what;
    std::string details;  // of Links in course-details.json; "" for no file
    const char* date;
    const char* scores;
    Json net;
  } cases[] = {
      {"the day after the third round", stroke_index, "24/05/04", bogeys, 34.0},
      {"no details", "", "24/05/04", bogeys, nullptr},
      {"no stroke index", R"("slope": 113)", "24/05/04", bogeys, nullptr},
      {"the day of the third round: no index in effect yet", stroke_index, "24/05/03", bogeys, nullptr},
      {"a nine-hole card", stroke_index, "24/05/04", "545654565", nullptr},
      // Rated 70.0: differentials of 20.0, the index 18.0, a course handicap of 18 + 70 - 72 = 16.
      {"the details' rating", stroke_index + R"(, "rating": 70.0)", "24/05/04", bogeys, 34.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_links(earlier + ann(c.scores, kTwoPutts, c.date));
    std::remove("course-details.json");
    if (!c.details.empty())
      put_file(
          "course-details.json",
          R"({"format": "tevora course details", "version": 1, "courses": {"Links": {)" + c.details + "}}}");
    Json out = insights_of();
    EXPECT_EQ(out["stableford_net_average"], c.net);
    EXPECT_EQ(out["stableford_gross_average"], 18.0);
  }
}

// Rounds of totals 72 to 90 over par 72 in file order: A 23/05/01 72, B 24/02/30 (no such day)
// 81, C 99/12/31 (1999) 90, D 24/06/15 74, E 24/06/15 76. In date order: B, C, A, D, E.
std::string dated_rounds() {
  return ann(kLinksPars, kTwoPutts, "23/05/01") + ann("545654565434543454", kTwoPutts, "24/02/30") +
         ann("545654565545654565", kTwoPutts, "99/12/31") + ann("544543454434543454", kTwoPutts, "24/06/15") +
         ann("545643454434543454", kTwoPutts, "24/06/15");
}

TEST_F(InsightsTest, DateBoundsAndTheMostRecentRounds) {
  put_links(dated_rounds());
  struct Case {
    std::vector<std::string> args;
    int rounds;
    double average;
    int undated_left_out;
  } cases[] = {
      {{}, 5, 393.0 / 5, 0},
      {{"--from", "23/01/01"}, 3, 74.0, 1},
      {{"--to", "23/12/31"}, 2, 81.0, 1},  // 1999 comes before 2023
      {{"--from", "24/06/15", "--to", "24/06/15"}, 2, 75.0, 1},
      {{"--last", "1"}, 1, 76.0, 1},  // E: of the same day, the later in the file
      {{"--last", "2"}, 2, 75.0, 1},
      {{"--last", "4"}, 4, 78.0, 1},
      {{"--last", "9"}, 4, 78.0, 1},
      {{"--from", "00/01/01", "--last", "2"}, 2, 75.0, 1},
      {{"--to", "69/01/01"}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    Json out = insights_of(c.args);
    EXPECT_EQ(out["rounds"], c.rounds);
    if (c.rounds > 0) {
      EXPECT_DOUBLE_EQ(out["average_total"].get<double>(), c.average);
    }
    EXPECT_EQ(out["undated_left_out"], c.undated_left_out);
  }
}

TEST_F(InsightsTest, RefusalsChangeNothing) {
  put_links(dated_rounds());
  std::string golfers = file_text("GOLFER.DAT"), courses = file_text("COURSE.DAT"),
              rounds = file_text("ROUNDS.DA2");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err;
  } cases[] = {
      {{"insights", "Cy Moor"}, 1, "tevora: golfer \"Cy Moor\": not in GOLFER.DAT\n"},
      {{"insights", "Ann Lee", "--course", "Heath"}, 1, "tevora: course \"Heath\": not in COURSE.DAT\n"},
      {{"insights", "Ann Lee", "--from", "24/02/30"},
       2,
       "tevora: --from \"24/02/30\": not a real day in the form YY/MM/DD\n"},
      {{"insights", "Ann Lee", "--to", "2024-06-15"},
       2,
       "tevora: --to \"2024-06-15\": not a real day in the form YY/MM/DD\n"},
      {{"insights", "Ann Lee", "--from", "24/06/16", "--to", "24/06/15"},
       2,
       "tevora: --from 24/06/16 is after --to 24/06/15\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  for (const char* last : {"0", "-1", "two"}) {
    Outcome run = tevora({"insights", "Ann Lee", "--last", last});
    EXPECT_EQ(run.code, 2) << last;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(file_text("GOLFER.DAT"), golfers);
  EXPECT_EQ(file_text("COURSE.DAT"), courses);
  EXPECT_EQ(file_text("ROUNDS.DA2"), rounds);
}

TEST_F(InsightsTest, HelpSaysTheRules) {
  Outcome run = tevora({"insights", "--help"});
  EXPECT_EQ(run.code, 0);
  std::replace(run.out.begin(), run.out.end(), '\n', ' ');  // the footer is broken into lines
  for (const char* rule : {"Nine-hole cards", "derived from putts (score - putts <= par - 2)", "Scrambling:",
                           "Bounce-back:", "Stableford: 2 + par - score", "date order", "null in JSON"})
    EXPECT_NE(run.out.find(rule), std::string::npos) << rule;
  // The list of commands gives it one line.
  Outcome top = tevora({"--help"});
  std::size_t at = top.out.find("\n  insights ");
  ASSERT_NE(at, std::string::npos) << top.out;
  EXPECT_EQ(top.out.substr(top.out.find_first_not_of(' ', at + 11), 54),
            "Where a golfer's strokes go: scoring, putting, greens\n");
}

}  // namespace

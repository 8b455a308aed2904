// The insights' list of rounds, which the report draws over time: in date order (a round of no
// real day first, ties in file order), each with its own figures, and the courses they were on.
#include <gtest/gtest.h>

#include "golf/data/fast_paths.h"
#include "support/data_dir.h"
#include "tevora/insights.h"

namespace {

class InsightsRoundsTest : public DataDirTest {};

TEST_F(InsightsRoundsTest, InDateOrderWithTheirOwnFigures) {
  const char* pars = "434543454434543454";
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_file("COURSE.DAT", course_record("Links", "72", "113", "6500", pars));
  // In file order: 24/06/15 at Links (all bogeys, two putts a hole), 24/02/30 (no such day) at
  // Links (all par, putts left out on hole 18), 99/12/31 a nine-hole card at Moor (not stored),
  // 24/06/15 at Links (all par, one putt on hole 1).
  put_file("ROUNDS.DA2",
           round_record("Ann Lee", "Links", "24/06/15", "545654565545654565", "222222222222222222") +
               round_record("Ann Lee", "Links", "24/02/30", pars, "22222222222222222 ") +
               round_record("Ann Lee", "Moor", "99/12/31", "444444444", "222222222") +
               round_record("Ann Lee", "Links", "24/06/15", pars, "122222222222222222"));
  tevora::Insights in = tevora::compute_insights("Ann Lee", {});
  struct Expected {
    std::size_t record;
    int day;
    const char* date;
    std::size_t course;
    bool nine_hole;
    std::optional<int> total, putts, stableford_gross;
  } expected[] = {
      {1, 0, "24/02/30", 0, false, 72, std::nullopt, 36},
      {2, 19991231, "99/12/31", 1, true, 36, 18, std::nullopt},
      {0, 20240615, "24/06/15", 0, false, 90, 36, 18},
      {3, 20240615, "24/06/15", 0, false, 72, 35, 36},
  };
  ASSERT_EQ(in.round_list.size(), 4u);
  for (std::size_t i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    const tevora::RoundFigures& r = in.round_list[i];
    const Expected& e = expected[i];
    EXPECT_EQ(r.record, e.record);
    EXPECT_EQ(r.day, e.day);
    EXPECT_EQ(tevora::date_text(r), e.date);
    EXPECT_EQ(r.course, e.course);
    EXPECT_EQ(r.nine_hole, e.nine_hole);
    EXPECT_EQ(r.holes_scored, e.nine_hole ? 9 : 18);
    EXPECT_EQ(r.total, e.total);
    EXPECT_EQ(r.putts, e.putts);
    EXPECT_EQ(r.stableford_gross, e.stableford_gross);
    EXPECT_EQ(r.stableford_net, std::nullopt);
  }
  ASSERT_EQ(in.courses.size(), 2u);
  EXPECT_EQ(in.courses[0].name, "Links");
  EXPECT_EQ(in.courses[0].rounds, 3u);
  EXPECT_TRUE(in.courses[0].stored);
  EXPECT_EQ(in.courses[1].name, "Moor");
  EXPECT_EQ(in.courses[1].rounds, 1u);
  EXPECT_FALSE(in.courses[1].stored);
}

// The holes of small numbers are counted by tables, the others one by one: both ways give the
// same figures, over cards of every kind (scores and putts missing, chip-ins, nine-hole cards,
// holes of an unknown par or of par 6 to 9, of 10 strokes or more, beyond 15 strokes or 14 putts,
// courses not stored), and the same figures of each hole, of a chosen course or of the one of the
// most rounds (here a tie: the first played).
TEST_F(InsightsRoundsTest, TheTableOfSmallHolesCountsAsHoleByHole) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_file("COURSE.DAT", course_record("Links", "72", "113", "6500", "434543454434543454") +
                             course_record("Odd", "70", "113", "6100", "4 3456734 6345345") +
                             course_record("Long", "74", "113", "6900", "489543454434543459"));
  std::string rounds;
  const char* const courses[] = {"Links", "Odd", "Gone", "Long"};
  for (int i = 0; i < 400; i++) {
    char scores[19] = {}, putts[19] = {}, date[9];
    for (int h = 0; h < 18; h++) {
      scores[h] = " 123456789"[(i * 7 + h * 5) % 10];
      putts[h] = " 01234"[(i * 3 + h) % 6];
    }
    std::snprintf(date, sizeof date, "24/%02d/%02d", 1 + i % 12, 1 + i % 28);
    std::string round = round_record("Ann Lee", courses[i % 4], date, scores, putts);
    if (i % 7 == 0) round.replace(75 + 3 * (i % 18), 2, "12");          // a hole of 12 strokes
    if (i % 11 == 0) round.replace(75 + 3 * ((i + 5) % 18), 2, "17");   // of 17
    if (i % 13 == 0) round.replace(133 + 3 * ((i + 9) % 18), 2, "15");  // of 15 putts
    rounds += round;
  }
  put_file("ROUNDS.DA2", rounds);
  auto holes_json = [](const tevora::Insights& in) {
    nlohmann::ordered_json json = tevora::insights_json(in);
    return json["course"].dump() + json["holes"].dump() + json["best_hole"].dump() +
           json["worst_hole"].dump();
  };
  std::string most_played_holes[2];
  for (int fast = 0; fast < 2; fast++) {
    use_fast_paths = fast;
    most_played_holes[fast] = holes_json(tevora::compute_insights("Ann Lee", {}, nullptr, true));
    EXPECT_EQ(most_played_holes[fast], holes_json(tevora::compute_insights("Ann Lee", {"Links", "", "", 0})));
  }
  EXPECT_EQ(most_played_holes[0], most_played_holes[1]);
  for (const char* course : {"Links", "Odd", "Long"}) {
    SCOPED_TRACE(course);
    tevora::Insights by_table = tevora::compute_insights("Ann Lee", {course, "", "", 0});
    use_fast_paths = FALSE;
    tevora::Insights by_hole = tevora::compute_insights("Ann Lee", {course, "", "", 0});
    use_fast_paths = TRUE;
    EXPECT_EQ(tevora::insights_json(by_table).dump(), tevora::insights_json(by_hole).dump());
  }
  use_fast_paths = FALSE;
  tevora::Insights all_by_hole = tevora::compute_insights("Ann Lee", {});
  use_fast_paths = TRUE;
  tevora::Insights all_by_table = tevora::compute_insights("Ann Lee", {});
  EXPECT_EQ(tevora::insights_json(all_by_table).dump(), tevora::insights_json(all_by_hole).dump());
  ASSERT_EQ(all_by_table.round_list.size(), 400u);
  for (std::size_t i = 0; i < 400; i++) {
    const tevora::RoundFigures &a = all_by_table.round_list[i], &b = all_by_hole.round_list[i];
    EXPECT_EQ(a.holes_scored, b.holes_scored) << i;
    EXPECT_EQ(a.total, b.total) << i;
    EXPECT_EQ(a.putts, b.putts) << i;
    EXPECT_EQ(a.stableford_gross, b.stableford_gross) << i;
  }
  EXPECT_GT(all_by_table.mix.triple_or_worse, 0u);
  EXPECT_GT(all_by_table.bounce_back_percent.value_or(0), 0);
}

}  // namespace

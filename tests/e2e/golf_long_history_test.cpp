// A long history in the real score keeper in a real X server: a golfer with 1,900 rounds of 90
// on a par-72 course (34,200 holes, 34,200 strokes over par) among 40,000 rounds in all. The
// Rounds List's count and the figures of Handicap Average are read as a screen reader reads them
// (AT-SPI): every count whole, every mean that of one round.
#include "e2e_a11y.h"
#include "e2e_support.h"
#include "support/records.h"

namespace {

class GolfLongHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
    if (!a11y_tools_present()) GTEST_SKIP() << "dbus-daemon, gdbus or the AT-SPI bus launcher missing";
  }
};

const int kAnnRounds = 1900, kAllRounds = 40000;

TEST_F(GolfLongHistory, HandicapAverageAndRoundCountOfTensOfThousandsOfRounds) {
  XServer x(1024, 768);
  ASSERT_TRUE(x.ok()) << "Xvfb did not start";
  A11yBus bus;
  ASSERT_TRUE(bus.ok()) << "no accessibility bus";
  RunDir dir;
  dir.put("GOLFER.DAT", golfer_record("Bob Ray") + golfer_record("Ann Lee"));
  dir.put("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", "444444444444444444"));
  const std::string ann = round_record("Ann Lee", "Lakeside", "04/03/05", "555555555555555555", "");
  const std::string bob = round_record("Bob Ray", "Lakeside", "04/03/05", "444444444444444444", "");
  std::string rounds;
  rounds.reserve(ann.size() * kAllRounds);
  for (int i = 0; i < kAnnRounds; i++) rounds += ann;
  for (int i = kAnnRounds; i < kAllRounds; i++) rounds += bob;
  dir.put("ROUNDS.DA2", rounds);
  Golf golf(x.display(), dir);
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); })) << dir.read("stderr.txt");

  // Nothing chosen: the list holds every round, and its count says so.
  keys(x, {"alt+r", "l"});
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Rounds List", nullptr); }))
      << "Rounds List did not open";
  EXPECT_TRUE(wait_until([&] { return bus.field_text("Rounds List", "Round Count =") == "40000"; }, 60))
      << "shown: " << bus.field_text("Rounds List", "Round Count =");
  keys(x, {"Escape"});
  ASSERT_TRUE(wait_until([&] { return !find_window(x, "Rounds List", nullptr); }))
      << "Rounds List did not close";

  // Ann Lee, the first line of the sorted list, then ~Handicap / ~Average.
  keys(x, {"alt+g", "c"});
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Golfer Choose", nullptr); }));
  keys(x, {"Down", "Up", "Return"});
  ASSERT_TRUE(wait_until([&] { return !find_window(x, "Golfer Choose", nullptr); }));
  keys(x, {"alt+h", "a"});
  // The figures dialog has no title bar and an empty frame text: the window system gives it the
  // program's name, as the main window has.
  const std::string figures = "Tevora v8.3";
  const struct {
    const char *label, *shown;
  } rows[] = {
      {"Rounds Played = ", "1900"},          {"18 Hole Rounds =", "1900"},
      {"Average Score =", "90.0"},           {"All Rounds Handicap = ", "18.0"},
      {"Average Strokes Per Hole =", "5.0"}, {"Average Strokes Par 4's =", "5.0"},
      {"All Rounds Bogey % =", "100.0"},     {"USGA (QRA) Handicap = ", "20"},
  };
  std::vector<std::pair<std::string, std::string>> shown;
  ASSERT_TRUE(wait_until(
      [&] {
        shown = bus.fields(figures);
        return shown.size() >= 20;
      },
      60))
      << "no figures dialog, or its figures cannot be read; windows: "
      << testing::PrintToString(bus.window_names());
  for (const auto& row : rows) {
    std::string text = "(none)";
    for (const auto& [label, value] : shown)
      if (label == row.label) text = value;
    EXPECT_EQ(text, row.shown) << row.label;
  }
  keys(x, {"Return"});
  ASSERT_TRUE(wait_until([&] { return bus.field_text(figures, rows[0].label).empty(); }))
      << "the figures did not close";

  keys(x, {"alt+q"});
  EXPECT_EQ(golf.wait_exit(), 1);
}

}  // namespace

// The progress graph in the real score keeper in a real X server: a golfer chosen by key presses,
// ~Handicap / ~Graph Progress, and the red circles and line read from the graph window's own
// pixels at the places the history gives them, on a screen 800 pixels wide (steps of 5) and on
// one 1024 wide (steps of 7).
#include "e2e_support.h"
#include "support/records.h"

namespace {

class GolfGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  }
};

const uint32_t kRed = 0xFF0000;
const int kGraphHeight = 412;  // the graph dialog's height in pixels (165 dialog units)

// The colour at graph pixel (x, y), counted from the window's lower-left corner as the graph
// draws; 0xFFFFFFFF outside the capture.
uint32_t graph_px(const Shot& shot, int left, int top, int x, int y) {
  int sx = x - left, sy = kGraphHeight - 1 - y - top;
  if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) return 0xFFFFFFFF;
  return shot.at(sx, sy);
}

// The four outer pixels of a small circle centred on (x, y) are red.
bool red_circle(const Shot& shot, int left, int top, int x, int y) {
  for (auto [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}})
    if (graph_px(shot, left, top, x + dx, y + dy) != kRed) return false;
  return true;
}

TEST_F(GolfGraph, CirclesAndLineAtTheirPixelsOnANarrowAndAWideScreen) {
  struct Case {
    int width, height;
    int step;  // pixels from one round to the next
  } const cases[] = {{800, 600, 5}, {1024, 768, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    XServer x(c.width, c.height);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    RunDir dir;
    // Rounds of 90 and, nine holes doubled, 72 on a par-72 course.
    dir.put("GOLFER.DAT", golfer_record("Bo Park") + golfer_record("Ann Lee"));
    dir.put("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", "444444444444444444"));
    dir.put("ROUNDS.DA2",
            round_record("Ann Lee", "Lakeside", "04/03/05", "555555555555555555", "222222222222222222") +
                round_record("Ann Lee", "Lakeside", "04/03/06", "444444444", "222222222"));
    Golf golf(x.display(), dir);
    ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); })) << dir.read("stderr.txt");
    keys(x, {"alt+g", "c"});
    ASSERT_TRUE(wait_until([&] { return find_window(x, "Golfer Choose", nullptr); }));
    keys(x, {"Down", "Up", "Return"});  // the first line of the sorted list: Ann Lee
    ASSERT_TRUE(wait_until([&] { return !find_window(x, "Golfer Choose", nullptr); }));

    keys(x, {"alt+h", "g"});
    ASSERT_TRUE(wait_until([&] { return find_window(x, "Graph Progress", nullptr); }, 10)) << [&] {
      std::string shown;
      for (const XWindow& w : x_windows(x)) shown += " \"" + w.name + "\"";
      return "no graph; windows:" + shown;
    }();
    Shot shot;
    int left = 0, top = 0;
    // The graph is drawn when the dialog shows; wait until the second circle is there.
    EXPECT_TRUE(wait_until(
        [&] {
          shot = window_shot(x, "Graph Progress", &left, &top);
          return red_circle(shot, left, top, 100 + c.step, 126);
        },
        10));
    EXPECT_TRUE(red_circle(shot, left, top, 100, 216)) << "first round, 90";
    EXPECT_TRUE(red_circle(shot, left, top, 100 + c.step, 126)) << "second round, 72";
    EXPECT_FALSE(red_circle(shot, left, top, 100 + 2 * c.step, 66)) << "a third round";
    // The line from 90 down to 72 crosses the row halfway between them.
    bool crossed = false;
    for (int xx = 100; xx <= 100 + c.step; xx++)
      crossed = crossed || graph_px(shot, left, top, xx, 171) == kRed;
    EXPECT_TRUE(crossed) << "no line between the rounds";

    keys(x, {"Return"});
    ASSERT_TRUE(wait_until([&] { return !find_window(x, "Graph Progress", nullptr); }))
        << "graph did not close";
    keys(x, {"alt+q"});
    EXPECT_EQ(golf.wait_exit(), 1);
  }
}

}  // namespace

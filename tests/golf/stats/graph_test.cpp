// The progress graph (9000) on its pixels: the real dialog opened after a run of the statistics,
// its window's own drawing read back, at a screen width of 800 (narrow layout) and of 1024 (wide).
#include <QImage>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "golf/resources/shell_ids.h"
#include "golf/state/state.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "golf/stats/statistics.h"
#include "pmwin/pmwin_qt.h"
#include "stats_fixture.h"

namespace {

class GraphTest : public StatsTest {};

const ULONG kRed = 0xFF0000;

// A round of one golfer at Lakeside (18 par-4 holes) with this total: 18 holes whose scores add up
// to it (0: no hole scored).
std::string round_of_total(int total, const char* course = "Lakeside") {
  std::string scores;
  for (int h = 0; h < HOLE_COUNT && total > 0; h++)
    scores += (char)('0' + total / 18 + (h < total % 18 ? 1 : 0));
  return round_record("Ann Lee", course, "04/03/05", scores.c_str(), "");
}

// The colour of the dialog's drawing at pixel (x, y) from its lower-left corner, 0xRRGGBB, or
// kNone where nothing is drawn.
const ULONG kNone = 0xFF000000;
ULONG px(const QImage& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return kNone;
  QColor c = img.pixelColor(x, img.height() - 1 - y);
  return c.alpha() == 0 ? kNone : (ULONG)(c.rgb() & 0xFFFFFF);
}

// Opens the graph for the history of these totals at screen width `width`; `look` gets the
// dialog and its drawing while it is open.
void with_graph(const std::vector<int>& totals, LONG width,
                const std::function<void(HWND, const QImage&)>& look, const char* course = NO_COURSE_TEXT) {
  std::string rounds;
  for (int t : totals) rounds += round_of_total(t);
  put_file("ROUNDS.DA2", rounds);
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", "444444444444444444") +
                             course_record("Pine Hill", "70", "113", "6500", "444444444444444444"));
  run_statistics_for("Ann Lee", course);
  xValue = width;
  Script s;
  s.then([&](HWND dlg) { look(dlg, *pmwin_backing_image(dlg)); }).click(DID_OK);
  EXPECT_EQ(run_dialog(DLG_HANDICAP_GRAPH, ShowHandicapGraphDlgProc, s), 1u);
}

// A small red circle centred on (x, y): seven pixels across, hollow.
void expect_circle(const QImage& img, int x, int y) {
  for (auto [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}})
    EXPECT_EQ(px(img, x + dx, y + dy), kRed) << "circle at (" << x << "," << y << ")";
}
void expect_no_circle(const QImage& img, int x, int y) {
  for (auto [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}})
    EXPECT_NE(px(img, x + dx, y + dy), kRed) << "circle at (" << x << "," << y << ")";
}

// TRUE when some pixel of row y between x0 and x1 is red: a line crosses the row there.
bool red_in_row(const QImage& img, int y, int x0, int x1) {
  for (int x = x0; x <= x1; x++)
    if (px(img, x, y) == kRed) return true;
  return false;
}

// TRUE when something is drawn in the box of a scale label whose baseline starts at (x, y).
bool label_drawn(const QImage& img, int x, int y) {
  for (int yy = y; yy < y + 10; yy++)
    for (int xx = x; xx < x + 20; xx++)
      if (px(img, xx, yy) != kNone) return true;
  return false;
}

TEST_F(GraphTest, CirclesAndLinesWhereTheTotalsAre) {
  struct Point {
    int x, y;
  };
  struct Case {
    const char* what;
    std::vector<int> totals;
    LONG width;
    std::vector<Point> circles;
    std::vector<Point> empty;  // no circle there
  } const cases[] = {
      {"one round of 90, narrow", {90}, 800, {{100, 216}}, {{105, 216}, {105, 66}}},
      {"one round of 90, wide", {90}, 1024, {{100, 216}}, {{107, 216}}},
      {"90 then 72, narrow", {90, 72}, 800, {{100, 216}, {105, 126}}, {{110, 66}}},
      {"90 then 72, wide", {90, 72}, 1024, {{100, 216}, {107, 126}}, {{105, 126}}},
      {"115 stands at 110 on the narrow screen", {115}, 800, {{100, 316}}, {{100, 341}}},
      {"115 stands at 115 on the wide one", {115}, 1024, {{100, 341}}, {{100, 316}}},
      {"130 stands at 120 on the wide screen", {130}, 1024, {{100, 366}}, {}},
      {"a total under 60 stands on the 60 line", {90, 36, 72}, 800, {{100, 216}, {105, 66}, {110, 126}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    with_graph(c.totals, c.width, [&](HWND, const QImage& img) {
      for (Point p : c.circles) expect_circle(img, p.x, p.y);
      for (Point p : c.empty) expect_no_circle(img, p.x, p.y);
    });
  }
}

TEST_F(GraphTest, LineJoinsTheRoundsAndStartsAgainAfterAnEmptyOne) {
  with_graph({90, 72}, 800, [](HWND, const QImage& img) {
    for (int y = 130; y <= 212; y += 8) EXPECT_TRUE(red_in_row(img, y, 100, 105)) << "row " << y;
    EXPECT_FALSE(red_in_row(img, 100, 106, 200)) << "drawn beyond the last round";
  });
  // A round without any score between two: no circle for it, and the line to the next round
  // starts on the 60 line below it.
  with_graph({90, 0, 72}, 800, [](HWND, const QImage& img) {
    expect_circle(img, 100, 216);
    EXPECT_NE(px(img, 102, 66), kRed) << "a circle for the empty round";
    EXPECT_NE(px(img, 105, 63), kRed) << "a circle for the empty round";
    expect_circle(img, 110, 126);
    EXPECT_FALSE(red_in_row(img, 170, 100, 106)) << "a line from 90 through the empty round";
    EXPECT_TRUE(red_in_row(img, 100, 105, 110)) << "the line from the 60 line up to 72";
  });
}

TEST_F(GraphTest, ScaleLabelsByLayout) {
  for (LONG width : {800L, 1024L}) {
    SCOPED_TRACE(width);
    with_graph({90}, width, [&](HWND, const QImage& img) {
      EXPECT_EQ(label_drawn(img, 36, 360), width > 800) << "120";
      for (auto [x, y] : {std::pair{36, 310}, {36, 260}, {40, 210}, {40, 160}, {40, 110}, {40, 60}})
        EXPECT_TRUE(label_drawn(img, x, y)) << "label at " << y;
      EXPECT_NE(px(img, 45, 63), kRed) << "the labels are in the default colour";
    });
  }
}

TEST_F(GraphTest, NinetyFiveRoundsNewestAtTheRight) {
  std::vector<int> totals;
  for (int i = 0; i < 97; i++) totals.push_back(i < 96 ? 80 : 100);
  for (auto [width, x] : {std::pair{800L, 570}, {1024L, 758}}) {
    SCOPED_TRACE(width);
    with_graph(totals, width, [&](HWND, const QImage& img) {
      expect_circle(img, x, 266);
      expect_circle(img, 100, 166);
    });
  }
}

TEST_F(GraphTest, OnlyTheChosenCourseAndNothingForACourseNotPlayed) {
  with_graph(
      {90}, 800,
      [](HWND, const QImage& img) {
        expect_no_circle(img, 100, 216);
        EXPECT_TRUE(label_drawn(img, 40, 60));
      },
      "Pine Hill");
}

TEST_F(GraphTest, DrawnAgainAtEachMessageThatMayHaveCoveredIt) {
  const ULONG messages[] = {WM_SHOW,       WM_ACTIVATE,       WM_SETFOCUS,  WM_PAINT,  WM_FOCUSCHANGE,
                            WM_TRACKFRAME, WM_ADJUSTFRAMEPOS, WM_MOUSEMOVE, WM_ENDDRAG};
  with_graph({90}, 800, [&](HWND dlg, const QImage&) {
    for (ULONG msg : messages) {
      pmwin_backing_image(dlg)->fill(Qt::transparent);
      WinSendMsg(dlg, msg, MPFROMSHORT(TRUE), MPVOID);
      expect_circle(*pmwin_backing_image(dlg), 100, 216);
    }
  });
}

}  // namespace

// Lines and markers: where they land (origin lower left), their colours, the current position
// that GpiLine and GpiMarker move on, and the progress graph's sequence of calls.
#include "gpi_fixture.h"

namespace {

class LinesTest : public GpiTest {};

struct Px {
  LONG x, y;
  ULONG rgb;  // kUntouched: nothing drawn there
};

// One drawing into a fresh presentation space of the window, then its expected pixels.
struct Case {
  const char* name;
  std::function<void(HPS)> draw;
  std::vector<Px> expect;
};

void move(HPS hps, LONG x, LONG y) {
  POINTL p = {x, y};
  EXPECT_TRUE(GpiMove(hps, &p));
}
void line(HPS hps, LONG x, LONG y) {
  POINTL p = {x, y};
  EXPECT_EQ(GpiLine(hps, &p), GPI_OK);
}
void marker(HPS hps, LONG x, LONG y) {
  POINTL p = {x, y};
  EXPECT_EQ(GpiMarker(hps, &p), GPI_OK);
}

TEST_F(LinesTest, DrawnWhereAndHowTheyWereAsked) {
  const Case cases[] = {
      {"horizontal red line, both ends included",
       [](HPS h) {
         GpiSetColor(h, CLR_RED);
         move(h, 10, 10);
         line(h, 30, 10);
       },
       {{10, 10, kRed},
        {20, 10, kRed},
        {30, 10, kRed},
        {9, 10, kUntouched},
        {31, 10, kUntouched},
        {20, 11, kUntouched},
        {20, 9, kUntouched}}},
      {"vertical line counts y from the bottom",
       [](HPS h) {
         GpiSetColor(h, CLR_BLUE);
         move(h, 5, 0);
         line(h, 5, 20);
       },
       {{5, 0, kBlue}, {5, 20, kBlue}, {5, 21, kUntouched}, {6, 10, kUntouched}}},
      {"lines go on from the current position",
       [](HPS h) {
         GpiSetColor(h, CLR_RED);
         move(h, 40, 40);
         line(h, 50, 40);
         line(h, 50, 60);
       },
       {{45, 40, kRed}, {50, 50, kRed}, {50, 60, kRed}, {40, 50, kUntouched}}},
      {"default colour is the neutral colour",
       [](HPS h) {
         move(h, 60, 5);
         line(h, 70, 5);
       },
       {{65, 5, text_rgb()}}},
      {"small circle: hollow, seven pixels across, centred on the point",
       [](HPS h) {
         GpiSetColor(h, CLR_RED);
         GpiSetMarker(h, MARKSYM_SMALLCIRCLE);
         marker(h, 50, 40);
       },
       {{47, 40, kRed},
        {53, 40, kRed},
        {50, 43, kRed},
        {50, 37, kRed},
        {50, 40, kUntouched},
        {46, 40, kUntouched},
        {54, 40, kUntouched},
        {50, 44, kUntouched},
        {50, 36, kUntouched}}},
      {"default marker is a cross",
       [](HPS h) {
         GpiSetColor(h, CLR_RED);
         marker(h, 20, 60);
       },
       {{20, 60, kRed}, {17, 57, kRed}, {23, 63, kRed}, {17, 63, kRed}, {20, 63, kUntouched}}},
      {"a marker moves the current position to its point",
       [](HPS h) {
         GpiSetColor(h, CLR_RED);
         GpiSetMarker(h, MARKSYM_SMALLCIRCLE);
         marker(h, 80, 20);
         line(h, 100, 20);
       },
       {{90, 20, kRed}, {100, 20, kRed}, {80, 20, kRed}}},
      {"points outside the window are clipped",
       [](HPS h) {
         GpiSetColor(h, CLR_RED);
         move(h, -50, 30);
         line(h, kCx + 50, 30);
         marker(h, kCx + 1, 70);
       },
       {{0, 30, kRed}, {kCx - 1, 30, kRed}, {kCx - 2, 73, kRed}, {kCx - 2, 67, kRed}}},
  };
  for (const Case& c : cases) {
    backing().fill(Qt::transparent);
    HPS hps = WinGetPS(hwnd);
    ASSERT_NE(hps, NULLHANDLE) << c.name;
    c.draw(hps);
    EXPECT_TRUE(WinReleasePS(hps)) << c.name;
    for (const Px& p : c.expect)
      EXPECT_EQ(px(p.x, p.y), p.rgb) << c.name << " at (" << p.x << "," << p.y << ")";
  }
}

// The graph's own sequence: move to the first point, a line of no length, then a marker in red,
// and the next round joined to it by a red line.
TEST_F(LinesTest, GraphOfTwoRoundsShowsTwoCirclesJoined) {
  WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 200, 240, SWP_SIZE);
  backing().fill(Qt::transparent);
  HPS hps = WinGetPS(hwnd);
  POINTL pts[] = {{100, 216}, {107, 126}};
  for (int i = 0; i < 2; ++i) {
    if (i == 0) GpiMove(hps, &pts[i]);
    GpiLine(hps, &pts[i]);
    GpiSetMarker(hps, MARKSYM_SMALLCIRCLE);
    GpiSetColor(hps, CLR_RED);
    GpiMarker(hps, &pts[i]);
  }
  WinReleasePS(hps);
  for (const POINTL& p : pts) {
    EXPECT_EQ(px(p.x - 3, p.y), kRed);
    EXPECT_EQ(px(p.x + 3, p.y), kRed);
    EXPECT_EQ(px(p.x, p.y + 3), kRed);
  }
  EXPECT_EQ(px(100, 216), kRed);  // the dot of the first, empty line is drawn over by the second
  int redOnLine = 0;
  for (LONG y = 130; y < 212; ++y)
    for (LONG x = 100; x <= 107; ++x) redOnLine += px(x, y) == kRed;
  EXPECT_GE(redOnLine, 80);  // one red pixel per row between the circles
}

TEST_F(LinesTest, EachPresentationSpaceStartsWithDefaults) {
  HPS first = WinGetPS(hwnd);
  GpiSetColor(first, CLR_RED);
  GpiSetMarker(first, MARKSYM_SMALLCIRCLE);
  POINTL p = {30, 30};
  GpiMove(first, &p);
  WinReleasePS(first);
  backing().fill(Qt::transparent);
  HPS second = WinGetPS(hwnd);
  POINTL to = {0, 0};
  GpiLine(second, &to);  // from (0, 0): the position is not kept either
  POINTL m = {60, 60};
  GpiMarker(second, &m);
  WinReleasePS(second);
  EXPECT_EQ(px(0, 0), text_rgb());
  EXPECT_EQ(px(30, 30), kUntouched);
  EXPECT_EQ(px(57, 57), text_rgb());  // the cross, not the circle
}

}  // namespace

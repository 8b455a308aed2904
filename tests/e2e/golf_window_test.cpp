// The score keeper in a real X server: the frame centred on screens of three sizes with the
// pointer at the screen centre, the picture the argument chose drawn from the client's lower-left
// corner, and the selection line five pixels right of and above that corner, all read from the
// screen's pixels.
#include "e2e_support.h"

#include <QImage>

namespace {

struct ScreenCase {
  int width, height;
  std::vector<std::string> args;
  int picture;
};

class GolfWindow : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  }
};

// The frame's place on the screen (X orientation) where the program centres it.
int frame_left(int width) { return (width - 630) / 2; }
int frame_top(int height) { return height - (height - 470) / 2 - 470; }

TEST_P(GolfWindow, CentredWithPictureAndSelectionLine) {
  const ScreenCase& c = GetParam();
  XServer x(c.width, c.height);
  ASSERT_TRUE(x.ok()) << "Xvfb did not start";
  RunDir dir;
  Golf golf(x.display(), dir, c.args);
  XWindow frame;
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", &frame); }))
      << "on " << x.display() << ": " << dir.read("stderr.txt");
  EXPECT_EQ(frame.x, frame_left(c.width));
  EXPECT_EQ(frame.y, frame_top(c.height));
  EXPECT_EQ(frame.cx, 630);
  EXPECT_EQ(frame.cy, 470);
  // The pointer at the screen centre: (320, 240) from the lower left of 640 x 480 is X row 239.
  int px, py;
  pointer_position(x, &px, &py);
  EXPECT_EQ(px, c.width / 2);
  EXPECT_EQ(py, c.height - 1 - c.height / 2);

  QImage pic(QString::fromStdString(std::string(TEVORA_SOURCE_DIR) + "/golf/resources/pictures/" +
                                    std::to_string(c.picture) + ".bmp"));
  ASSERT_FALSE(pic.isNull());
  bool mono = pic.depth() == 1;
  pic = pic.convertToFormat(QImage::Format_RGB32);
  int bottom = frame.y + 469;  // the client's lowest row
  auto screen_y = [&](int py) { return bottom - (pic.height() - 1 - py); };

  // Where the screen differs from the picture (the monochrome one in the two colours its corner
  // pixels show). Waits for the paint first.
  Shot shot;
  uint32_t set = 0, clear = 0;
  auto expected = [&](int px, int py) -> uint32_t {
    uint32_t p = pic.pixel(px, py) & 0xFFFFFF;
    if (!mono) return p;
    return p == (pic.pixel(0, pic.height() - 1) & 0xFFFFFF) ? clear : set;
  };
  auto mismatches = [&](int x0, int x1, int py0, int py1, QRect* where) {
    int n = 0;
    for (int py = py0; py < py1; ++py)
      for (int px = x0; px < x1; ++px)
        if (shot.at(frame.x + px, screen_y(py)) != expected(px, py)) {
          ++n;
          if (where) *where |= QRect(px, screen_y(py), 1, 1);
        }
    return n;
  };
  ASSERT_TRUE(wait_until(
      [&] {
        shot = screenshot(x);
        if (shot.width != c.width) return false;
        clear = shot.at(frame.x, bottom);  // the corner pixel of a monochrome picture: clear bit
        set = clear;
        for (int px = 0; px < pic.width() && set == clear; ++px)
          for (int py = pic.height() - 60; py < pic.height() - 30 && set == clear; ++py)
            if ((pic.pixel(px, py) & 0xFFFFFF) != (pic.pixel(0, pic.height() - 1) & 0xFFFFFF))
              set = shot.at(frame.x + px, screen_y(py));
        return mismatches(0, 630, pic.height() - 400, pic.height() - 40, nullptr) == 0;
      },
      20))
      << "the picture " << c.picture << " is not on the screen as it is in the file";

  // The selection line: its first word "Golfer" starts five pixels from the left and stands on
  // the row five pixels above the bottom.
  QRect golfer, line;
  mismatches(0, 45, pic.height() - 40, pic.height(), &golfer);
  mismatches(0, 630, pic.height() - 40, pic.height(), &line);
  ASSERT_FALSE(golfer.isEmpty()) << "no selection line";
  EXPECT_NEAR(golfer.left(), 5, 1);  // columns of the client, rows of the screen
  EXPECT_EQ(bottom - golfer.bottom(), 5);
  EXPECT_GT(line.width(), 200) << "the line is shorter than its text";
  EXPECT_LE(bottom - line.top(), 25) << "more than the selection line differs from the picture";
}

INSTANTIATE_TEST_SUITE_P(Screens, GolfWindow,
                         ::testing::Values(ScreenCase{640, 480, {}, 9050}, ScreenCase{1024, 768, {"2"}, 9052},
                                           ScreenCase{1280, 1024, {"3abc"}, 9053},
                                           ScreenCase{640, 480, {"65537"}, 9051}),
                         [](const ::testing::TestParamInfo<ScreenCase>& i) {
                           return std::to_string(i.param.width) + "x" + std::to_string(i.param.height) +
                                  "_picture" + std::to_string(i.param.picture);
                         });

}  // namespace

// Text: GpiCharStringAt puts the characters on the baseline point (above it, from its x on), in
// the current colour, with the background mix deciding whether their box is filled, converts the
// code page, and moves the current position to the end of the text.
#include "gpi_fixture.h"

#include <QFontMetrics>

namespace {

class TextTest : public GpiTest {};

// The box holding every pixel of img that is not untouched and not `except`.
struct Ink {
  LONG left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
  int count = 0;
};
Ink ink_of(const QImage& img, ULONG except = kUntouched) {
  Ink k;
  for (LONG y = 0; y < img.height(); ++y)
    for (LONG x = 0; x < img.width(); ++x) {
      ULONG c = pixel_at(img, x, y);
      if (c == kUntouched || c == except) continue;
      k.left = std::min(k.left, x);
      k.right = std::max(k.right, x);
      k.bottom = std::min(k.bottom, y);
      k.top = std::max(k.top, y);
      ++k.count;
    }
  return k;
}

void text_at(HWND hwnd, LONG x, LONG y, const char* s, LONG mix = BM_LEAVEALONE) {
  HPS hps = WinGetPS(hwnd);
  GpiSetBackColor(hps, CLR_YELLOW);
  GpiSetBackMix(hps, mix);
  POINTL p = {x, y};
  EXPECT_EQ(GpiCharStringAt(hps, &p, (LONG)strlen(s), s), GPI_OK);
  WinReleasePS(hps);
}

TEST_F(TextTest, CharactersStandOnTheBaselinePoint) {
  const struct {
    LONG x, y;
    const char* text;
  } cases[] = {{36, 60, "120"}, {40, 10, "60"}, {5, 5, "Golfer not choosen"}};
  for (const auto& c : cases) {
    backing().fill(Qt::transparent);
    text_at(hwnd, c.x, c.y, c.text);
    Ink k = ink_of(backing());
    ASSERT_GT(k.count, 0) << c.text;
    EXPECT_LE(k.bottom, c.y + 1) << c.text;  // standing on the row (anti-aliased edges aside)
    EXPECT_GE(k.bottom, c.y) << c.text;      // and nothing below it: no descenders here
    EXPECT_GE(k.left, c.x) << c.text;
    EXPECT_LE(k.left, c.x + 3) << c.text;
    EXPECT_LT(k.top, c.y + 20) << c.text;
  }
}

TEST_F(TextTest, BackgroundMixLeavesOrFillsTheBox) {
  backing().fill(Qt::transparent);
  text_at(hwnd, 10, 20, "100", BM_LEAVEALONE);
  for (LONG y = 0; y < kCy; ++y)
    for (LONG x = 0; x < kCx; ++x) ASSERT_NE(px(x, y), kYellow) << x << "," << y;
  EXPECT_EQ(px(9, 20), kUntouched);

  backing().fill(Qt::transparent);
  text_at(hwnd, 10, 20, "100", BM_OVERPAINT);
  Ink box = ink_of(backing());
  EXPECT_EQ(box.left, 10);
  EXPECT_LT(box.bottom, 20);  // the box reaches down to the descent
  EXPECT_GT(box.top, 25);
  int yellow = 0;
  for (LONG y = box.bottom; y <= box.top; ++y)
    for (LONG x = box.left; x <= box.right; ++x) {
      ASSERT_NE(px(x, y), kUntouched) << "a filled box has no holes";
      yellow += px(x, y) == kYellow;
    }
  EXPECT_GT(yellow, 0);
}

// The graph draws its labels again at every paint and mouse move: the backing image must look
// the same after the tenth drawing as after the first.
TEST_F(TextTest, TextDrawnAgainIntoTheBackingImageLooksTheSame) {
  backing().fill(Qt::transparent);
  text_at(hwnd, 36, 60, "120");
  QImage once = backing().copy();
  for (int i = 0; i < 9; ++i) text_at(hwnd, 36, 60, "120");
  EXPECT_TRUE(backing() == once);
}

TEST_F(TextTest, CodePageBytesAreConverted) {
  backing().fill(Qt::transparent);
  text_at(hwnd, 10, 20, "u");
  Ink u = ink_of(backing());
  backing().fill(Qt::transparent);
  text_at(hwnd, 10, 20, "\x81");  // u with diaeresis in code page 437
  Ink uml = ink_of(backing());
  ASSERT_GT(uml.count, 0);
  EXPECT_EQ(uml.bottom, u.bottom);
  EXPECT_GT(uml.top, u.top);  // the two dots over the u
}

TEST_F(TextTest, CurrentPositionMovesToTheEndOfTheText) {
  backing().fill(Qt::transparent);
  HPS hps = WinGetPS(hwnd);
  POINTL at = {10, 50}, down = {10, 30};
  GpiCharStringAt(hps, &at, 2, "12");
  GpiSetColor(hps, CLR_RED);
  down.x = 10 + QFontMetrics(pmwin_font(""), &backing()).horizontalAdvance("12");
  GpiLine(hps, &down);  // from the end of the text straight down
  WinReleasePS(hps);
  EXPECT_EQ(px(down.x, 40), kRed);
  EXPECT_EQ(px(down.x, 30), kRed);
}

TEST_F(TextTest, CountStopsAtTheGivenLengthOrAtANul) {
  backing().fill(Qt::transparent);
  HPS hps = WinGetPS(hwnd);
  POINTL at = {10, 20};
  EXPECT_EQ(GpiCharStringAt(hps, &at, 1, "1XXXXXXXX"), GPI_OK);
  Ink one = ink_of(backing());
  backing().fill(Qt::transparent);
  EXPECT_EQ(GpiCharStringAt(hps, &at, 40, "1"), GPI_OK);  // a count past the end is safe
  Ink again = ink_of(backing());
  EXPECT_EQ(GpiCharStringAt(hps, &at, 0, ""), GPI_OK);
  WinReleasePS(hps);
  EXPECT_EQ(one.right, again.right);
  EXPECT_LT(one.right, 30);
}

}  // namespace

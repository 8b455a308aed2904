// Pictures: GpiLoadBitmap from the resources (a missing id gives 0), WinDrawBitmap of a
// monochrome picture in the two colours of the call from its lower-left corner, of a part of it,
// clipped at the window's edges, and of a colour picture in its own colours.
#include "gpi_fixture.h"
#include "pmwin_ext.h"

namespace {

const ULONG ID_MONO = 9050, ID_RGB = 9051, ID_BROKEN = 9052;

// 8 x 4, bottom row full, a dot in the top-left corner and one in the middle.
const std::vector<std::string> kMonoRows = {
    "#.......",
    "........",
    "....#...",
    "########",
};

std::vector<BYTE> g_mono, g_rgb, g_broken = {'B', 'M', 1, 2, 3};
RESBLOB g_blobs[3];
const RESOURCE kTable[] = {
    {RT_BITMAP, ID_MONO, &g_blobs[0], 0},
    {RT_BITMAP, ID_RGB, &g_blobs[1], 0},
    {RT_BITMAP, ID_BROKEN, &g_blobs[2], 0},
};

class BitmapTest : public GpiTest {
 protected:
  void SetUp() override {
    GpiTest::SetUp();
    g_mono = mono_bmp(kMonoRows);
    g_rgb = rgb_bmp(3, 2, kBlue);
    g_blobs[0] = {g_mono.data(), (ULONG)g_mono.size()};
    g_blobs[1] = {g_rgb.data(), (ULONG)g_rgb.size()};
    g_blobs[2] = {g_broken.data(), (ULONG)g_broken.size()};
    TvxSetResourceTable(NULLHANDLE, kTable, 3);
    hps = WinGetPS(hwnd);
  }
  void TearDown() override {
    WinReleasePS(hps);
    GpiTest::TearDown();
  }
  HPS hps = 0;
};

// Whether the picture's pixel (x, y), counted from its lower-left corner, is set.
bool mono_set(LONG x, LONG y) {
  LONG h = (LONG)kMonoRows.size(), w = (LONG)kMonoRows[0].size();
  return x >= 0 && y >= 0 && x < w && y < h && kMonoRows[h - 1 - y][x] == '#';
}

TEST_F(BitmapTest, MonochromePictureInTheGivenColoursFromItsLowerLeftCorner) {
  const struct {
    const char* name;
    POINTL at;
    RECTL src;  // xRight 0: the whole picture
    LONG fore, back;
    ULONG rgbFore, rgbBack;
  } cases[] = {
      {"at the origin", {0, 0}, {0, 0, 0, 0}, CLR_RED, CLR_YELLOW, kRed, kYellow},
      {"moved up and right", {30, 20}, {0, 0, 0, 0}, CLR_RED, CLR_YELLOW, kRed, kYellow},
      {"system colours, as the main window draws it",
       {5, 5},
       {0, 0, 0, 0},
       CLR_NEUTRAL,
       CLR_BACKGROUND,
       text_rgb(),
       window_rgb()},
      {"default colours", {5, 5}, {0, 0, 0, 0}, CLR_DEFAULT, CLR_DEFAULT, text_rgb(), window_rgb()},
      {"clipped at the lower-left edges", {-2, -1}, {0, 0, 0, 0}, CLR_RED, CLR_YELLOW, kRed, kYellow},
      {"clipped at the upper-right edges",
       {kCx - 3, kCy - 2},
       {0, 0, 0, 0},
       CLR_RED,
       CLR_YELLOW,
       kRed,
       kYellow},
      {"a part: its lower-left corner goes to the point",
       {40, 40},
       {4, 1, 8, 4},
       CLR_RED,
       CLR_YELLOW,
       kRed,
       kYellow},
  };
  HBITMAP hbm = GpiLoadBitmap(hps, NULLHANDLE, ID_MONO, 0, 0);
  ASSERT_NE(hbm, NULLHANDLE);
  for (const auto& c : cases) {
    backing().fill(Qt::transparent);
    bool whole = c.src.xRight == 0;
    RECTL src = c.src;
    POINTL at = c.at;
    EXPECT_TRUE(WinDrawBitmap(hps, hbm, whole ? nullptr : &src, &at, c.fore, c.back, DBM_NORMAL)) << c.name;
    RECTL part = whole ? RECTL{0, 0, 8, 4} : c.src;
    for (LONG y = 0; y < kCy; ++y)
      for (LONG x = 0; x < kCx; ++x) {
        LONG bx = x - at.x + part.xLeft, by = y - at.y + part.yBottom;
        bool inside = bx >= part.xLeft && bx < part.xRight && by >= part.yBottom && by < part.yTop;
        ULONG want = !inside ? kUntouched : mono_set(bx, by) ? c.rgbFore : c.rgbBack;
        ASSERT_EQ(px(x, y), want) << c.name << " at (" << x << "," << y << ")";
      }
  }
  EXPECT_TRUE(GpiDeleteBitmap(hbm));
}

TEST_F(BitmapTest, ColourPictureKeepsItsColours) {
  HBITMAP hbm = GpiLoadBitmap(hps, NULLHANDLE, ID_RGB, 0, 0);
  ASSERT_NE(hbm, NULLHANDLE);
  backing().fill(Qt::transparent);
  POINTL at = {10, 10};
  EXPECT_TRUE(WinDrawBitmap(hps, hbm, nullptr, &at, CLR_RED, CLR_YELLOW, DBM_NORMAL));
  EXPECT_EQ(px(10, 10), 0xFFFFFFu);  // its lower-left pixel
  EXPECT_EQ(px(12, 11), kBlue);
  EXPECT_EQ(px(13, 10), kUntouched);
  EXPECT_EQ(px(10, 12), kUntouched);
  GpiDeleteBitmap(hbm);
}

TEST_F(BitmapTest, StretchedMonochromePictureStaysTwoColoured) {
  HBITMAP hbm = GpiLoadBitmap(hps, NULLHANDLE, ID_MONO, 16, 8);
  ASSERT_NE(hbm, NULLHANDLE);
  backing().fill(Qt::transparent);
  POINTL at = {0, 0};
  WinDrawBitmap(hps, hbm, nullptr, &at, CLR_RED, CLR_YELLOW, DBM_NORMAL);
  EXPECT_EQ(px(15, 0), kRed);  // the full bottom row, twice as long
  EXPECT_EQ(px(15, 1), kRed);  // and twice as high
  EXPECT_EQ(px(15, 2), kYellow);
  EXPECT_EQ(px(0, 7), kRed);  // the top-left dot
  EXPECT_EQ(px(16, 0), kUntouched);
  GpiDeleteBitmap(hbm);
}

TEST_F(BitmapTest, MissingOrUndecodablePictureGivesNoHandle) {
  const ULONG ids[] = {4711, ID_BROKEN};
  for (ULONG id : ids) {
    EXPECT_EQ(GpiLoadBitmap(hps, NULLHANDLE, id, 0, 0), NULLHANDLE) << id;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_RESOURCE_NOT_FOUND) << id;
  }
}

}  // namespace

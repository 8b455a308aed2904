// Presentation spaces: painting in WM_PAINT goes to the paint, drawing after WinGetPS to the
// backing image (shown under the window's children, also when done inside WM_PAINT), and bad
// handles and arguments give their errors and change nothing.
#include "gpi_fixture.h"
#include "pmwin_ext.h"

namespace {

class PsTest : public GpiTest {};

const std::vector<std::string> kPicture = {"#..#", "####"};
std::vector<BYTE> g_picture;
RESBLOB g_blob;
const RESOURCE kTable[] = {{RT_BITMAP, 9050, &g_blob, 0}};

bool all_untouched(const QImage& img) {
  for (LONG y = 0; y < img.height(); ++y)
    for (LONG x = 0; x < img.width(); ++x)
      if (pixel_at(img, x, y) != kUntouched) return false;
  return true;
}

TEST_F(PsTest, PaintingDrawsIntoThePaintOnly) {
  RECTL paint = {-1, -1, -1, -1};
  g_onPaint = [&](HWND h) {
    HPS hps = WinBeginPaint(h, NULLHANDLE, &paint);
    GpiSetColor(hps, CLR_RED);
    POINTL a = {0, 0}, b = {kCx - 1, 0};
    GpiMove(hps, &a);
    GpiLine(hps, &b);
    EXPECT_TRUE(WinEndPaint(hps));
  };
  QImage shown = grab();
  EXPECT_EQ(pixel_at(shown, 0, 0), kRed);
  EXPECT_EQ(pixel_at(shown, kCx - 1, 0), kRed);
  EXPECT_EQ(pixel_at(shown, 5, 1), window_rgb());  // the window's own fill around it
  EXPECT_EQ(paint.xLeft, 0);
  EXPECT_EQ(paint.yBottom, 0);
  EXPECT_EQ(paint.xRight, kCx);
  EXPECT_EQ(paint.yTop, kCy);
  EXPECT_TRUE(all_untouched(backing()));
}

// The main window's paint: the monochrome picture in the system colours at the lower-left
// corner, then the selection line at (5, 5) over it, its background left alone.
TEST_F(PsTest, MainWindowPaintShowsPictureAndSelectionLine) {
  g_picture = mono_bmp(kPicture);
  g_blob = {g_picture.data(), (ULONG)g_picture.size()};
  TvxSetResourceTable(NULLHANDLE, kTable, 1);
  HPS hpsLoad = WinGetPS(hwnd);
  HBITMAP hbm = GpiLoadBitmap(hpsLoad, NULLHANDLE, 9050, 0, 0);
  WinReleasePS(hpsLoad);
  ASSERT_NE(hbm, NULLHANDLE);
  g_onPaint = [hbm](HWND h) {
    RECTL rcl;
    HPS hps = WinBeginPaint(h, NULLHANDLE, &rcl);
    GpiSetBackColor(hps, CLR_YELLOW);  // would show if the mix filled the text's box
    GpiSetBackMix(hps, BM_LEAVEALONE);
    POINTL origin = {rcl.xLeft, rcl.yBottom};
    WinDrawBitmap(hps, hbm, nullptr, &origin, CLR_NEUTRAL, CLR_BACKGROUND, DBM_NORMAL);
    POINTL at = {5, 5};
    const char* line = "Golfer not choosen @ Course not choosen";
    GpiCharStringAt(hps, &at, (LONG)strlen(line), line);
    WinEndPaint(hps);
  };
  QImage shown = grab();
  EXPECT_EQ(pixel_at(shown, 0, 0), text_rgb());
  EXPECT_EQ(pixel_at(shown, 3, 1), text_rgb());
  EXPECT_EQ(pixel_at(shown, 1, 1), window_rgb());
  int ink = 0;
  for (LONG y = 0; y < kCy; ++y)
    for (LONG x = 0; x < kCx; ++x) {
      ULONG c = pixel_at(shown, x, y);
      ASSERT_NE(c, kYellow);
      if (y < 5 && x >= 4) {
        EXPECT_EQ(c, window_rgb()) << "below the baseline at " << x << "," << y;
      }
      ink += y >= 5 && c != window_rgb();
    }
  EXPECT_GT(ink, 50);
  EXPECT_TRUE(GpiDeleteBitmap(hbm));
}

// The graph dialog draws with WinGetPS at WM_PAINT: into the backing image, which the same paint
// then shows.
TEST_F(PsTest, DrawingAfterWinGetPSInsidePaintIsShown) {
  g_onPaint = [](HWND h) {
    HPS hps = WinGetPS(h);
    GpiSetColor(hps, CLR_RED);
    GpiSetMarker(hps, MARKSYM_SMALLCIRCLE);
    POINTL p = {40, 30};
    GpiMarker(hps, &p);
    WinReleasePS(hps);
  };
  QImage shown = grab();
  EXPECT_EQ(pixel_at(shown, 37, 30), kRed);
  EXPECT_EQ(pixel_at(shown, 40, 30), window_rgb());
  EXPECT_EQ(px(43, 30), kRed);
}

// A WM_PAINT that a program posts itself paints nothing that stays: the drawing is clipped away
// and the window is painted for real, so no stale copy covers the paints that follow.
TEST_F(PsTest, BeginPaintOutsidePaintLeavesNoCopyBehind) {
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  ASSERT_NE(hps, NULLHANDLE);
  GpiSetColor(hps, CLR_RED);
  POINTL a = {3, 3}, b = {9, 3};
  GpiMove(hps, &a);
  EXPECT_EQ(GpiLine(hps, &b), GPI_OK);
  EXPECT_TRUE(WinEndPaint(hps));
  EXPECT_NE(px(6, 3), kRed);
  EXPECT_NE(pixel_at(grab(), 6, 3), kRed);
}

TEST_F(PsTest, BadHandlesAndArgumentsChangeNothing) {
  HPS hps = WinGetPS(hwnd);
  HPS gone = WinGetPS(hwnd);
  WinReleasePS(gone);
  POINTL p = {1, 1};
  const struct {
    const char* name;
    std::function<LONG()> call;
    USHORT error;
  } cases[] = {
      {"WinGetPS of no window", [] { return (LONG)WinGetPS(0x7777); }, PMERR_INVALID_HWND},
      {"WinBeginPaint of no window", [] { return (LONG)WinBeginPaint(0x7777, NULLHANDLE, nullptr); },
       PMERR_INVALID_HWND},
      {"WinReleasePS twice", [=] { return (LONG)WinReleasePS(gone); }, PMERR_INVALID_HPS},
      {"WinEndPaint of a WinGetPS space", [=] { return (LONG)WinEndPaint(hps); }, PMERR_INVALID_HPS},
      {"GpiSetColor of a released space", [=] { return (LONG)GpiSetColor(gone, CLR_RED); },
       PMERR_INVALID_HPS},
      {"GpiLine of a released space", [&] { return GpiLine(gone, &p); }, PMERR_INVALID_HPS},
      {"unknown colour", [=] { return (LONG)GpiSetColor(hps, 16); }, PMERR_INVALID_COLOR_ATTR},
      {"unknown background colour", [=] { return (LONG)GpiSetBackColor(hps, -4); }, PMERR_INVALID_COLOR_ATTR},
      {"unknown mix", [=] { return (LONG)GpiSetBackMix(hps, 7); }, PMERR_INVALID_BACKGROUND_MIX_ATTR},
      {"unknown marker", [=] { return (LONG)GpiSetMarker(hps, 42); }, PMERR_INVALID_MARKER_SYMBOL_ATTR},
      {"GpiMove without a point", [=] { return (LONG)GpiMove(hps, nullptr); }, PMERR_PARAMETER_OUT_OF_RANGE},
      {"negative text count", [&] { return GpiCharStringAt(hps, &p, -1, "x"); },
       PMERR_PARAMETER_OUT_OF_RANGE},
      {"GpiDeleteBitmap of no picture", [] { return (LONG)GpiDeleteBitmap(0x1234); }, PMERR_INVALID_HBITMAP},
      {"WinDrawBitmap of no picture",
       [&] { return (LONG)WinDrawBitmap(hps, 0x1234, nullptr, &p, CLR_RED, CLR_RED, DBM_NORMAL); },
       PMERR_INVALID_HBITMAP},
      {"a presentation space is no picture",
       [&] { return (LONG)WinDrawBitmap(hps, hps, nullptr, &p, CLR_RED, CLR_RED, DBM_NORMAL); },
       PMERR_INVALID_HBITMAP},
  };
  for (const auto& c : cases) {
    WinGetLastError(hab);
    EXPECT_EQ(c.call(), 0) << c.name;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), c.error) << c.name;
  }
  // The space still draws with its defaults: nothing above changed it.
  backing().fill(Qt::transparent);
  POINTL a = {0, 0}, b = {4, 0};
  GpiMove(hps, &a);
  GpiLine(hps, &b);
  EXPECT_EQ(px(4, 0), text_rgb());
  EXPECT_TRUE(WinReleasePS(hps));
}

TEST_F(PsTest, WindowWithoutPaintedSurfaceDrawsNothing) {
  HWND btn =
      WinCreateWindow(hwnd, WC_BUTTON, "OK", WS_VISIBLE, 0, 0, 40, 20, hwnd, HWND_TOP, 1, nullptr, nullptr);
  HPS hps = WinGetPS(btn);
  ASSERT_NE(hps, NULLHANDLE);
  POINTL p = {2, 2};
  EXPECT_EQ(GpiLine(hps, &p), GPI_ERROR);
  EXPECT_EQ(GpiMarker(hps, &p), GPI_ERROR);
  EXPECT_TRUE(WinReleasePS(hps));
  WinDestroyWindow(btn);
}

}  // namespace

// The common fixture of the graphics tests: the layer started, a plain window of a known size
// whose WM_PAINT runs what a test asks, and the pixels read back in the window's own
// coordinates (origin lower left), from the backing image or from a grab of the window.
#pragma once

#include "os2.h"
#include "pmwin/pmwin_qt.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// What the test window does at WM_PAINT (nothing when empty).
extern std::function<void(HWND)> g_onPaint;

// Colours as the pixels hold them, 0xRRGGBB; kUntouched for a transparent backing pixel.
const ULONG kUntouched = 0xFF000000u;
const ULONG kRed = 0xFF0000, kYellow = 0xFFFF00, kBlue = 0x0000FF;

// The theme's window and text colours (CLR_BACKGROUND, CLR_NEUTRAL).
inline ULONG window_rgb() { return QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
inline ULONG text_rgb() { return QApplication::palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

// A pixel of img at OS/2 point (x, y); kUntouched when transparent or outside.
ULONG pixel_at(const QImage& img, LONG x, LONG y);

// A 1-bit-per-pixel BMP file of w x h pixels; rows[0] is the top row, '#' a set bit. The palette
// is green for clear and blue for set bits, so that a test sees whether the drawing chose colours.
std::vector<BYTE> mono_bmp(const std::vector<std::string>& rows);
// A 24-bit BMP file of w x h pixels, all of colour rgb except the lower-left pixel, which is white.
std::vector<BYTE> rgb_bmp(int w, int h, ULONG rgb);

class GpiTest : public ::testing::Test {
 protected:
  static constexpr LONG kCx = 120, kCy = 80;
  void SetUp() override;
  void TearDown() override;
  // The backing image of the test window (made on first use).
  QImage& backing() { return *pmwin_backing_image(hwnd); }
  ULONG px(LONG x, LONG y) { return pixel_at(backing(), x, y); }
  // The window as shown: WM_PAINT (g_onPaint), then the backing image over it.
  QImage grab() { return pmwin_widget(hwnd)->grab().toImage(); }
  HAB hab = 0;
  HMQ hmq = 0;
  HWND hwnd = 0;
};

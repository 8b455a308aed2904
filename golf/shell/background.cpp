// The main window's picture and selection line: the background picture chosen by the command
// line, loaded when the window is created, and the painting of picture and text.
#include "golf/shell/globals.h"
#include "pmwin_ext.h"
#include "golf/shell/shell.h"
#include "golf/resources/shell_ids.h"

#include <cstring>

ULONG background_picture_id(VOID) {
  if (argcount > 1 && argument >= 1 && argument <= 3) return BMP_BACKGROUND + (ULONG)argument;
  return BMP_BACKGROUND;
}

VOID load_background(HWND hwnd) {
  HPS hps = WinGetPS(hwnd);
  // Width and height 0: the picture at its own size. A picture that cannot be loaded leaves hbm
  // 0, and the window shows only its text.
  hbm = GpiLoadBitmap(hps, NULLHANDLE, background_picture_id(), 0, 0);
  WinReleasePS(hps);
}

VOID paint_main_window(HWND hwnd) {
  RECTL rcl;
  POINTL ptl;
  TvxDlgWaitPointer();
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rcl);
  GpiSetBackColor(hps, CLR_BACKGROUND);
  GpiSetBackMix(hps, BM_LEAVEALONE);  // the text leaves the picture behind it showing
  if (hbm != NULLHANDLE) {
    // Unscaled, from the client's lower-left corner; the monochrome picture's set bits in the
    // neutral colour, its clear bits in the background colour.
    WinQueryWindowRect(hwnd, &rcl);
    ptl.x = rcl.xLeft;
    ptl.y = rcl.yBottom;
    WinDrawBitmap(hps, hbm, nullptr, &ptl, CLR_NEUTRAL, CLR_BACKGROUND, DBM_NORMAL);
  }
  ptl.x = 5;
  ptl.y = 5;
  GpiCharStringAt(hps, &ptl, (LONG)std::strlen(screenline), screenline);
  WinEndPaint(hps);
  TvxDlgArrowPointer();
}

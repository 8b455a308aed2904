// Dialog units and pixels. One rule for the whole layer: a horizontal unit is 2 pixels and a
// vertical unit 2.5 pixels, applied to the edges of a rectangle and rounded down. It makes the
// widest dialogs of the programs (about 420 units) fit a screen 1024 pixels wide, and gives an
// 8-unit entry field the 20 pixels that the toolkit's default font needs. The progress graph draws
// in pixels up to (758, 372) inside a dialog of 401 x 165 units, which is 802 x 412 pixels.
#include "pmwin/pmwin_dlgunits.h"
#include "pmwin/pmwin_window.h"

namespace {

LONG floor_div(LONG a, LONG b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

LONG dlg_x_to_pixels(LONG x) { return 2 * x; }
LONG dlg_y_to_pixels(LONG y) { return floor_div(5 * y, 2); }
LONG dlg_x_from_pixels(LONG x) { return floor_div(x, 2); }
LONG dlg_y_from_pixels(LONG y) { return floor_div(2 * y, 5); }

RECTL dlg_rect_to_pixels(LONG x, LONG y, LONG cx, LONG cy) {
  RECTL r;
  r.xLeft = dlg_x_to_pixels(x);
  r.yBottom = dlg_y_to_pixels(y);
  r.xRight = dlg_x_to_pixels(x + cx);
  r.yTop = dlg_y_to_pixels(y + cy);
  return r;
}

BOOL WinMapDlgPoints(HWND, PPOINTL prgwptl, ULONG cwpt, BOOL fCalcWindowCoords) {
  if (prgwptl == nullptr) return FALSE;
  for (ULONG i = 0; i < cwpt; ++i) {
    POINTL& p = prgwptl[i];
    p = fCalcWindowCoords ? POINTL{dlg_x_to_pixels(p.x), dlg_y_to_pixels(p.y)}
                          : POINTL{dlg_x_from_pixels(p.x), dlg_y_from_pixels(p.y)};
  }
  return TRUE;
}

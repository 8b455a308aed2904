// WinQueryTaskSizePos: where the shell suggests a program's main window.
//
// The suggestion is the middle three quarters of the screen: the lower-left corner one eighth of
// the screen in from the lower-left corner, width and height three quarters of the screen's. The
// window system places windows itself; a program that moves its window there, as the original
// shell asked of it, lands in the same place every time.
#include "pmshapi.h"

#include <cstring>

// Fills pswp with the suggested position and size (SWP_MOVE and SWP_SIZE). Result: 0, or
// PMERR_PARAMETER_OUT_OF_RANGE without a record (nothing filled).
ULONG WinQueryTaskSizePos(HAB, ULONG, PSWP pswp) {
  if (!pswp) return PMERR_PARAMETER_OUT_OF_RANGE;
  LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  memset(pswp, 0, sizeof *pswp);
  pswp->fl = SWP_MOVE | SWP_SIZE;
  pswp->x = cx / 8;
  pswp->y = cy / 8;
  pswp->cx = cx - 2 * (cx / 8);
  pswp->cy = cy - 2 * (cy / 8);
  pswp->hwndInsertBehind = HWND_TOP;
  return 0;
}

// The dialog convention: placement, pointer, fill-once and closing (see pmwin_ext.h).
//
// The arithmetic is the 16-bit signed arithmetic that dialog placement has always used, so a
// dialog larger than the screen lands at a negative position exactly as before.
#include "pmwin_ext.h"

VOID TvxDlgPlace(HWND hwndDlg) {
  SHORT iwidth = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  SHORT idepth = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  SWP swp = {};
  WinQueryWindowPos(hwndDlg, &swp);
  SHORT ix = (SHORT)((iwidth - (SHORT)swp.cx) / 2);
  SHORT iy = (SHORT)((idepth - (SHORT)swp.cy) / 2);
  WinSetWindowPos(hwndDlg, HWND_TOP, ix, iy, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  WinSetPointerPos(HWND_DESKTOP, iwidth / 2, idepth / 2);
}

VOID TvxDlgWaitPointer(VOID) {
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE));
}

VOID TvxDlgArrowPointer(VOID) {
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
}

VOID TvxDlgFillOnce(HWND hwndDlg, PULONG pflLoaded, PFNDLGFILL pfnFill) {
  TvxDlgWaitPointer();
  if (pflLoaded != nullptr && !*pflLoaded) {
    *pflLoaded = TRUE;
    if (pfnFill != nullptr) pfnFill(hwndDlg);
  }
  TvxDlgArrowPointer();
}

VOID TvxDlgMinimise(HWND hwndDlg) {
  WinSetWindowPos(hwndDlg, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE | SWP_ACTIVATE | SWP_MOVE);
}

VOID TvxDlgRestore(HWND hwndDlg) {
  WinSetWindowPos(hwndDlg, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE);
  TvxDlgPlace(hwndDlg);
}

VOID TvxDlgClose(HWND hwndDlg) {
  TvxDlgMinimise(hwndDlg);
  WinDismissDlg(hwndDlg, TRUE);
}

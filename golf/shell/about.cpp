// The About box (dialog 8000): the credit and the dedication between two program icons.
#include "golf/shell/shell.h"
#include "pmwin_ext.h"

MRESULT EXPENTRY AboutDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: TvxDlgPlace(hwnd); return 0;
    case WM_COMMAND:  // its only button is OK
      TvxDlgClose(hwnd);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

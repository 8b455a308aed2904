// The About box (dialog 8000): the credit and the dedication between two program icons.
#include "golf/shell/shell.h"

MRESULT EXPENTRY AboutDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: DlgConvPlace(hwnd); return 0;
    case WM_COMMAND:  // its only button is OK
      DlgConvClose(hwnd);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// WinDefWindowProc: the default answer of every window to the messages its procedure leaves.
#include "pmwin/pmwin_window.h"

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr) return 0;
  switch (msg) {
    case WM_CLOSE:  // a window that does not handle closing ends the program's loop
      WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
      return 0;
    case WM_CHAR:  // a key nobody wanted goes to the owner, up to the frame or dialog
      if (w->owner != NULLHANDLE && w->kind != WK_FRAME) return WinSendMsg(w->owner, msg, mp1, mp2);
      return 0;
    case WM_ERASEBACKGROUND: return MRFROMSHORT(FALSE);
  }
  return 0;
}

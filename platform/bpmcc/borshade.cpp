// BorShade: the library's shaded separator. The widget draws the shade itself (qt_faces.cpp);
// the window only chooses a line or a panel from its size and leaves every message to the
// default processing, so keys and clicks on it go where they would go without it.
#include "bpmcc/bpmcc_internal.h"

MRESULT EXPENTRY borshade_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE && mp2 != nullptr) {
    const CREATESTRUCT* pcs = (const CREATESTRUCT*)mp2;
    face_shade(hwnd, pcs->cx, pcs->cy);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Static controls: text (SS_TEXT with the DT_ alignment flags), icon (SS_ICON, the icon resource
// named "#id" in the template) and group box (SS_GROUPBOX, a frame with its title behind the
// controls that follow it in the template).
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"

WidgetKind static_kind(ULONG flStyle) {
  switch (flStyle & 0x7F & ~SS_AUTOSIZE) {
    case SS_ICON:
    case SS_BITMAP: return WK_ICON;
    case SS_GROUPBOX: return WK_GROUPBOX;
    default: return WK_STATIC_TEXT;
  }
}

MRESULT EXPENTRY static_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_get(hwnd);
  switch (msg) {
    case SM_SETHANDLE: {
      HPOINTER old = (HPOINTER)(std::uintptr_t)w->ctl;
      w->ctl = (void*)(std::uintptr_t)LONGFROMMP(mp1);
      tk_icon_set(w, (HPOINTER)LONGFROMMP(mp1));
      return MRFROMLONG(old);
    }
    case SM_QUERYHANDLE: return MRFROMLONG((std::uintptr_t)w->ctl);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

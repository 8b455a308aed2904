// Mouse pointers, system values and the alarm. The wait pointer is the toolkit's override
// cursor over the whole program; the arrow takes it away again.
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

namespace {

const HPOINTER kSysPointerBase = 0xFFFF0000u;  // system pointers: base + SPTR_ id
ULONG g_alarms[WA_ERROR + 1];                  // alarms sounded, by type (for tests)

bool is_desktop(HWND hwnd) { return hwnd == HWND_DESKTOP || hwnd == NULLHANDLE; }

}  // namespace

HPOINTER WinQuerySysPointer(HWND, LONG iptr, BOOL) {
  if (iptr <= 0 || iptr > 0xFF) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return NULLHANDLE;
  }
  return kSysPointerBase + (HPOINTER)iptr;
}

BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew) {
  if (!is_desktop(hwndDesktop)) {
    pm_set_error(PMERR_INVALID_HWND);
    return FALSE;
  }
  pm_start();
  tk_set_wait_pointer(hptrNew == kSysPointerBase + SPTR_WAIT);
  return TRUE;
}

HPOINTER WinQueryPointer(HWND) {
  pm_start();
  return kSysPointerBase + (tk_is_wait_pointer() ? SPTR_WAIT : SPTR_ARROW);
}

BOOL WinSetPointerPos(HWND hwndDesktop, LONG x, LONG y) {
  if (!is_desktop(hwndDesktop)) {
    pm_set_error(PMERR_INVALID_HWND);
    return FALSE;
  }
  pm_start();
  tk_set_pointer_pos(x, y);
  return TRUE;
}

LONG WinQuerySysValue(HWND, LONG iSysValue) {
  pm_start();
  SIZEL s = tk_screen_size();
  switch (iSysValue) {
    case SV_CXSCREEN: return s.cx;
    case SV_CYSCREEN: return s.cy;
  }
  pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
  return 0;
}

BOOL WinAlarm(HWND, ULONG rgfType) {
  if (rgfType > WA_ERROR) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return FALSE;
  }
  pm_start();
  g_alarms[rgfType]++;
  tk_beep();
  return TRUE;
}

ULONG TvxAlarmCount(ULONG rgfType) { return rgfType <= WA_ERROR ? g_alarms[rgfType] : 0; }

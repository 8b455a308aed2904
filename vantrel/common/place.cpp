// Placing and translating every installer dialog at WM_INITDLG: centred on the screen, its texts
// that are dotted names replaced by their values in the script.
#include "vantrel/common/installer.h"

#include "vantrel/script/install_script.h"

namespace {

// Centres the dialog: x rounded down to a multiple of 8 after adding 4; halvings truncate.
VOID place_centre(HWND hwndDlg) {
  SWP swp = {};
  WinQueryWindowPos(hwndDlg, &swp);
  LONG cxScreen = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  LONG cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  LONG x = ((cxScreen - swp.cx) / 2 + 4) & ~7L;
  LONG y = (cyScreen - swp.cy) / 2;
  WinSetWindowPos(hwndDlg, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}

// Replaces the window's text by its value when it is a dotted name the script knows.
VOID place_translate_text(HWND hwnd) {
  char text[VANTREL_TEXT_MAX + 1] = "";
  WinQueryWindowText(hwnd, sizeof text, text);
  std::string value;
  if (text[0] && script_lookup_dotted(text, &value)) WinSetWindowText(hwnd, value.c_str());
}

// The window and, recursively, every descendant.
VOID place_translate_tree(HWND hwnd) {
  place_translate_text(hwnd);
  for (HWND child = WinQueryWindow(hwnd, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT))
    place_translate_tree(child);
}

}  // namespace

VOID place_and_translate(HWND hwndDlg) {
  place_centre(hwndDlg);
  place_translate_tree(hwndDlg);
  if (vantrel_client && WinQueryWindow(hwndDlg, QW_OWNER) == vantrel_client)
    WinEnableWindow(vantrel_client, TRUE);
}

// The main window's procedure: creation (control classes, screen width, picture, the About item
// of the system menu), painting, the menu commands, closing and destruction.
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "golf/resources/shell_ids.h"

namespace {

// Appends a separator and "~About Tevora" to the pull-down of the frame's system menu. The
// pull-down is the submenu of the system menu's one item, found by that item's id.
VOID add_about_item(HWND hwnd) {
  MENUITEM mi;
  HWND hwndParent = WinQueryWindow(hwnd, QW_PARENT);
  HWND hwndSysMenu = WinWindowFromID(hwndParent, FID_SYSMENU);
  USHORT idSysMenu = SHORT1FROMMR(WinSendMsg(hwndSysMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), MPVOID));
  WinSendMsg(hwndSysMenu, MM_QUERYITEM, MPFROM2SHORT(idSysMenu, FALSE), MPFROMP(&mi));
  HWND hwndSysSubMenu = mi.hwndSubMenu;

  mi = MENUITEM{(SHORT)MIT_END, MIS_SEPARATOR, 0, 0, NULLHANDLE, 0};
  WinSendMsg(hwndSysSubMenu, MM_INSERTITEM, MPFROMP(&mi), MPVOID);
  mi = MENUITEM{(SHORT)MIT_END, MIS_TEXT, 0, IDM_ABOUT, NULLHANDLE, 0};
  WinSendMsg(hwndSysSubMenu, MM_INSERTITEM, MPFROMP(&mi), MPFROMP("~About Tevora"));
}

// WM_CREATE: the dialog control classes must exist before any dialog is loaded; the screen width
// chooses the round dialogs' templates later.
VOID create_main_window(HWND hwnd) {
  BpmccRegisterClasses();
  xValue = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  load_background(hwnd);
  add_about_item(hwnd);
}

}  // namespace

MRESULT EXPENTRY WinProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: create_main_window(hwnd); return 0;
    case WM_PAINT: paint_main_window(hwnd); return 0;
    case WM_ERASEBACKGROUND: return MRFROMSHORT(TRUE);  // the frame fills the client with the window colour
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == IDM_ABOUT) {
        WinDlgBox(HWND_DESKTOP, hwndFrame, AboutDlgProc, NULLHANDLE, DLG_ABOUT, nullptr);
        return 0;
      }
      if (main_command(hwnd, SHORT1FROMMP(mp1))) return 0;
      break;
    case WM_CLOSE:
      WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);  // the loop ends and the shut-down runs
      return 0;
    case WM_DESTROY:
      if (hbm != NULLHANDLE) GpiDeleteBitmap(hbm);
      hbm = NULLHANDLE;
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

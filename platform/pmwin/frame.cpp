// Frame windows: WinCreateStdWindow with its frame controls and client, the frame's window
// procedure, and the layout of action bar and client inside the frame.
//
// The window manager draws the title bar, the border and the minimise button outside the frame
// rectangle; inside it the frame holds the action bar at the top (with the system-menu button at
// its left end) and the client below it. Title bar and min button exist as windows of the model
// (FID_TITLEBAR holds the title) without widgets of their own.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

namespace {

// Creates the frame controls that fcf asks for; the action bar from menu idMenu of hmod, the icon
// from icon idMenu.
bool frame_create_controls(WND* frame, ULONG fcf, HMODULE hmod, ULONG idMenu) {
  HWND hwnd = frame->hwnd;
  if (fcf & FCF_TITLEBAR)
    WinCreateWindow(hwnd, WC_TITLEBAR, frame->text.c_str(), 0, 0, 0, 0, 0, hwnd, HWND_TOP, FID_TITLEBAR,
                    nullptr, nullptr);
  if (fcf & FCF_SYSMENU) menu_create_sysmenu(hwnd);
  if (fcf & FCF_MENU) {
    if (WinLoadMenu(hwnd, hmod, idMenu) == NULLHANDLE) return false;
  }
  // The icon of the frame's resource id, shown by the window system (task list, title bar).
  if (fcf & FCF_ICON) {
    HPOINTER icon = tk_icon_load(hmod, idMenu);
    if (icon != NULLHANDLE) tk_frame_set_icon(frame, icon);
  }
  return true;
}

// Sends WM_CLOSE where the frame's close goes: to the client, or to the frame (or dialog) itself.
void frame_post_close(HWND hwnd) {
  HWND client = WinWindowFromID(hwnd, FID_CLIENT);
  WinPostMsg(client ? client : hwnd, WM_CLOSE, MPVOID, MPVOID);
}

}  // namespace

void frame_format(WND* frame) {
  LONG top = frame->cy;
  if (WND* menu = wnd_get(WinWindowFromID(frame->hwnd, FID_MENU))) {
    LONG h = tk_actionbar_height(menu);
    menu->x = 0;
    menu->y = top - h;
    menu->cx = frame->cx;
    menu->cy = h;
    tk_sync_geometry(menu);
    top -= h;
  }
  if (WND* client = wnd_get(WinWindowFromID(frame->hwnd, FID_CLIENT))) {
    LONG oldcx = client->cx, oldcy = client->cy;
    client->x = 0;
    client->y = 0;
    client->cx = frame->cx;
    client->cy = top > 0 ? top : 0;
    tk_sync_geometry(client);
    if (oldcx != client->cx || oldcy != client->cy)
      WinSendMsg(client->hwnd, WM_SIZE, MPFROM2SHORT(oldcx, oldcy), MPFROM2SHORT(client->cx, client->cy));
  }
}

MRESULT EXPENTRY frame_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HWND client = WinWindowFromID(hwnd, FID_CLIENT);
  switch (msg) {
    case WM_COMMAND:
    case WM_CONTROL: return client ? WinSendMsg(client, msg, mp1, mp2) : 0;
    case WM_ACTIVATE:
      if (client) WinSendMsg(client, msg, mp1, mp2);
      return 0;
    case WM_SYSCOMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case SC_CLOSE: frame_post_close(hwnd); return 0;
        case SC_MINIMIZE: WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE); return 0;
        case SC_RESTORE: WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE); return 0;
        case SC_SYSMENU:
          if (WND* sys = wnd_get(WinWindowFromID(hwnd, FID_SYSMENU))) tk_menu_popup(sys);
          return 0;
      }
      return 0;
    case WM_CLOSE:
      if (client == NULLHANDLE) WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void wnd_close_requested(WND* w) {
  if (w->kind == WK_FRAME)
    WinPostMsg(w->hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, TRUE));
}

HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG flClientStyle, HMODULE hmod, ULONG idResources,
                        PHWND phwndClient) {
  ULONG fcf = pflCreateFlags ? *pflCreateFlags : 0;
  if (phwndClient) *phwndClient = NULLHANDLE;
  if (pszClientClass != nullptr && class_find(pszClientClass) == nullptr) {
    pm_start();
    if (class_find(pszClientClass) == nullptr) {
      pm_set_error(PMERR_INVALID_STRING_PARM);
      return NULLHANDLE;
    }
  }
  LONG cx = 0, cy = 0, x = 0, y = 0;
  if (fcf & FCF_SHELLPOSITION) {  // the shell's choice: a third of the screen each way
    SIZEL s = tk_screen_size();
    cx = s.cx * 2 / 3;
    cy = s.cy * 2 / 3;
    x = s.cx / 6;
    y = s.cy / 6;
  }
  WND* frame = wnd_create(hwndParent, WC_FRAME, pszTitle, flStyle & ~WS_VISIBLE, x, y, cx, cy, NULLHANDLE,
                          idResources, &fcf, nullptr);
  if (frame == nullptr) return NULLHANDLE;
  HWND hwnd = frame->hwnd;
  frame->hmod = hmod;
  if (!frame_create_controls(frame, fcf, hmod, idResources)) {
    WinDestroyWindow(hwnd);
    return NULLHANDLE;
  }
  if (pszClientClass != nullptr) {
    HWND client = WinCreateWindow(hwnd, pszClientClass, nullptr, flClientStyle | WS_VISIBLE, 0, 0, 0, 0, hwnd,
                                  HWND_TOP, FID_CLIENT, nullptr, nullptr);
    if (client == NULLHANDLE) {
      WinDestroyWindow(hwnd);
      return NULLHANDLE;
    }
    if (phwndClient) *phwndClient = client;
  }
  if (WND* f = wnd_get(hwnd)) frame_format(f);
  if (flStyle & WS_VISIBLE) WinShowWindow(hwnd, TRUE);
  return hwnd;
}

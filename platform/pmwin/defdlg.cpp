// WinDefDlgProc: the default processing of dialog messages, a short fixed list.
//
//   WM_INITDLG   FALSE: the layer gives the focus to the first tab stop.
//   WM_COMMAND   ends the dialog with the command as its result (a push button's id).
//   WM_CLOSE     (the system menu's Close, the window manager's close button) posts
//                WM_COMMAND DID_CANCEL, so closing takes the dialog's Cancel path.
//   WM_CHAR      Tab and Backtab move between tab stops, the arrow keys between the controls of
//                a group, Enter presses the focused push button or else the default one, Escape
//                posts WM_COMMAND DID_CANCEL.
//   the rest     the frame's own processing.
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

namespace {

bool is_pushbutton(const WND* w) { return w != nullptr && w->kind == WK_PUSHBUTTON; }

// The push button with BS_DEFAULT among dlg's controls, or nullptr.
WND* default_button(WND* dlg) {
  for (WND* c : wnd_descendants(dlg))
    if (is_pushbutton(c) && (c->style & BS_DEFAULT) && !(c->style & WS_DISABLED)) return c;
  return nullptr;
}

// Enter: the focused push button, or the dialog's default one.
bool press_enter(WND* dlg) {
  WND* f = focus_window();
  WND* b = is_pushbutton(f) && wnd_toplevel(f) == dlg ? f : default_button(dlg);
  if (b == nullptr) return false;
  WinSendMsg(b->hwnd, BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
  return true;
}

// The arrow keys: the previous or next control of the focus window's group.
bool move_in_group(WND* dlg, bool fBackward) {
  WND* f = focus_window();
  if (f == nullptr || wnd_toplevel(f) != dlg) return false;
  WND* to = focus_group_next(dlg, f, fBackward);
  if (to == nullptr || to == f) return false;
  focus_set(to, false);
  return true;
}

// The keys that the dialog manager handles; false for the others.
bool dlg_key(WND* dlg, MPARAM mp1, MPARAM mp2) {
  USHORT fs = SHORT1FROMMP(mp1);
  if ((fs & KC_KEYUP) || !(fs & KC_VIRTUALKEY)) return false;
  switch (SHORT2FROMMP(mp2)) {
    case VK_TAB:
    case VK_BACKTAB: {
      bool back = SHORT2FROMMP(mp2) == VK_BACKTAB || (fs & KC_SHIFT);
      WND* to = focus_next_tabstop(dlg, focus_window(), back);
      if (to != nullptr) focus_set(to, true);
      return true;
    }
    case VK_UP:
    case VK_LEFT: return move_in_group(dlg, true);
    case VK_DOWN:
    case VK_RIGHT: return move_in_group(dlg, false);
    case VK_ENTER:
    case VK_NEWLINE: return press_enter(dlg);
    case VK_ESC:
      WinPostMsg(dlg->hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
      return true;
  }
  return false;
}

}  // namespace

MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* dlg = wnd_check(hwndDlg);
  if (dlg == nullptr) return 0;
  switch (msg) {
    case WM_INITDLG: return MRFROMSHORT(FALSE);
    case WM_COMMAND: WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1)); return 0;
    case WM_CLOSE:
      WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return 0;
    case WM_CHAR: return MRFROMSHORT(dlg_key(dlg, mp1, mp2));
  }
  return frame_proc(hwndDlg, msg, mp1, mp2);
}

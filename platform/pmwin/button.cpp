// Buttons: the push button (BS_PUSHBUTTON, BS_DEFAULT marks the one that Enter presses) and the
// automatic check box (BS_AUTOCHECKBOX). A push button posts WM_COMMAND with its id to its
// owner; a check box turns its check over and sends WM_CONTROL BN_CLICKED.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"

namespace {

struct BTNDATA {
  ULONG check = 0;
};

BTNDATA* data(WND* w) {
  if (w->ctl == nullptr) w->ctl = new BTNDATA;
  return (BTNDATA*)w->ctl;
}

bool is_check(const WND* w) {
  ULONG s = w->style & BS_PRIMARYSTYLES;
  return s == BS_CHECKBOX || s == BS_AUTOCHECKBOX;
}

// Keys a button handles itself: Space presses it (here, not in the widget, which would wait for
// a key release that has gone by while the press waited in the queue); the rest go to the dialog.
MRESULT button_key(WND* w, MPARAM mp1, MPARAM mp2) {
  USHORT fs = SHORT1FROMMP(mp1);
  if (!(fs & KC_KEYUP) && (fs & KC_VIRTUALKEY) && SHORT2FROMMP(mp2) == VK_SPACE) {
    button_clicked(w, false);
    return MRFROMSHORT(TRUE);
  }
  return w->owner ? WinSendMsg(w->owner, WM_CHAR, mp1, mp2) : 0;
}

}  // namespace

WidgetKind button_kind(ULONG flStyle) {
  ULONG s = flStyle & BS_PRIMARYSTYLES;
  return s == BS_CHECKBOX || s == BS_AUTOCHECKBOX ? WK_CHECKBOX : WK_PUSHBUTTON;
}

void button_clicked(WND* w, bool fMouse) {
  if (!is_check(w)) {
    WinPostMsg(w->owner, WM_COMMAND, MPFROMSHORT(w->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, fMouse));
    return;
  }
  if ((w->style & BS_PRIMARYSTYLES) == BS_AUTOCHECKBOX) {
    data(w)->check = !data(w)->check;
    tk_button_set_check(w, data(w)->check);
  }
  WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, BN_CLICKED), MPFROMHWND(w->hwnd));
}

MRESULT EXPENTRY button_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_get(hwnd);
  switch (msg) {
    case BM_CLICK: button_clicked(w, false); return 0;
    case BM_SETCHECK: {
      ULONG old = data(w)->check;
      data(w)->check = SHORT1FROMMP(mp1);
      tk_button_set_check(w, data(w)->check);
      return MRFROMSHORT(old);
    }
    case BM_QUERYCHECK: return MRFROMSHORT(data(w)->check);
    case BM_SETDEFAULT:
      if (SHORT1FROMMP(mp1))
        w->style |= BS_DEFAULT;
      else
        w->style &= ~BS_DEFAULT;
      tk_button_set_default(w, SHORT1FROMMP(mp1) != 0);
      return MRFROMSHORT(TRUE);
    case WM_CHAR: return button_key(w, mp1, mp2);
    case WM_DESTROY:
      delete (BTNDATA*)w->ctl;
      w->ctl = nullptr;
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Entry fields: one line of text with a text limit (32 bytes until EM_SETTEXTLIMIT), centred or
// right-aligned text, read-only, and ES_AUTOTAB, with which the character that fills the field
// moves the focus on to the next tab stop. Changes are told to the owner as WM_CONTROL EN_CHANGE,
// the focus as EN_SETFOCUS and EN_KILLFOCUS.
//
// A text that the program sets is kept whole even when it is longer than the limit (the limit
// only stops typing), so that nothing the program puts there is cut off.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"

#include <algorithm>

namespace {

void notify(WND* w, USHORT code) {
  if (w->owner) WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMHWND(w->hwnd));
}

// Gives the widget its limit: the field's limit, or the length of a longer text already there.
// Only a limit that changes goes to the widget; every text the program sets passes here.
void sync_widget_limit(WND* w) {
  EFDATA* d = entryfield_data(w);
  LONG limit = std::max<LONG>(d->limit, (LONG)w->text.size());
  if (limit == d->widget_limit) return;
  d->widget_limit = limit;
  tk_edit_set_limit(w, limit);
}

// Keys that belong to the dialog rather than to the field.
bool dialog_key(USHORT fs, USHORT vk) {
  if (!(fs & KC_VIRTUALKEY)) return false;
  switch (vk) {
    case VK_TAB:
    case VK_BACKTAB:
    case VK_NEWLINE:
    case VK_ENTER:
    case VK_ESC:
    case VK_UP:
    case VK_DOWN:
    case VK_PAGEUP:
    case VK_PAGEDOWN: return true;
  }
  return vk >= VK_F1;
}

// Hands a key to the field; with ES_AUTOTAB, a character that fills the field sends Tab on.
MRESULT entryfield_key(WND* w, MPARAM mp1, MPARAM mp2) {
  USHORT fs = SHORT1FROMMP(mp1);
  if (fs & KC_KEYUP) return 0;
  if (dialog_key(fs, SHORT2FROMMP(mp2))) return w->owner ? WinSendMsg(w->owner, WM_CHAR, mp1, mp2) : 0;
  HWND hwnd = w->hwnd;
  std::string before = w->text;
  tk_deliver_key(w, mp1, mp2);
  if ((w = wnd_get(hwnd)) == nullptr) return MRFROMSHORT(TRUE);
  bool typed = w->text != before && w->text.size() >= before.size();  // a character went in
  if ((w->style & ES_AUTOTAB) && (fs & KC_CHAR) && typed &&
      (LONG)w->text.size() >= entryfield_data(w)->limit && w->owner) {
    WinSendMsg(w->owner, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_TAB));
  }
  return MRFROMSHORT(TRUE);
}

}  // namespace

WidgetKind entryfield_kind(ULONG) { return WK_ENTRYFIELD; }

EFDATA* entryfield_data(WND* w) {
  if (w->ctl == nullptr) w->ctl = new EFDATA;
  return (EFDATA*)w->ctl;
}

void entryfield_edited(WND* w, const std::string& text) {
  if (text == w->text) return;
  w->text = text;
  entryfield_data(w)->changed = true;
  notify(w, EN_CHANGE);
}

MRESULT EXPENTRY entryfield_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_get(hwnd);
  switch (msg) {
    case WM_CREATE: sync_widget_limit(w); return 0;
    case EM_SETTEXTLIMIT:
      entryfield_data(w)->limit = SHORT1FROMMP(mp1);
      sync_widget_limit(w);
      return MRFROMSHORT(TRUE);
    case EM_SETSEL: tk_edit_set_sel(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); return MRFROMSHORT(TRUE);
    case EM_QUERYCHANGED: {
      bool changed = entryfield_data(w)->changed;
      entryfield_data(w)->changed = false;
      return MRFROMSHORT(changed);
    }
    case EM_SETREADONLY: {
      bool was = (w->style & ES_READONLY) != 0;
      if (SHORT1FROMMP(mp1))
        w->style |= ES_READONLY;
      else
        w->style &= ~ES_READONLY;
      tk_edit_sync_readonly(w, SHORT1FROMMP(mp1) != 0);
      return MRFROMSHORT(was);
    }
    case EM_QUERYREADONLY: return MRFROMSHORT((w->style & ES_READONLY) != 0);
    case WM_SETFOCUS: notify(w, SHORT1FROMMP(mp2) ? EN_SETFOCUS : EN_KILLFOCUS); return 0;
    case WM_CHAR: return entryfield_key(w, mp1, mp2);
    case WM_DESTROY:
      delete (EFDATA*)w->ctl;
      w->ctl = nullptr;
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A text set by the program may be longer than the limit: the widget's limit follows it.
void entryfield_text_set(WND* w) { sync_widget_limit(w); }

// List boxes with single selection. Items are kept here as code-page bytes, so a line comes back
// from LM_QUERYITEMTEXT exactly as it went in. The sorted positions of LIT_SORTASCENDING and
// LIT_SORTDESCENDING are computed here with one collation: the byte order of the code-page text
// (unsigned bytes, a shorter text before a longer one that begins with it); a new line goes after
// the lines equal to it. Notifications reach the owner as WM_CONTROL: LN_SELECT when the selection
// changes, LN_ENTER on a double click or Enter, LN_SETFOCUS and LN_KILLFOCUS.
//
// Positions and counts come back as 32-bit values (MRFROMLONG), so that SHORT1FROMMR reads them as
// the platform's 16-bit ones and LONGFROMMR reads every line of a longer list; the index of
// TvxListQueryItemText is 32 bits too.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

void notify(WND* w, USHORT code) {
  if (w->owner) WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMHWND(w->hwnd));
}

// The index at which LM_INSERTITEM puts text, or LIT_ERROR for a bad index.
LONG insert_position(const LBDATA* d, SHORT where, std::string_view text) {
  switch (where) {
    case LIT_END: return d->items.size();
    case LIT_SORTASCENDING: return d->items.upper_bound(text, false);
    case LIT_SORTDESCENDING: return d->items.upper_bound(text, true);
  }
  return where >= 0 && where <= d->items.size() ? where : LIT_ERROR;
}

MRESULT insert_item(WND* w, SHORT where, PCSZ psz) {
  LBDATA* d = listbox_data(w);
  std::string_view text = psz ? psz : "";
  LONG pos = insert_position(d, where, text);
  if (pos == LIT_ERROR) return MRFROMLONG(LIT_ERROR);
  d->items.insert(pos, text);
  if (d->selected >= pos) d->selected++;
  tk_list_changed(w);
  return MRFROMLONG(pos);
}

MRESULT delete_item(WND* w, SHORT index) {
  LBDATA* d = listbox_data(w);
  if (index < 0 || index >= d->items.size()) return MRFROMLONG(LIT_ERROR);
  d->items.erase(index);
  if (d->selected == index)
    d->selected = LIT_NONE;
  else if (d->selected > index)
    d->selected--;
  tk_list_changed(w);
  return MRFROMLONG(d->items.size());
}

// LM_SELECTITEM: selects index (or, with fSelect FALSE, takes the selection away).
MRESULT select_item(WND* w, LONG index, bool fSelect) {
  LBDATA* d = listbox_data(w);
  if (index != LIT_NONE && (index < 0 || index >= d->items.size())) return MRFROMSHORT(FALSE);
  LONG now = fSelect ? index : (index == LIT_NONE || index == d->selected ? LIT_NONE : d->selected);
  if (now == d->selected) return MRFROMSHORT(TRUE);
  d->selected = now;
  tk_list_select(w, now);
  notify(w, LN_SELECT);
  return MRFROMSHORT(TRUE);
}

// LM_QUERYITEMTEXT: at most cchMax - 1 bytes and a NUL; the count copied.
LONG query_text(WND* w, LONG index, LONG cchMax, PCHAR buf) {
  LBDATA* d = listbox_data(w);
  if (buf == nullptr || cchMax <= 0) return 0;
  buf[0] = '\0';
  if (index < 0 || index >= d->items.size()) return 0;
  std::string_view t = d->items.at(index);
  size_t n = std::min<size_t>(t.size(), (size_t)cchMax - 1);
  std::memcpy(buf, t.data(), n);
  buf[n] = '\0';
  return (LONG)n;
}

MRESULT listbox_key(WND* w, MPARAM mp1, MPARAM mp2) {
  USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
  if (fs & KC_KEYUP) return 0;
  if ((fs & KC_VIRTUALKEY) && (vk == VK_ENTER || vk == VK_NEWLINE)) {
    notify(w, LN_ENTER);
    return MRFROMSHORT(TRUE);
  }
  if ((fs & KC_VIRTUALKEY) && (vk == VK_TAB || vk == VK_BACKTAB || vk == VK_ESC || vk >= VK_F1))
    return w->owner ? WinSendMsg(w->owner, WM_CHAR, mp1, mp2) : 0;
  tk_deliver_key(w, mp1, mp2);
  return MRFROMSHORT(TRUE);
}

}  // namespace

WidgetKind listbox_kind(ULONG) { return WK_LISTBOX; }

LBDATA* listbox_data(WND* w) {
  if (w->ctl == nullptr) w->ctl = new LBDATA;
  return (LBDATA*)w->ctl;
}

void listbox_selected(WND* w, LONG index) {
  LBDATA* d = listbox_data(w);
  if (index < 0 || index >= d->items.size()) index = LIT_NONE;
  if (index == d->selected) return;
  d->selected = index;
  notify(w, LN_SELECT);
}

void listbox_entered(WND* w) { notify(w, LN_ENTER); }

MRESULT EXPENTRY listbox_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_get(hwnd);
  // After WM_DESTROY has freed the lines, a late message (the focus leaving the window as it goes)
  // must not make them again.
  if (w == nullptr || (w->destroying && w->ctl == nullptr)) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  LBDATA* d = listbox_data(w);
  switch (msg) {
    case LM_INSERTITEM: return insert_item(w, (SHORT)SHORT1FROMMP(mp1), (PCSZ)mp2);
    case LM_DELETEITEM: return delete_item(w, (SHORT)SHORT1FROMMP(mp1));
    case LM_DELETEALL:
      d->items.clear();
      d->selected = LIT_NONE;
      tk_list_changed(w);
      return MRFROMSHORT(TRUE);
    case LM_QUERYITEMCOUNT: return MRFROMLONG(d->items.size());
    case LM_SELECTITEM: return select_item(w, (SHORT)SHORT1FROMMP(mp1), SHORT1FROMMP(mp2) != 0);
    case LM_QUERYSELECTION: {
      SHORT after = (SHORT)SHORT1FROMMP(mp1);
      bool found = d->selected != LIT_NONE && (after == LIT_FIRST || d->selected > after);
      return MRFROMLONG(found ? d->selected : LIT_NONE);
    }
    case LM_QUERYITEMTEXT:
      return MRFROMLONG(query_text(w, (SHORT)SHORT1FROMMP(mp1), (SHORT)SHORT2FROMMP(mp1), (PCHAR)mp2));
    case LM_QUERYITEMTEXTLENGTH: {
      SHORT i = (SHORT)SHORT1FROMMP(mp1);
      return MRFROMLONG(i >= 0 && i < d->items.size() ? (LONG)d->items.at(i).size() : LIT_ERROR);
    }
    case LM_SETITEMTEXT: {
      SHORT i = (SHORT)SHORT1FROMMP(mp1);
      if (i < 0 || i >= d->items.size()) return MRFROMSHORT(FALSE);
      d->items.set(i, mp2 ? (PCSZ)mp2 : "");
      tk_list_changed(w);
      return MRFROMSHORT(TRUE);
    }
    case LM_SETTOPINDEX: tk_list_set_top(w, (SHORT)SHORT1FROMMP(mp1)); return MRFROMSHORT(TRUE);
    case LM_QUERYTOPINDEX: return MRFROMLONG(d->items.empty() ? LIT_NONE : tk_list_top(w));
    case WM_SETFOCUS: notify(w, SHORT1FROMMP(mp2) ? LN_SETFOCUS : LN_KILLFOCUS); return 0;
    case WM_CHAR: return listbox_key(w, mp1, mp2);
    case WM_DESTROY:
      delete d;
      w->ctl = nullptr;
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

LONG TvxListQueryItemText(HWND hwndList, LONG index, LONG cchMax, PSZ pszText) {
  WND* w = wnd_check(hwndList);
  if (w == nullptr || w->kind != WK_LISTBOX) {
    if (pszText != nullptr && cchMax > 0) pszText[0] = '\0';
    return 0;
  }
  return query_text(w, index, cchMax, pszText);
}

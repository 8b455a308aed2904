// Menus: the action bar built from a menu resource, its pull-downs, and the system menu. A menu
// is a window of class WC_MENU whose items (MENUITEM and text, "~" before the mnemonic letter)
// are kept here; the toolkit shows them (a menu bar, pop-up menus, the system-menu button) and
// tells menu_chosen what the user picked. A plain item posts WM_COMMAND to the frame, which hands
// it to its client; an MIS_SYSCOMMAND item posts WM_SYSCOMMAND.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"

#include <algorithm>
#include <cstring>

namespace {

// The item with that id in w (and, with fDeep, in its pull-downs): its menu and position.
bool find_item(WND* w, USHORT id, bool fDeep, WND** pmenu, LONG* ppos) {
  MENUDATA* d = menu_data(w);
  // This menu's own items are checked before any pull-down, so with duplicate ids the nearer level
  // wins, and within a level the lower position.
  for (size_t i = 0; i < d->items.size(); ++i) {
    if (d->items[i].mi.id == id) {
      *pmenu = w;
      *ppos = (LONG)i;
      return true;
    }
  }
  if (!fDeep) return false;
  // An item without a pull-down, or whose pull-down no longer exists, yields null from wnd_get and
  // is skipped.
  for (auto& it : d->items)
    if (WND* sub = wnd_get(it.mi.hwndSubMenu); sub != nullptr && find_item(sub, id, true, pmenu, ppos))
      return true;
  return false;
}

MRESULT insert_item(WND* w, const MENUITEM* pmi, PCSZ text) {
  MENUDATA* d = menu_data(w);
  if (pmi == nullptr) return MRFROMSHORT(MIT_ERROR);
  // MIT_END becomes the current count. With three items, positions 0 to 3 are accepted and 3
  // appends; 4 or another negative value gives MIT_ERROR.
  LONG pos = pmi->iPosition == MIT_END ? (LONG)d->items.size() : pmi->iPosition;
  if (pos < 0 || pos > (LONG)d->items.size()) return MRFROMSHORT(MIT_ERROR);
  // A separator never keeps a text, and a null text is stored as an empty one.
  MENUITEMDATA it{*pmi, (text && !(pmi->afStyle & MIS_SEPARATOR)) ? text : ""};
  it.mi.iPosition = (SHORT)pos;
  d->items.insert(d->items.begin() + pos, it);
  tk_menu_item_inserted(w, pos);
  return MRFROMSHORT(pos);
}

MRESULT query_item(WND* w, USHORT id, bool fDeep, PMENUITEM pmi) {
  WND* m;
  LONG pos;
  // On failure the caller's MENUITEM is left untouched.
  if (pmi == nullptr || !find_item(w, id, fDeep, &m, &pos)) return MRFROMSHORT(FALSE);
  *pmi = menu_data(m)->items[pos].mi;
  // The stored iPosition dates from the insertion and goes stale when items before it come or go,
  // so the position just found replaces it in the answer.
  pmi->iPosition = (SHORT)pos;
  return MRFROMSHORT(TRUE);
}

MRESULT delete_item(WND* w, USHORT id, bool fDeep) {
  WND* m;
  LONG pos;
  // The result is the item count of w itself, even when the item was missing or sat in a
  // pull-down.
  if (!find_item(w, id, fDeep, &m, &pos)) return MRFROMSHORT(menu_data(w)->items.size());
  // The handle is copied out first because the erase destroys the item that holds it. The
  // pull-down window goes last, when neither the item list nor the toolkit shows an item leading
  // to it.
  HWND sub = menu_data(m)->items[pos].mi.hwndSubMenu;
  menu_data(m)->items.erase(menu_data(m)->items.begin() + pos);
  tk_menu_item_removed(m, pos);
  if (sub != NULLHANDLE) WinDestroyWindow(sub);
  return MRFROMSHORT(menu_data(w)->items.size());
}

MRESULT item_text(WND* w, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* m;
  LONG pos;
  if (!find_item(w, SHORT1FROMMP(mp1), true, &m, &pos)) return 0;
  std::string& t = menu_data(m)->items[pos].text;
  if (msg == MM_SETITEMTEXT) {
    t = mp2 ? (PCSZ)mp2 : "";
    tk_menu_item_changed(m, pos);
    return MRFROMSHORT(TRUE);
  }
  SHORT cch = (SHORT)SHORT2FROMMP(mp1);
  PCHAR buf = (PCHAR)mp2;
  // Without a usable buffer the full length is returned and nothing is copied, so a caller can ask
  // for the size first.
  if (buf == nullptr || cch <= 0) return MRFROMSHORT(t.size());
  // One byte is reserved for the NUL: "~Close" has 6 bytes, so cch 5 copies "~Clo" and returns 4.
  size_t n = std::min<size_t>(t.size(), (size_t)cch - 1);
  std::memcpy(buf, t.data(), n);
  buf[n] = '\0';
  return MRFROMSHORT(n);
}

MRESULT set_attr(WND* w, MPARAM mp1, MPARAM mp2) {
  WND* m;
  LONG pos;
  if (!find_item(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0, &m, &pos)) return MRFROMSHORT(FALSE);
  USHORT mask = SHORT1FROMMP(mp2), bits = SHORT2FROMMP(mp2);
  MENUITEM& mi = menu_data(m)->items[pos].mi;
  // Only bits in the mask change. With attributes 6, mask 2 and bits 0 the result is 4.
  mi.afAttribute = (USHORT)((mi.afAttribute & ~mask) | (bits & mask));
  tk_menu_item_changed(m, pos);
  return MRFROMSHORT(TRUE);
}

// The frame a menu belongs to: up the owners until a frame.
WND* menu_frame(WND* w) {
  while (w != nullptr && w->kind != WK_FRAME) w = wnd_get(w->owner);
  // Null when the owner chain ends without reaching a frame.
  return w;
}

// Creates an empty menu window.
WND* new_menu(HWND parent, HWND owner, ULONG style, USHORT id) {
  return wnd_create(parent, WC_MENU, nullptr, style, 0, 0, 0, 0, owner, id, nullptr, nullptr);
}

// Appends an item to menu w.
void append(WND* w, USHORT style, USHORT attr, USHORT id, HWND sub, PCSZ text) {
  MENUITEM mi = {MIT_END, style, attr, id, sub, 0};
  insert_item(w, &mi, text);
}

}  // namespace

WidgetKind menu_kind(ULONG flStyle) {
  if (flStyle & MS_ACTIONBAR) return WK_ACTIONBAR;
  if (flStyle & MS_TITLEBUTTON) return WK_SYSMENU;
  return WK_POPUPMENU;
}

MENUDATA* menu_data(WND* w) {
  // The item list is made on first use and belongs to the window until WM_DESTROY deletes it.
  if (w->ctl == nullptr) w->ctl = new MENUDATA;
  return (MENUDATA*)w->ctl;
}

const MENUITEMDATA* menu_item_at(WND* w, LONG pos) {
  MENUDATA* d = menu_data(w);
  return pos >= 0 && pos < (LONG)d->items.size() ? &d->items[pos] : nullptr;
}

// The frame is found through the owners, from pull-down to bar to frame, and the item by a deep
// search from the given menu. The message is posted, not sent, so its handler runs later from the
// message loop and not inside the toolkit's call. Picking Close thus queues WM_SYSCOMMAND with
// SC_CLOSE for frame_proc.
void menu_chosen(WND* menu, USHORT id) {
  WND* m;
  LONG pos;
  WND* frame = menu_frame(menu);
  if (frame == nullptr || !find_item(menu, id, true, &m, &pos)) return;
  const MENUITEM& mi = menu_data(m)->items[pos].mi;
  if (mi.afAttribute & MIA_DISABLED) return;
  ULONG msg = (mi.afStyle & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
  WinPostMsg(frame->hwnd, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, TRUE));
}

MRESULT EXPENTRY menu_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_get(hwnd);
  switch (msg) {
    case MM_INSERTITEM: return insert_item(w, (const MENUITEM*)mp1, (PCSZ)mp2);
    case MM_QUERYITEM: return query_item(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0, (PMENUITEM)mp2);
    case MM_DELETEITEM: return delete_item(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
    case MM_QUERYITEMCOUNT: return MRFROMSHORT(menu_data(w)->items.size());
    case MM_ITEMIDFROMPOSITION: {
      // The cast to SHORT turns 0xFFFF into -1, which menu_item_at rejects as out of range.
      const MENUITEMDATA* it = menu_item_at(w, (SHORT)SHORT1FROMMP(mp1));
      return MRFROMSHORT(it ? it->mi.id : MIT_ERROR);
    }
    case MM_ITEMPOSITIONFROMID: {
      WND* m;
      LONG pos;
      bool found = find_item(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0, &m, &pos);
      return MRFROMSHORT(found ? pos : MIT_NONE);
    }
    case MM_SETITEMTEXT:
    case MM_QUERYITEMTEXT: return item_text(w, msg, mp1, mp2);
    case MM_SETITEMATTR: return set_attr(w, mp1, mp2);
    case WM_DESTROY:
      delete (MENUDATA*)w->ctl;
      w->ctl = nullptr;
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu) {
  const RESOURCE* res = TvxFindResource(hmod, RT_MENU, idMenu);
  if (res == nullptr || wnd_check(hwndFrame) == nullptr) return NULLHANDLE;
  WND* bar = new_menu(hwndFrame, hwndFrame, MS_ACTIONBAR | WS_VISIBLE, FID_MENU);
  if (bar == nullptr) return NULLHANDLE;
  HWND hbar = bar->hwnd;
  const MENUITEMRES* items = (const MENUITEMRES*)res->data;
  WND* pull = nullptr;
  // The resource is a flat list in which order carries the structure: a level 0 entry goes on the
  // bar, and deeper entries after it go into the pull-down it opened. Levels 1 and 2 land in the
  // same pull-down. After a level 0 entry without MIS_SUBMENU, pull is null and deeper entries are
  // skipped until the next pull-down opens.
  for (ULONG i = 0; i < res->c; ++i) {
    const MENUITEMRES& r = items[i];
    if (r.level > 0) {
      if (pull != nullptr) append(pull, r.afStyle, r.afAttribute, r.id, NULLHANDLE, r.pszText);
      continue;
    }
    // The bar owns the pull-down, which lets menu_frame climb from it to the frame.
    pull = (r.afStyle & MIS_SUBMENU) ? new_menu(hbar, hbar, 0, r.id) : nullptr;
    append(wnd_get(hbar), r.afStyle, r.afAttribute, r.id, pull ? pull->hwnd : NULLHANDLE, r.pszText);
  }
  return hbar;
}

// Builds two levels: a title button holding a single SC_SYSMENU item, whose pull-down holds Close.
// If the pull-down cannot be created, the button is still returned, without items.
HWND menu_create_sysmenu(HWND hwndFrame) {
  WND* sys = new_menu(hwndFrame, hwndFrame, MS_TITLEBUTTON | WS_VISIBLE, FID_SYSMENU);
  if (sys == nullptr) return NULLHANDLE;
  HWND hsys = sys->hwnd;
  WND* pull = new_menu(hsys, hsys, 0, SC_SYSMENU);
  if (pull == nullptr) return hsys;
  append(pull, MIS_TEXT | MIS_SYSCOMMAND, 0, SC_CLOSE, NULLHANDLE, "~Close");
  append(wnd_get(hsys), MIS_SUBMENU | MIS_SYSCOMMAND, 0, SC_SYSMENU, pull->hwnd, "");
  return hsys;
}

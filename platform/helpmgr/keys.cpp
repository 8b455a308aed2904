// F1: which panel the help tables name for the window that has the focus (see helpmgr.h for the
// rules), shown by the instance that serves the window.
#include "helpmgr/helpmgr_instance.h"
#include "pmwin/pmwin_window.h"

namespace {

// The entry that names window w in the help table of h; the window associated with h also takes
// the table's first entry when no entry names its id. nullptr when none.
const HELPITEM* entry_for(const HELPINST* h, const WND* w, HWND hwndApp) {
  if (h->idTable == 0 || w == nullptr) return nullptr;
  const RESOURCE* r = TvxFindResource(h->hmodTable, RT_HELPTABLE, h->idTable);
  if (r == nullptr || r->data == nullptr || r->c == 0) return nullptr;
  const HELPITEM* items = (const HELPITEM*)r->data;
  for (ULONG i = 0; i < r->c; ++i)
    if (items[i].idAppWindow == w->id) return &items[i];
  return w->hwnd == hwndApp ? &items[0] : nullptr;
}

// The panel that subtable idSub names for item idItem; 0 when none.
USHORT subtable_panel(const HELPINST* h, USHORT idSub, USHORT idItem) {
  if (idSub == 0) return 0;
  const RESOURCE* r = TvxFindResource(h->hmodTable, RT_HELPSUBTABLE, idSub);
  if (r == nullptr || r->data == nullptr) return 0;
  const HELPSUBITEM* items = (const HELPSUBITEM*)r->data;
  for (ULONG i = 0; i < r->c; ++i)
    if (items[i].idItem == idItem) return items[i].idPanel;
  return 0;
}

// The panel for F1 with the focus on `focus`: its item's panel in the active window's subtable,
// else the active window's extended help panel, else that of the nearest owner named in the table.
USHORT panel_for(const HELPINST* h, WND* focus, HWND hwndApp) {
  WND* active = wnd_toplevel(focus);
  if (const HELPITEM* e = entry_for(h, active, hwndApp)) {
    USHORT item = focus != active ? subtable_panel(h, e->idSubTable, focus->id) : 0;
    return item != 0 ? item : e->idExtPanel;
  }
  WND* w = active;
  for (int depth = 0; w != nullptr && w->hwnd != HWND_DESKTOP && depth < 64; ++depth) {
    w = wnd_get(w->owner != NULLHANDLE ? w->owner : w->parent);
    if (const HELPITEM* e = entry_for(h, w, hwndApp)) return e->idExtPanel;
  }
  return 0;
}

}  // namespace

BOOL helpinst_key(HWND hwnd) {
  HWND hwndApp = NULLHANDLE;
  HELPINST* h = helpinst_serving(hwnd, &hwndApp);
  WND* focus = wnd_get(hwnd);
  if (h == nullptr || focus == nullptr) return FALSE;
  USHORT panel = panel_for(h, focus, hwndApp);
  ULONG rc = panel != 0 ? helpinst_show(h, panel) : HMERR_HELPITEM_NOT_FOUND;
  if (rc != 0) helpinst_report(h, hwndApp, rc);
  return TRUE;
}

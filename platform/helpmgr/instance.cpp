// Help instances: WinCreateHelpInstance, WinAssociateHelpInstance, WinDestroyHelpInstance, the
// instance's object window with its HM_ messages, and what the help window shows (the current
// panel and the way back).
#include "helpmgr/helpmgr_instance.h"
#include "helpmgr/helpmgr_render.h"
#include "pmwin/pmwin_window.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

const char kClass[] = "#HelpManager";

std::map<HWND, std::unique_ptr<HELPINST>>& instances() {
  static std::map<HWND, std::unique_ptr<HELPINST>> m;
  return m;
}

// Application window -> the instance that serves it.
std::map<HWND, HWND>& associations() {
  static std::map<HWND, HWND> m;
  return m;
}

// The resource id of a help table named as (PHELPTABLE)MAKELONG(id, 0xFFFF); 0 when phtHelpTable
// is no such name (a pointer to a table in memory is not offered).
USHORT table_resource_id(PHELPTABLE pht) {
  std::uintptr_t v = (std::uintptr_t)pht;
  std::uintptr_t high = v >> 16;
  bool named = high == 0xFFFF || high == ~(std::uintptr_t)0 >> 16;  // as ULONG or sign-extended LONG
  return named ? (USHORT)(v & 0xFFFF) : 0;
}

// Takes the help table and the library of phinit into h; the first failure's HMERR_ code or 0.
ULONG load_instance(HELPINST* h, const HELPINIT* phinit) {
  h->title = phinit->pszHelpWindowTitle ? phinit->pszHelpWindowTitle : "Help";
  h->hmodTable = phinit->hmodHelpTableModule;
  ULONG rc = 0;
  if (phinit->phtHelpTable != nullptr) {
    h->idTable = table_resource_id(phinit->phtHelpTable);
    if (h->idTable == 0 || TvxFindResource(h->hmodTable, RT_HELPTABLE, h->idTable) == nullptr)
      rc = HMERR_HELPTABLE_UNDEFINE;
  }
  h->libError = helplib_load(helplib_locate(phinit->pszHelpLibraryName), &h->lib);
  return rc != 0 ? rc : h->libError;
}

void forget_instance(HWND hwnd) {
  auto it = instances().find(hwnd);
  if (it == instances().end()) return;
  helpwin_close(it->second.get());
  auto& assoc = associations();
  for (auto a = assoc.begin(); a != assoc.end();) a = a->second == hwnd ? assoc.erase(a) : std::next(a);
  instances().erase(it);
}

MRESULT EXPENTRY instance_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HELPINST* h = helpinst_get(hwnd);
  switch (msg) {
    case HM_DISPLAY_HELP:
      if (h == nullptr) return MRFROMLONG(HMERR_INVALID_HELP_INSTANCE_HDL);
      if (LONGFROMMP(mp2) != HM_RESOURCEID || SHORT1FROMMP(mp1) == 0)
        return MRFROMLONG(HMERR_PANEL_NOT_FOUND);
      return MRFROMLONG(helpinst_show(h, SHORT1FROMMP(mp1)));
    case HM_SET_COVERPAGE_SIZE:
      if (h != nullptr && mp1 != nullptr) {
        h->cover = *(const RECTL*)PVOIDFROMMP(mp1);
        helpwin_place(h);
      }
      return 0;
    case WM_DESTROY: forget_instance(hwnd); return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

HELPINST* helpinst_get(HWND hwnd) {
  auto it = instances().find(hwnd);
  return it == instances().end() || wnd_get(hwnd) == nullptr ? nullptr : it->second.get();
}

HELPINST* helpinst_serving(HWND hwnd, HWND* phwndApp) {
  WND* w = wnd_get(hwnd);
  for (int depth = 0; w != nullptr && w->hwnd != HWND_DESKTOP && depth < 64; ++depth) {
    auto it = associations().find(w->hwnd);
    if (it != associations().end())
      if (HELPINST* h = helpinst_get(it->second)) {
        *phwndApp = w->hwnd;
        return h;
      }
    w = wnd_get(w->owner != NULLHANDLE ? w->owner : w->parent);
  }
  return nullptr;
}

HWND WinCreateHelpInstance(HAB, PHELPINIT phinit) {
  if (phinit == nullptr || (phinit->cb != HELPINIT_CB && phinit->cb != sizeof(HELPINIT))) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return NULLHANDLE;
  }
  pm_start();
  if (class_find(kClass) == nullptr)
    class_register(kClass, instance_proc, 0, 0, [](ULONG) { return WK_NONE; });
  HWND hwnd =
      WinCreateWindow(HWND_OBJECT, kClass, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
  if (hwnd == NULLHANDLE) return NULLHANDLE;
  auto h = std::make_unique<HELPINST>();
  h->hwnd = hwnd;
  phinit->ulReturnCode = load_instance(h.get(), phinit);
  instances()[hwnd] = std::move(h);
  helpwin_watch_keys();
  return hwnd;
}

BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp) {
  if (hwndApp == HWND_DESKTOP || wnd_check(hwndApp) == nullptr) return FALSE;
  if (hwndHelpInstance == NULLHANDLE) {
    associations().erase(hwndApp);
    return TRUE;
  }
  if (helpinst_get(hwndHelpInstance) == nullptr) {
    pm_set_error(PMERR_INVALID_HWND);
    return FALSE;
  }
  auto& assoc = associations();
  for (auto a = assoc.begin(); a != assoc.end();)  // windows gone since: their handles never return
    a = wnd_get(a->first) == nullptr ? assoc.erase(a) : std::next(a);
  assoc[hwndApp] = hwndHelpInstance;
  return TRUE;
}

BOOL WinDestroyHelpInstance(HWND hwndHelpInstance) {
  if (helpinst_get(hwndHelpInstance) == nullptr) {
    pm_set_error(PMERR_INVALID_HWND);
    return FALSE;
  }
  return WinDestroyWindow(hwndHelpInstance);  // WM_DESTROY forgets the instance
}

void helpinst_report(HELPINST* h, HWND hwndApp, ULONG error) {
  if (hwndApp == NULLHANDLE)
    for (const auto& [app, inst] : associations())
      if (inst == h->hwnd && wnd_get(app) != nullptr) {
        hwndApp = app;
        break;
      }
  if (hwndApp == NULLHANDLE) return;
  // A frame's procedure is the layer's: the program's own is its client's.
  HWND client = WinWindowFromID(hwndApp, FID_CLIENT);
  WinSendMsg(client != NULLHANDLE ? client : hwndApp, HM_ERROR, MPFROMLONG(error), MPVOID);
}

// Dialogs from templates: WinLoadDlg parses the template (an array of DLGITEM) and creates the
// frame and its controls, WinProcessDlg runs the modal loop until WinDismissDlg, WinDlgBox does
// both. A dialog dismissed while it handles WM_INITDLG is never shown and its loop never runs.
// Also the dialog-item shorthands (WinSendDlgItemMsg...).
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_dialog.h"
#include "pmwin/pmwin_dlgunits.h"
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

#include <charconv>
#include <cstdlib>

namespace {

// Creates the controls of the template under the dialog frame; false when one cannot be made.
bool dlg_create_controls(WND* dlg, const DLGITEM* items, ULONG n) {
  for (ULONG i = 1; i < n; ++i) {
    const DLGITEM& it = items[i];
    RECTL r = dlg_rect_to_pixels(it.x, it.y, it.cx, it.cy);
    WND* c =
        wnd_create(dlg->hwnd, it.pszClass, it.pszText, it.flStyle, r.xLeft, r.yBottom, r.xRight - r.xLeft,
                   r.yTop - r.yBottom, dlg->hwnd, it.id, (PVOID)it.pCtlData, it.pszFont);
    if (c == nullptr) return false;
    c->hmod = dlg->hmod;
    if (c->kind == WK_ICON && it.pszText != nullptr && it.pszText[0] == '#')
      WinSendMsg(c->hwnd, SM_SETHANDLE, MPFROMLONG(tk_icon_load(dlg->hmod, std::atoi(it.pszText + 1))),
                 MPVOID);
  }
  return true;
}

// Shows a dialog that its WM_INITDLG left hidden, and activates it.
void dlg_show(HWND hwnd) {
  WinShowWindow(hwnd, TRUE);
  if (WND* w = wnd_get(hwnd)) tk_activate(w);
}

// TRUE when w and every window above it up to its top-level window are visible and enabled.
bool focusable(WND* w) {
  for (WND* a = w; a != nullptr && a != wnd_desktop(); a = wnd_get(a->parent))
    if (!(a->style & WS_VISIBLE) || (a->style & WS_DISABLED)) return false;
  return w != nullptr;
}

}  // namespace

HWND dlg_focus_before(VOID) { return WinQueryFocus(HWND_DESKTOP); }

VOID dlg_focus_return(HWND hwndBefore, HWND hwndOwner) {
  WND* w = wnd_get(hwndBefore);
  if (!focusable(w)) w = wnd_get(hwndOwner);
  if (!focusable(w)) return;
  HWND hwnd = w->hwnd;
  if (WND* top = wnd_toplevel(w)) tk_activate(top);
  if ((w = wnd_get(hwnd)) != nullptr) focus_set(w, false);
}

HWND dlg_create(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, const DLGITEM* items,
                ULONG n, PVOID pCreateParams, bool fModal) {
  pm_start();
  if (items == nullptr || n == 0 || pfnDlgProc == nullptr) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return NULLHANDLE;
  }
  const DLGITEM& d = items[0];
  RECTL r = dlg_rect_to_pixels(d.x, d.y, d.cx, d.cy);
  ULONG fcf = d.flCreateFlags;
  WND* w = wnd_create(hwndParent, WC_FRAME, d.pszText, d.flStyle & ~WS_VISIBLE, r.xLeft, r.yBottom,
                      r.xRight - r.xLeft, r.yTop - r.yBottom, hwndOwner, d.id, &fcf, d.pszFont);
  if (w == nullptr) return NULLHANDLE;
  HWND hwnd = w->hwnd;
  w->hmod = hmod;
  w->dlg = new DLGSTATE;
  w->dlg->modal = fModal;
  if (fModal) tk_set_modal(w, true);
  if (fcf & FCF_SYSMENU) menu_create_sysmenu(hwnd);
  if (fcf & FCF_TITLEBAR)
    WinCreateWindow(hwnd, WC_TITLEBAR, d.pszText, 0, 0, 0, 0, 0, hwnd, HWND_TOP, FID_TITLEBAR, nullptr,
                    nullptr);
  if (!dlg_create_controls(w, items, n)) {
    WinDestroyWindow(hwnd);
    return NULLHANDLE;
  }
  w->pfn = pfnDlgProc;  // the dialog procedure sees every message first from now on
  WND* first = focus_first(w);
  HWND hwndFirst = first ? first->hwnd : NULLHANDLE;
  MRESULT fFocusSet = WinSendMsg(hwnd, WM_INITDLG, MPFROMHWND(hwndFirst), MPFROMP(pCreateParams));
  if ((w = wnd_get(hwnd)) == nullptr) return NULLHANDLE;
  if (w->dlg != nullptr && w->dlg->dismissed) return hwnd;
  if (!fFocusSet && wnd_get(hwndFirst) != nullptr) focus_set(wnd_get(hwndFirst), false);
  if (d.flStyle & WS_VISIBLE) dlg_show(hwnd);
  return hwnd;
}

HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams) {
  pm_start();
  const RESOURCE* res = TvxFindResource(hmod, RT_DIALOG, idDlg);
  if (res == nullptr) return NULLHANDLE;
  return dlg_create(hwndParent, hwndOwner, pfnDlgProc, hmod, (const DLGITEM*)res->data, res->c, pCreateParams,
                    false);
}

ULONG WinProcessDlg(HWND hwndDlg) {
  WND* w = wnd_check(hwndDlg);
  if (w == nullptr) return DID_ERROR;
  if (w->dlg == nullptr) w->dlg = new DLGSTATE;
  if (!w->dlg->dismissed) {
    if (!w->dlg->modal) {
      w->dlg->modal = true;
      tk_set_modal(w, true);
    }
    dlg_show(hwndDlg);
    DLGSTATE* st = (w = wnd_get(hwndDlg)) ? w->dlg : nullptr;
    if (st != nullptr) queue_run_until(&st->dismissed);
    if ((w = wnd_get(hwndDlg)) == nullptr || w->dlg == nullptr) return DID_ERROR;
    if (!w->dlg->dismissed) WinDismissDlg(hwndDlg, DID_CANCEL);  // the program is quitting
  }
  w->dlg->modal = false;
  tk_set_modal(w, false);
  return w->dlg->result;
}

ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams) {
  pm_start();
  const RESOURCE* res = TvxFindResource(hmod, RT_DIALOG, idDlg);
  if (res == nullptr) return DID_ERROR;
  HWND hwndFocus = dlg_focus_before();
  HWND hwnd = dlg_create(hwndParent, hwndOwner, pfnDlgProc, hmod, (const DLGITEM*)res->data, res->c,
                         pCreateParams, true);
  if (hwnd == NULLHANDLE) return DID_ERROR;
  ULONG result = WinProcessDlg(hwnd);
  WinDestroyWindow(hwnd);
  dlg_focus_return(hwndFocus, hwndOwner);
  return result;
}

BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult) {
  WND* w = wnd_check(hwndDlg);
  if (w == nullptr) return FALSE;
  if (w->dlg == nullptr) w->dlg = new DLGSTATE;
  w->dlg->dismissed = true;
  w->dlg->result = usResult;
  WinShowWindow(hwndDlg, FALSE);
  tk_wake();
  return TRUE;
}

MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HWND item = WinWindowFromID(hwndDlg, idItem);
  if (item == NULLHANDLE) return 0;
  return WinSendMsg(item, msg, mp1, mp2);
}

BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText) {
  HWND item = WinWindowFromID(hwndDlg, idItem);
  return item != NULLHANDLE && WinSetWindowText(item, pszText);
}

ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG lMaxText, PSZ pszText) {
  HWND item = WinWindowFromID(hwndDlg, idItem);
  if (item == NULLHANDLE) {
    if (pszText != nullptr && lMaxText > 0) pszText[0] = '\0';
    return 0;
  }
  return (ULONG)WinQueryWindowText(item, lMaxText, pszText);
}

// The number as "%d" (fSigned) or "%u" writes it; without a general formatter, since a list fill
// sets its count this way once per line.
BOOL WinSetDlgItemShort(HWND hwndDlg, ULONG idItem, USHORT usValue, BOOL fSigned) {
  char buf[8];
  int value = fSigned ? (int)(SHORT)usValue : (int)usValue;
  *std::to_chars(buf, buf + sizeof buf - 1, value).ptr = '\0';
  return WinSetDlgItemText(hwndDlg, idItem, buf);
}

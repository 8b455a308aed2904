// Position, size, visibility and state of windows: WinSetWindowPos and its queries, showing,
// enabling, repainting, and the mapping of points between windows.
//
// The model is authoritative: positions are kept in the parent's coordinates with the origin at
// its lower-left corner and handed to the toolkit, which turns them upside down.
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

namespace {

// An active top-level window that leaves the screen hands the activation back to its owner's
// frame, as the original did (some window systems would leave no window active).
void activate_owner(WND* w, bool wasActive) {
  if (!wasActive || w->parent != HWND_DESKTOP) return;
  if (WND* o = wnd_toplevel(wnd_get(w->owner)); o != nullptr && o != w) tk_activate(o);
}

// Shows or hides w; sends WM_SHOW when its visibility changes.
void set_visible(WND* w, bool fShow) {
  bool was = (w->style & WS_VISIBLE) != 0;
  if (was == fShow) return;
  bool wasActive = w->active;
  HWND hwnd = w->hwnd;
  if (fShow)
    w->style |= WS_VISIBLE;
  else
    w->style &= ~WS_VISIBLE;
  tk_sync_visible(w);
  if (!fShow) activate_owner(w, wasActive);
  WinSendMsg(hwnd, WM_SHOW, MPFROMSHORT(fShow), MPVOID);
}

// Applies SWP_SIZE and SWP_MOVE; sends WM_SIZE and lays out a frame when the size changed.
void set_rect(WND* w, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  LONG oldcx = w->cx, oldcy = w->cy;
  if (fl & SWP_SIZE) {
    w->cx = cx > 0 ? cx : 0;
    w->cy = cy > 0 ? cy : 0;
  }
  if (fl & SWP_MOVE) {
    w->x = x;
    w->y = y;
  }
  tk_sync_geometry(w);
  if (w->kind == WK_FRAME) frame_format(w);
  for (HWND h : w->children)  // children keep their distance from the bottom edge
    if (WND* c = wnd_get(h)) tk_sync_geometry(c);
  if (oldcx != w->cx || oldcy != w->cy)
    WinSendMsg(w->hwnd, WM_SIZE, MPFROM2SHORT(oldcx, oldcy), MPFROM2SHORT(w->cx, w->cy));
}

// Offset of w's origin on the screen.
POINTL screen_origin(WND* w) {
  POINTL p = {0, 0};
  for (; w != nullptr && w->hwnd != HWND_DESKTOP; w = wnd_get(w->parent)) {
    p.x += w->x;
    p.y += w->y;
  }
  return p;
}

}  // namespace

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || w->hwnd == HWND_DESKTOP) return FALSE;
  if (fl & SWP_MINIMIZE) {  // the window leaves the screen first; the rest is kept for restoring
    bool wasActive = w->active;
    w->minimized = true;
    tk_sync_minimized(w);
    activate_owner(w, wasActive);
    if (fl & (SWP_SIZE | SWP_MOVE)) set_rect(w, x, y, cx, cy, fl & (SWP_SIZE | SWP_MOVE));
    return TRUE;
  }
  if ((fl & SWP_RESTORE) && w->minimized) {
    w->minimized = false;
    tk_sync_minimized(w);
  }
  if (fl & (SWP_SIZE | SWP_MOVE)) set_rect(w, x, y, cx, cy, fl);
  if ((w = wnd_get(hwnd)) == nullptr) return TRUE;
  if ((fl & SWP_ZORDER) && hwndInsertBehind == HWND_TOP) tk_raise(w);
  if (fl & SWP_SHOW) set_visible(w, true);
  if (fl & SWP_HIDE) set_visible(w, false);
  if ((w = wnd_get(hwnd)) != nullptr && (fl & SWP_ACTIVATE)) tk_activate(w);
  return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || pswp == nullptr) return FALSE;
  pswp->fl = (w->minimized ? SWP_MINIMIZE : 0) | ((w->style & WS_VISIBLE) ? SWP_SHOW : SWP_HIDE);
  pswp->x = w->x;
  pswp->y = w->y;
  pswp->cx = w->cx;
  pswp->cy = w->cy;
  pswp->hwndInsertBehind = HWND_TOP;
  pswp->hwnd = hwnd;
  pswp->ulReserved1 = pswp->ulReserved2 = 0;
  return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || prcl == nullptr) return FALSE;
  *prcl = RECTL{0, 0, w->cx, w->cy};
  return TRUE;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, LONG cwpt) {
  WND* from = wnd_check(hwndFrom);
  WND* to = wnd_check(hwndTo);
  if (from == nullptr || to == nullptr || prgptl == nullptr || cwpt < 0) return FALSE;
  POINTL a = screen_origin(from), b = screen_origin(to);
  for (LONG i = 0; i < cwpt; ++i) {
    prgptl[i].x += a.x - b.x;
    prgptl[i].y += a.y - b.y;
  }
  return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || w->hwnd == HWND_DESKTOP) return FALSE;
  set_visible(w, fShow != FALSE);
  return TRUE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
  WND* w = wnd_check(hwnd);
  return w != nullptr && wnd_is_showing(w);
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || w->hwnd == HWND_DESKTOP) return FALSE;
  bool was = !(w->style & WS_DISABLED);
  if (fEnable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  tk_sync_enabled(w);
  if (was != (fEnable != FALSE)) WinSendMsg(hwnd, WM_ENABLE, MPFROMSHORT(fEnable), MPVOID);
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  WND* w = wnd_check(hwnd);
  return w != nullptr && !(w->style & WS_DISABLED);
}

BOOL WinUpdateWindow(HWND hwnd) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr) return FALSE;
  tk_update(w);
  return TRUE;
}

BOOL WinInvalidateRegion(HWND hwnd, HRGN, BOOL fIncludeChildren) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr) return FALSE;
  tk_invalidate(w, fIncludeChildren != FALSE);
  return TRUE;
}

BOOL WinInvalidateRect(HWND hwnd, PRECTL, BOOL fIncludeChildren) {
  return WinInvalidateRegion(hwnd, NULLHANDLE, fIncludeChildren);
}

void wnd_moved_by_user(WND* w, LONG x, LONG y, LONG cx, LONG cy) {
  bool sized = cx != w->cx || cy != w->cy;
  LONG oldcx = w->cx, oldcy = w->cy;
  w->x = x;
  w->y = y;
  w->cx = cx;
  w->cy = cy;
  if (!sized) return;
  if (w->kind == WK_FRAME) frame_format(w);
  WinSendMsg(w->hwnd, WM_SIZE, MPFROM2SHORT(oldcx, oldcy), MPFROM2SHORT(cx, cy));
}

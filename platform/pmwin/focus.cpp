// The input focus, activation and the tab order of dialogs.
//
// The model keeps the focus window; a change made by a program (WinSetFocus) and one made by the
// user in the toolkit both end in wnd_focus_changed, which sends WM_FOCUSCHANGE and WM_SETFOCUS
// once. WM_ACTIVATE follows the toolkit's activation of top-level windows, once per change.
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

namespace {

HWND g_focus = NULLHANDLE;

// A control of dlg that can take the focus: shown (the dialog itself may still be hidden),
// enabled, and of a kind that takes keys.
bool can_focus(WND* dlg, WND* w) {
  for (WND* a = w; a != nullptr && a != dlg; a = wnd_get(a->parent))
    if (!(a->style & WS_VISIBLE) || (a->style & WS_DISABLED)) return false;
  switch (w->kind) {
    case WK_PUSHBUTTON:
    case WK_CHECKBOX:
    case WK_ENTRYFIELD:
    case WK_LISTBOX:
    case WK_SLIDER:
    case WK_WINDOW: return true;
    default: return false;
  }
}

}  // namespace

WND* focus_window() { return wnd_get(g_focus); }

void wnd_focus_changed(WND* wLost, WND* wGot) {
  HWND got = wGot ? wGot->hwnd : NULLHANDLE;
  if (got == g_focus) return;
  HWND lost = wLost && wLost->hwnd == g_focus ? wLost->hwnd : g_focus;
  g_focus = got;
  if (wnd_get(lost) != nullptr) {
    WinSendMsg(lost, WM_FOCUSCHANGE, MPFROMHWND(got), MPFROM2SHORT(FALSE, 0));
    WinSendMsg(lost, WM_SETFOCUS, MPFROMHWND(got), MPFROMSHORT(FALSE));
  }
  if (wnd_get(got) != nullptr && g_focus == got) {
    WinSendMsg(got, WM_FOCUSCHANGE, MPFROMHWND(lost), MPFROM2SHORT(TRUE, 0));
    WinSendMsg(got, WM_SETFOCUS, MPFROMHWND(lost), MPFROMSHORT(TRUE));
  }
}

void focus_set(WND* w, bool fByTab) {
  HWND hwnd = w->hwnd;
  wnd_focus_changed(focus_window(), w);
  if ((w = wnd_get(hwnd)) != nullptr) tk_set_focus(w, fByTab);
}

BOOL WinSetFocus(HWND, HWND hwndSetFocus) {
  if (hwndSetFocus == NULLHANDLE || hwndSetFocus == HWND_DESKTOP) {
    wnd_focus_changed(focus_window(), nullptr);
    return TRUE;
  }
  WND* w = wnd_check(hwndSetFocus);
  if (w == nullptr) return FALSE;
  focus_set(w, false);
  return TRUE;
}

HWND WinQueryFocus(HWND) {
  if (wnd_get(g_focus) == nullptr) g_focus = NULLHANDLE;
  return g_focus;
}

void wnd_activated(WND* w, bool fActive) {
  if (w->active == fActive) return;
  w->active = fActive;
  WinSendMsg(w->hwnd, WM_ACTIVATE, MPFROMSHORT(fActive), MPFROMHWND(w->hwnd));
}

HWND WinQueryActiveWindow(HWND) {
  for (HWND h : wnd_desktop()->children)
    if (WND* w = wnd_get(h); w != nullptr && w->active) return h;
  return NULLHANDLE;
}

WND* focus_next_tabstop(WND* dlg, WND* from, bool fBackward) {
  std::vector<WND*> all = wnd_descendants(dlg);
  std::vector<WND*> stops;
  for (WND* c : all)
    if ((c->style & WS_TABSTOP) && can_focus(dlg, c)) stops.push_back(c);
  if (stops.empty()) return nullptr;
  size_t n = stops.size(), at = n;
  for (size_t i = 0; i < n; ++i)
    if (stops[i] == from) at = i;
  if (at == n) return fBackward ? stops.back() : stops.front();
  return stops[fBackward ? (at + n - 1) % n : (at + 1) % n];
}

WND* focus_first(WND* dlg) {
  if (WND* t = focus_next_tabstop(dlg, nullptr, false)) return t;
  for (WND* c : wnd_descendants(dlg))
    if (can_focus(dlg, c)) return c;
  return nullptr;
}

WND* focus_group_next(WND* dlg, WND* from, bool fBackward) {
  std::vector<WND*> all = wnd_descendants(dlg);
  size_t at = all.size();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == from) at = i;
  if (at == all.size()) return nullptr;
  size_t first = at, last = at;  // the group: from its WS_GROUP control to before the next one
  while (first > 0 && !(all[first]->style & WS_GROUP)) --first;
  while (last + 1 < all.size() && !(all[last + 1]->style & WS_GROUP)) ++last;
  size_t n = last - first + 1;
  for (size_t k = 1; k < n; ++k) {
    size_t i = first + (fBackward ? (at - first + n - k) % n : (at - first + k) % n);
    if (can_focus(dlg, all[i])) return all[i];
  }
  return nullptr;
}

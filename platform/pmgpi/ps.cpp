// Presentation spaces: WinGetPS and WinReleasePS for drawing at any time, WinBeginPaint and
// WinEndPaint for painting. A presentation space is only a window and its attributes; where the
// drawing goes (the current paint or the backing image) is decided at each drawing call.
#include "pmgpi/pmgpi_internal.h"
#include "pmwin/pmwin_window.h"

namespace {

HandleTable<PSDATA> g_ps(0x5);

// A new presentation space of hwnd with default attributes; NULLHANDLE when hwnd names no window.
HPS ps_new(HWND hwnd, bool fPaint) {
  if (wnd_check(hwnd) == nullptr) return NULLHANDLE;
  auto ps = std::make_unique<PSDATA>();
  PSDATA* p = ps.get();
  p->hwnd = hwnd;
  p->fPaint = fPaint;
  p->hps = g_ps.add(std::move(ps));
  return p->hps;
}

// Frees hps when it is of the kind fPaint says; the other kind is refused as a bad handle.
BOOL ps_free(HPS hps, bool fPaint) {
  PSDATA* ps = g_ps.get(hps);
  if (ps == nullptr || ps->fPaint != fPaint) {
    pm_set_error(PMERR_INVALID_HPS);
    return FALSE;
  }
  return g_ps.remove(hps);
}

}  // namespace

PSDATA* ps_check(HPS hps) {
  PSDATA* ps = g_ps.get(hps);
  if (ps == nullptr) pm_set_error(PMERR_INVALID_HPS);
  return ps;
}

HPS WinGetPS(HWND hwnd) { return ps_new(hwnd, false); }

BOOL WinReleasePS(HPS hps) { return ps_free(hps, false); }

HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint) {
  if (hps != NULLHANDLE) {  // the layer has no spaces of other kinds to paint with
    pm_set_error(PMERR_INVALID_HPS);
    return NULLHANDLE;
  }
  HPS h = ps_new(hwnd, true);
  if (h != NULLHANDLE && prclPaint != nullptr) WinQueryWindowRect(hwnd, prclPaint);
  return h;
}

BOOL WinEndPaint(HPS hps) { return ps_free(hps, true); }

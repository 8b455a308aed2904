// What the help window of an instance shows: the current panel (or the contents), the way back,
// the links followed, and where the window stands on the screen.
#include "helpmgr/helpmgr_instance.h"
#include "helpmgr/helpmgr_render.h"
#include "pmwin/pmwin_window.h"

#include <algorithm>

namespace {

// How many panels Back can return through.
const size_t kMaxHistory = 100;

// The preferred size of the help window, in pixels; smaller when the cover page is.
const LONG kWidth = 640;
const LONG kHeight = 520;

// Makes id the current panel, remembering the one before when the window is open.
void go_to(HELPINST* h, USHORT id) {
  if (helpwin_is_open(h) && h->current != id) {
    h->history.push_back(h->current);
    if (h->history.size() > kMaxHistory) h->history.erase(h->history.begin());
  }
  h->current = id;
  helpwin_present(h);
}

}  // namespace

ULONG helpinst_show(HELPINST* h, USHORT id) {
  if (h->libError != 0) return h->libError;
  if (id != 0 && helplib_find(h->lib, id) == nullptr) return HMERR_PANEL_NOT_FOUND;
  go_to(h, id);
  return 0;
}

void helpinst_link(HELPINST* h, USHORT id) {
  if (helpinst_show(h, id) != 0) helpinst_report(h, NULLHANDLE, HMERR_PANEL_NOT_FOUND);
}

void helpinst_back(HELPINST* h) {
  if (h->history.empty()) return;
  h->current = h->history.back();
  h->history.pop_back();
  helpwin_present(h);
}

void helpinst_closed(HELPINST* h) { h->history.clear(); }

void helpinst_geometry(const HELPINST* h, LONG* x, LONG* yTop, LONG* cx, LONG* cy) {
  LONG sw = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), sh = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  RECTL r = h->cover;
  if (r.xRight <= r.xLeft || r.yTop <= r.yBottom) r = RECTL{0, 0, sw, sh};
  *cx = std::min(kWidth, r.xRight - r.xLeft);
  *cy = std::min(kHeight, r.yTop - r.yBottom);
  *x = r.xLeft + (r.xRight - r.xLeft - *cx) / 2;
  *yTop = sh - r.yTop + (r.yTop - r.yBottom - *cy) / 2;  // OS/2 rectangles grow up from the bottom
}

std::string helpinst_html(const HELPINST* h) {
  const HelpPanel* p = helplib_find(h->lib, h->current);
  return p != nullptr ? helprender_panel(*p) : helprender_contents(h->lib);
}

std::string helpinst_heading(const HELPINST* h) {
  const HelpPanel* p = helplib_find(h->lib, h->current);
  if (p != nullptr) return p->title;
  return h->lib.title.empty() ? std::string("Contents") : h->lib.title;
}

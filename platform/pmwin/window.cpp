// Window objects: the handle table, creation and destruction, the window tree, texts and window
// words. A handle carries a slot number and a generation, so a handle of a destroyed window never
// names a later window that reuses its slot.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

#include <algorithm>
#include <cstring>

namespace {

// The tables live as long as the process: they are made once and never destroyed, so that windows
// still open at exit stay reachable (and are no leak) after the static destructors have run.
std::vector<WND*>& g_slots = *new std::vector<WND*>(1, nullptr);  // slot 0 unused
// Parallel to g_slots: the generation last given out for each slot, kept while the slot is free.
std::vector<USHORT>& g_gens = *new std::vector<USHORT>(1, 0);
std::vector<USHORT>& g_free = *new std::vector<USHORT>;
std::vector<WND*>& g_graveyard = *new std::vector<WND*>;  // destroyed windows, freed when no procedure runs
// Has no slot; wnd_get answers HWND_DESKTOP with it directly.
WND g_desktop;
ERRORID g_lastError = 0;

HWND slot_alloc(WND* w) {
  USHORT slot;
  if (!g_free.empty()) {
    slot = g_free.back();
    g_free.pop_back();
  } else {
    slot = (USHORT)g_slots.size();
    g_slots.push_back(nullptr);
    g_gens.push_back(0);
  }
  // Runs from 1 to 0x7FFF and then starts at 1 again, so it is never 0. Slot 5 in generation 2
  // gives the handle 0x00020005.
  g_gens[slot] = (USHORT)(g_gens[slot] % 0x7FFF + 1);
  g_slots[slot] = w;
  return ((HWND)g_gens[slot] << 16) | slot;
}

void slot_free(HWND hwnd) {
  USHORT slot = (USHORT)(hwnd & 0xFFFF);
  // The generation stays as it is: the empty slot already invalidates the old handle, and
  // slot_alloc raises the number on reuse.
  g_slots[slot] = nullptr;
  g_free.push_back(slot);
}

// Destroys the top-level windows owned by w or by one of its descendants: their widgets hang
// from w's widget, so they could not outlive it.
void destroy_owned(WND* w) {
  // A copy, since each WinDestroyWindow below removes entries from the desktop's own list. Handles
  // in it may die along the way, hence the check for null.
  std::vector<HWND> tops = wnd_desktop()->children;
  for (HWND h : tops) {
    WND* t = wnd_get(h);
    if (t == nullptr || t == w || t->destroying) continue;
    // Starts at the owner of t and climbs through parents, so a dialog owned by a button deep
    // inside w is found too.
    for (WND* o = wnd_get(t->owner); o != nullptr && o != &g_desktop; o = wnd_get(o->parent)) {
      if (o == w) {
        WinDestroyWindow(t->hwnd);
        break;
      }
    }
  }
}

}  // namespace

void pm_set_error(USHORT code) { g_lastError = code ? MAKEULONG(code, SEVERITY_ERROR) : 0; }

// Reading the error also clears it; a second call gives 0 unless something failed in between.
ERRORID WinGetLastError(HAB) {
  ERRORID e = g_lastError;
  g_lastError = 0;
  return e;
}

WND* wnd_desktop() {
  // Refreshed on each call, so that the desktop follows changes of the screen size.
  SIZEL s = tk_screen_size();
  g_desktop.hwnd = HWND_DESKTOP;
  g_desktop.cx = s.cx;
  g_desktop.cy = s.cy;
  g_desktop.style = WS_VISIBLE;
  return &g_desktop;
}

WND* wnd_get(HWND hwnd) {
  if (hwnd == HWND_DESKTOP) return wnd_desktop();
  USHORT slot = (USHORT)(hwnd & 0xFFFF);
  // HWND may be wider than the 32 bits a handle uses; without this test the surplus bits would be
  // lost in the cast to a slot.
  if (hwnd > 0xFFFFFFFFu || slot == 0 || slot >= g_slots.size()) return nullptr;
  WND* w = g_slots[slot];
  return w != nullptr && w->hwnd == hwnd ? w : nullptr;  // the handle carries the slot's generation
}

// For calls that must report a bad handle; wnd_get leaves the last error alone.
WND* wnd_check(HWND hwnd) {
  WND* w = wnd_get(hwnd);
  if (w == nullptr) pm_set_error(PMERR_INVALID_HWND);
  return w;
}

bool wnd_is_showing(const WND* w) {
  for (; w != nullptr && w != &g_desktop; w = wnd_get(w->parent))
    if (!(w->style & WS_VISIBLE)) return false;
  // True only if the chain reached the desktop; a parent that no longer exists counts as not
  // showing.
  return w != nullptr;
}

WND* wnd_toplevel(WND* w) {
  while (w != nullptr && w->parent != HWND_DESKTOP && w->parent != 0) w = wnd_get(w->parent);
  // Null when w was null or a parent on the way up is gone.
  return w;
}

// Each child comes directly before its own descendants, in the order of the children lists.
std::vector<WND*> wnd_descendants(WND* w) {
  std::vector<WND*> out;
  for (HWND h : w->children) {
    WND* c = wnd_get(h);
    if (c == nullptr) continue;
    out.push_back(c);
    std::vector<WND*> sub = wnd_descendants(c);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

// Frees the windows destroyed earlier once no window procedure can still hold one.
void wnd_free_graveyard() {
  // Call this only when no window procedure is running: one further up the stack may still use its
  // WND after destroying the window.
  for (WND* w : g_graveyard) delete w;
  g_graveyard.clear();
}

WND* wnd_create(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                HWND hwndOwner, ULONG id, PVOID pCtlData, PCSZ pszFont) {
  pm_start();
  // Parent 0 and HWND_OBJECT both mean the desktop. For a bad handle wnd_check has already set the
  // error.
  WND* parent = hwndParent == 0 || hwndParent == HWND_OBJECT ? wnd_desktop() : wnd_check(hwndParent);
  const WCLASS* cls = class_find(pszClass);
  if (parent == nullptr) return nullptr;
  if (cls == nullptr || (hwndOwner != 0 && wnd_get(hwndOwner) == nullptr)) {
    pm_set_error(cls == nullptr ? PMERR_INVALID_STRING_PARM : PMERR_INVALID_HWND);
    return nullptr;
  }
  WND* w = new WND;
  w->hwnd = slot_alloc(w);
  w->cls = cls;
  w->pfn = cls->pfn;
  w->parent = parent->hwnd;
  w->owner = hwndOwner;
  w->id = (USHORT)id;
  w->style = flStyle;
  w->text = pszName ? pszName : "";
  w->font = pszFont ? pszFont : "";
  w->x = x;
  w->y = y;
  w->cx = std::max<LONG>(cx, 0);
  w->cy = std::max<LONG>(cy, 0);
  w->words.assign(cls->cbWindowData, 0);
  w->kind = cls->kind ? cls->kind(flStyle) : WK_WINDOW;
  // Must be set before tk_create, which derives the widget's window flags from it. Only for frame
  // classes is the control data read as flags.
  if (cls->pfn == frame_proc && pCtlData != nullptr) w->fcf = *(const ULONG*)pCtlData;
  // The two lists run in parallel and must change together. The window is entered before
  // tk_create, which looks up menu parts by their id.
  parent->children.push_back(w->hwnd);
  parent->child_ids.push_back(w->id);
  tk_create(w);
  CREATESTRUCT cs = {nullptr, pCtlData, id,      HWND_TOP, hwndOwner, cy,          cx,
                     y,       x,        flStyle, pszName,  pszClass,  parent->hwnd};
  HWND hwnd = w->hwnd;
  // The widget already exists here, so the procedure can work on it. Any answer but 0 refuses the
  // creation and undoes it.
  if (WinSendMsg(hwnd, WM_CREATE, MPFROMP(pCtlData), MPFROMP(&cs)) != 0) {
    WinDestroyWindow(hwnd);
    return nullptr;
  }
  // Looked up again, because the procedure may have destroyed the window while handling WM_CREATE.
  return wnd_get(hwnd);
}

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx,
                     LONG cy, HWND hwndOwner, HWND, ULONG id, PVOID pCtlData, PVOID) {
  WND* w = wnd_create(hwndParent, pszClass, pszName, flStyle, x, y, cx, cy, hwndOwner, id, pCtlData, nullptr);
  return w ? w->hwnd : NULLHANDLE;
}

BOOL WinDestroyWindow(HWND hwnd) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || w == &g_desktop) return FALSE;
  // A procedure may call this again from its WM_DESTROY; the second call has nothing left to do.
  if (w->destroying) return TRUE;
  w->destroying = true;
  destroy_owned(w);
  // The children and the widget are still there, so the procedure can read its controls one last
  // time.
  WinSendMsg(hwnd, WM_DESTROY, MPVOID, MPVOID);
  // A copy again: each child takes itself out of w->children.
  std::vector<HWND> kids = w->children;
  for (HWND k : kids) WinDestroyWindow(k);
  // Before tk_destroy, while the window losing the focus still has its widget and a valid handle.
  if (focus_window() == w) wnd_focus_changed(w, nullptr);
  tk_destroy(w);
  if (WND* p = wnd_get(w->parent)) {
    auto at = std::find(p->children.begin(), p->children.end(), hwnd);
    if (at != p->children.end()) {
      // The id goes first, as its index is computed from an iterator that the second erase
      // invalidates.
      p->child_ids.erase(p->child_ids.begin() + (at - p->children.begin()));
      p->children.erase(at);
    }
  }
  delete w->dlg;
  w->dlg = nullptr;
  // From here on the handle is invalid, but the memory stays in the graveyard for procedures of
  // this window still on the stack.
  slot_free(hwnd);
  g_graveyard.push_back(w);
  return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd) { return wnd_get(hwnd) != nullptr; }

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr) return NULLHANDLE;
  WND* p = wnd_get(w->parent);
  switch (cmd) {
    case QW_PARENT: return w->parent;
    case QW_OWNER: return w->owner;
    // The front of the list is the top; wnd_create appends new windows at the bottom.
    case QW_TOP: return w->children.empty() ? NULLHANDLE : w->children.front();
    case QW_BOTTOM: return w->children.empty() ? NULLHANDLE : w->children.back();
    case QW_NEXT:
    case QW_PREV: {
      if (p == nullptr) return NULLHANDLE;
      auto it = std::find(p->children.begin(), p->children.end(), hwnd);
      if (cmd == QW_NEXT)
        return (it == p->children.end() || it + 1 == p->children.end()) ? NULLHANDLE : *(it + 1);
      return it == p->children.begin() ? NULLHANDLE : *(it - 1);
    }
  }
  pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
  return NULLHANDLE;
}

HWND WinWindowFromID(HWND hwndParent, ULONG id) {
  WND* p = wnd_check(hwndParent);
  if (p == nullptr) return NULLHANDLE;
  // Dialog procedures look their controls up for every message they send: only the ids are read.
  auto at = std::find(p->child_ids.begin(), p->child_ids.end(), (USHORT)id);
  // The same index serves both lists. Where siblings share an id, the first one is found.
  if (at != p->child_ids.end()) return p->children[(size_t)(at - p->child_ids.begin())];
  return NULLHANDLE;
}

void wnd_set_text(WND* w, const std::string& text) {
  w->text = text;
  // The control's own state is brought in line with the new text before the widget is
  // synchronised.
  if (w->kind == WK_ENTRYFIELD) entryfield_text_set(w);
  tk_sync_text(w);
}

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr) return FALSE;
  // A frame's title bar is a window with a text of its own and has to get the same one. For other
  // kinds the null handle skips that step.
  HWND client = w->kind == WK_FRAME ? WinWindowFromID(hwnd, FID_TITLEBAR) : NULLHANDLE;
  wnd_set_text(w, pszText ? pszText : "");
  if (WND* t = wnd_get(client)) wnd_set_text(t, w->text);
  // The owner hears of a text set by the program as well; wnd_set_text by itself sends nothing.
  if (w->kind == WK_ENTRYFIELD && w->owner != 0)
    WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, EN_CHANGE), MPFROMHWND(hwnd));
  return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || pchBuffer == nullptr || cchBufferMax <= 0) {
    // The buffer is emptied even for a bad handle, so the caller never reads stale text.
    if (pchBuffer != nullptr && cchBufferMax > 0) pchBuffer[0] = '\0';
    return 0;
  }
  // One byte is kept for the terminating zero: ten characters into a buffer of 5 give 4.
  LONG n = std::min<LONG>((LONG)w->text.size(), cchBufferMax - 1);
  std::memcpy(pchBuffer, w->text.data(), n);
  pchBuffer[n] = '\0';
  return n;
}

LONG WinQueryWindowTextLength(HWND hwnd) {
  WND* w = wnd_check(hwnd);
  return w ? (LONG)w->text.size() : 0;
}

// ---- window words ---------------------------------------------------------------------------------

namespace {

// Gives w a new id, in its parent's list of the children's ids too.
void set_id(WND* w, USHORT id) {
  w->id = id;
  WND* p = wnd_get(w->parent);
  if (p == nullptr) return;
  auto at = std::find(p->children.begin(), p->children.end(), w->hwnd);
  // Without this WinWindowFromID would go on finding the window under its old id.
  if (at != p->children.end()) p->child_ids[(size_t)(at - p->children.begin())] = id;
}

// The bytes [index, index + cb) of w's words, or nullptr (PMERR_PARAMETER_OUT_OF_RANGE).
BYTE* word_at(HWND hwnd, LONG index, size_t cb) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr) return nullptr;
  // The sign is tested before the cast, which would turn a negative index into a huge one. With 8
  // bytes of words, a 4-byte value fits at index 4 but not at 5.
  if (index < 0 || (size_t)index + cb > w->words.size()) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return nullptr;
  }
  return w->words.data() + index;
}

}  // namespace

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
  BYTE* b = word_at(hwnd, index, sizeof p);
  // Copied bytewise, because an index need not be aligned for a pointer.
  if (b) std::memcpy(b, &p, sizeof p);
  return b != nullptr;
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
  PVOID p = nullptr;
  if (BYTE* b = word_at(hwnd, index, sizeof p)) std::memcpy(&p, b, sizeof p);
  return p;
}

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul) {
  // The style lives in the WND, not in the words. Only the value is stored: the widget is not
  // shown, hidden or enabled by it.
  if (index == QWL_STYLE) {
    WND* w = wnd_check(hwnd);
    if (w) w->style = ul;
    return w != nullptr;
  }
  BYTE* b = word_at(hwnd, index, sizeof ul);
  if (b) std::memcpy(b, &ul, sizeof ul);
  return b != nullptr;
}

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
  if (index == QWL_STYLE) {
    WND* w = wnd_check(hwnd);
    return w ? w->style : 0;
  }
  // Stays 0 on failure, which can also be a stored value; the last error tells them apart.
  ULONG ul = 0;
  if (BYTE* b = word_at(hwnd, index, sizeof ul)) std::memcpy(&ul, b, sizeof ul);
  return ul;
}

BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us) {
  if (index == QWS_ID) {
    WND* w = wnd_check(hwnd);
    // Goes through set_id so that the parent's list of ids stays in step.
    if (w) set_id(w, us);
    return w != nullptr;
  }
  BYTE* b = word_at(hwnd, index, sizeof us);
  if (b) std::memcpy(b, &us, sizeof us);
  return b != nullptr;
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
  if (index == QWS_ID) {
    WND* w = wnd_check(hwnd);
    return w ? w->id : 0;
  }
  USHORT us = 0;
  if (BYTE* b = word_at(hwnd, index, sizeof us)) std::memcpy(&us, b, sizeof us);
  return us;
}

BOOL TvxSetAccessibleName(HWND hwnd, PCSZ pszName) {
  WND* w = wnd_check(hwnd);
  // A null name fails without setting an error; a bad handle does set one.
  if (w == nullptr || pszName == nullptr) return FALSE;
  tk_set_accessible_name(w, pszName);
  return TRUE;
}

// Private to pmgpi: the presentation-space record, the handle lookups, colour resolution and the
// drawing calls that the Qt side (qt_draw.cpp) implements. Nothing here holds a
// toolkit type, so the API files read without Qt.
#pragma once

#include "pmgpi.h"
#include "pmwin.h"

#include <memory>
#include <string>
#include <vector>

// One presentation space: where it draws and its attributes.
struct PSDATA {
  HPS hps = 0;
  HWND hwnd = 0;
  bool fPaint = false;  // from WinBeginPaint: draws into the window's current paint if any
  LONG color = CLR_DEFAULT;
  LONG backColor = CLR_DEFAULT;
  LONG backMix = BM_LEAVEALONE;
  LONG marker = MARKSYM_DEFAULT;
  POINTL pos = {0, 0};  // current position
};

// A colour as 0xRRGGBB.
typedef ULONG RGBCOLOR;

// Handles of one kind (presentation spaces, pictures): a slot number and a generation, so that a
// freed handle never names a later object in its slot, and a tag that keeps the kinds apart.
template <typename T>
class HandleTable {
 public:
  explicit HandleTable(ULONG tag) : m_tag(tag << 28) {}
  // Takes p and returns its handle.
  LHANDLE add(std::unique_ptr<T> p) {
    size_t slot = m_free.empty() ? m_items.size() : m_free.back();
    if (m_free.empty()) {
      m_items.emplace_back();
      m_gens.push_back(0);
    } else {
      m_free.pop_back();
    }
    m_gens[slot] = (USHORT)(m_gens[slot] % 0x0FFF + 1);
    m_items[slot] = std::move(p);
    return m_tag | ((LHANDLE)m_gens[slot] << 16) | slot;
  }
  // The object of a handle, or nullptr.
  T* get(LHANDLE h) const {
    size_t slot = h & 0xFFFF;
    if ((h & 0xF0000000u) != m_tag || h > 0xFFFFFFFFu || slot >= m_items.size()) return nullptr;
    return m_gens[slot] == ((h >> 16) & 0x0FFF) ? m_items[slot].get() : nullptr;
  }
  // Frees the object of a handle; false when the handle names none.
  bool remove(LHANDLE h) {
    if (get(h) == nullptr) return false;
    m_items[h & 0xFFFF].reset();
    m_free.push_back(h & 0xFFFF);
    return true;
  }

 private:
  LHANDLE m_tag;
  std::vector<std::unique_ptr<T>> m_items;
  std::vector<USHORT> m_gens;
  std::vector<size_t> m_free;
};

// ---- presentation spaces (ps.cpp) ----------------------------------------------------------------
// The presentation space of a handle, or nullptr with PMERR_INVALID_HPS left for WinGetLastError.
PSDATA* ps_check(HPS hps);

// ---- colours (colors.cpp) ------------------------------------------------------------------------
// True for the colour indexes the layer knows (CLR_DEFAULT .. CLR_PALEGRAY).
bool color_valid(LONG lColor);
// The colour of an index; CLR_DEFAULT is CLR_NEUTRAL, or CLR_BACKGROUND when fBack.
RGBCOLOR color_rgb(LONG lColor, bool fBack);

// ---- the toolkit side (qt_draw.cpp) -----------------------------------------------------------
// The system colours of the window: what it is filled with (CLR_BACKGROUND) and its text colour
// (CLR_NEUTRAL).
RGBCOLOR sys_window_rgb();
RGBCOLOR sys_text_rgb();
// Each drawing call draws into the paint of ps->hwnd when ps->fPaint and the window is inside its
// WM_PAINT, else into the window's backing image (and has it shown). False when the window has no
// painted surface; nothing is drawn then.
bool surface_line(const PSDATA* ps, POINTL from, POINTL to, RGBCOLOR rgb);
bool surface_marker(const PSDATA* ps, POINTL at, LONG symbol, RGBCOLOR rgb);
// Draws the code-page text with its baseline on at's row; *pcxAdvance receives its width.
bool surface_text(const PSDATA* ps, POINTL at, const std::string& text, RGBCOLOR fg, RGBCOLOR bg,
                  bool fOverpaint, LONG* pcxAdvance);

// ---- pictures (qt_draw.cpp) --------------------------------------------------------------------
// A decoded picture, opaque outside qt_draw.cpp.
struct GPIIMAGE;
// Picture id of hmod, stretched to cx x cy unless both are 0; nullptr when missing or undecodable.
GPIIMAGE* image_load(HMODULE hmod, ULONG id, LONG cx, LONG cy);
void image_free(GPIIMAGE* img);
// Draws src (picture pixels, lower-left origin; clipped to the picture) with its lower-left corner
// at dst; a monochrome picture in fg (set bits) and bg (clear bits). False when nothing was drawn.
bool image_draw(const PSDATA* ps, GPIIMAGE* img, const RECTL* src, POINTL dst, RGBCOLOR fg, RGBCOLOR bg);

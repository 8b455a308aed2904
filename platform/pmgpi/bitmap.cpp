// Pictures: GpiLoadBitmap takes a picture from the program's resources, WinDrawBitmap draws it
// unscaled into a presentation space, GpiDeleteBitmap frees it. A monochrome picture keeps its
// bits, so that each drawing chooses the colours of its set and clear bits.
#include "pmgpi/pmgpi_internal.h"
#include "pmwin/pmwin_window.h"

namespace {

// A picture handle owns its decoded image.
struct BITMAPDATA {
  GPIIMAGE* img = nullptr;
  ~BITMAPDATA() { image_free(img); }
};

HandleTable<BITMAPDATA> g_bitmaps(0xB);

}  // namespace

HBITMAP GpiLoadBitmap(HPS hps, HMODULE hmod, ULONG idBitmap, LONG lWidth, LONG lHeight) {
  if (ps_check(hps) == nullptr) return NULLHANDLE;
  if (lWidth < 0 || lHeight < 0) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return NULLHANDLE;
  }
  GPIIMAGE* img = image_load(hmod, idBitmap, lWidth, lHeight);
  if (img == nullptr) {
    pm_set_error(PMERR_RESOURCE_NOT_FOUND);
    return NULLHANDLE;
  }
  auto bm = std::make_unique<BITMAPDATA>();
  bm->img = img;
  return g_bitmaps.add(std::move(bm));
}

BOOL GpiDeleteBitmap(HBITMAP hbm) {
  if (g_bitmaps.remove(hbm)) return TRUE;
  pm_set_error(PMERR_INVALID_HBITMAP);
  return FALSE;
}

BOOL WinDrawBitmap(HPS hpsDst, HBITMAP hbm, PRECTL pwrcSrc, PPOINTL pptlDst, LONG clrFore, LONG clrBack,
                   ULONG fl) {
  PSDATA* ps = ps_check(hpsDst);
  if (ps == nullptr) return FALSE;
  BITMAPDATA* bm = g_bitmaps.get(hbm);
  if (bm == nullptr) {
    pm_set_error(PMERR_INVALID_HBITMAP);
    return FALSE;
  }
  if (fl != DBM_NORMAL) {
    pm_set_error(PMERR_INVALID_DRAW_FLAGS);
    return FALSE;
  }
  if (pptlDst == nullptr || !color_valid(clrFore) || !color_valid(clrBack)) {
    pm_set_error(pptlDst == nullptr ? PMERR_PARAMETER_OUT_OF_RANGE : PMERR_INVALID_COLOR_ATTR);
    return FALSE;
  }
  return image_draw(ps, bm->img, pwrcSrc, *pptlDst, color_rgb(clrFore, false), color_rgb(clrBack, true));
}

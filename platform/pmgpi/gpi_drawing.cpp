// The drawing primitives of a presentation space: the current position (GpiMove) and straight
// lines from it (GpiLine); markers (GpiSetMarker, GpiMarker: the default cross and the small
// circle); and text (GpiCharStringAt: code-page bytes at a baseline point in the current colour,
// with the background of the characters filled or left alone as the background mix says).
#include "pmgpi/pmgpi_internal.h"
#include "pmwin/pmwin_window.h"

#include <cstring>

// ---- lines ----------------------------------------------------------------------------------------
BOOL GpiMove(HPS hps, PPOINTL pptlPoint) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return FALSE;
  if (pptlPoint == nullptr) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return FALSE;
  }
  ps->pos = *pptlPoint;
  return TRUE;
}

LONG GpiLine(HPS hps, PPOINTL pptlEndPoint) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return GPI_ERROR;
  if (pptlEndPoint == nullptr) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return GPI_ERROR;
  }
  POINTL from = ps->pos;
  ps->pos = *pptlEndPoint;  // the position moves on even when the window cannot show the line
  return surface_line(ps, from, *pptlEndPoint, color_rgb(ps->color, false)) ? GPI_OK : GPI_ERROR;
}

// ---- markers --------------------------------------------------------------------------------------
BOOL GpiSetMarker(HPS hps, LONG lSymbol) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return FALSE;
  if (lSymbol != MARKSYM_DEFAULT && lSymbol != MARKSYM_CROSS && lSymbol != MARKSYM_SMALLCIRCLE) {
    pm_set_error(PMERR_INVALID_MARKER_SYMBOL_ATTR);
    return FALSE;
  }
  ps->marker = lSymbol;
  return TRUE;
}

LONG GpiMarker(HPS hps, PPOINTL pptlPoint) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return GPI_ERROR;
  if (pptlPoint == nullptr) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return GPI_ERROR;
  }
  ps->pos = *pptlPoint;
  LONG symbol = ps->marker == MARKSYM_DEFAULT ? MARKSYM_CROSS : ps->marker;
  return surface_marker(ps, *pptlPoint, symbol, color_rgb(ps->color, false)) ? GPI_OK : GPI_ERROR;
}

// ---- text -----------------------------------------------------------------------------------------
LONG GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCSZ pchString) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return GPI_ERROR;
  if (pptlPoint == nullptr || lCount < 0 || (lCount > 0 && pchString == nullptr)) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return GPI_ERROR;
  }
  // A NUL ends the text early: a count one too long must not read past the caller's string.
  std::string text(pchString ? pchString : "", pchString ? strnlen(pchString, (size_t)lCount) : 0);
  LONG cx = 0;
  bool ok = surface_text(ps, *pptlPoint, text, color_rgb(ps->color, false), color_rgb(ps->backColor, true),
                         ps->backMix == BM_OVERPAINT, &cx);
  ps->pos = {pptlPoint->x + cx, pptlPoint->y};
  return ok ? GPI_OK : GPI_ERROR;
}

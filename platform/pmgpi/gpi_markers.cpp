// Markers: the marker symbol of a presentation space (GpiSetMarker) and a marker at a point
// (GpiMarker). The symbols are the default cross and the small circle.
#include "pmgpi/gpi_internal.h"
#include "pmwin/window.h"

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

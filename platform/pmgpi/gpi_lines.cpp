// Lines: the current position (GpiMove) and straight lines from it (GpiLine).
#include "pmgpi/gpi_internal.h"
#include "pmwin/window.h"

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

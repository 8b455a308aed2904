// Text: GpiCharStringAt draws code-page bytes at a baseline point in the current colour, with the
// background of the characters filled or left alone as the background mix says.
#include "pmgpi/gpi_internal.h"
#include "pmwin/window.h"

#include <cstring>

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

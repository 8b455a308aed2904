// Colours and mixes: the colour indexes and their RGB values, and the colour, background colour
// and background mix attributes of a presentation space.
//
// CLR_BACKGROUND and CLR_NEUTRAL follow the system (the window colour and the text colour of the
// desktop theme), so that a picture drawn in them and the text over it match the window around
// them; the other indexes are the fixed colours of the sixteen-colour table.
#include "pmgpi/pmgpi_internal.h"
#include "pmwin/pmwin_window.h"

namespace {

// CLR_WHITE (-2) .. CLR_PALEGRAY (15); the entries of the two system colours are not used.
const RGBCOLOR kFixed[] = {
    0xFFFFFF, 0x000000,                      // white, black
    0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF,  // (background), blue, red, pink
    0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,  // green, cyan, yellow, (neutral)
    0x808080, 0x000080, 0x800000, 0x800080,  // dark gray, dark blue, dark red, dark pink
    0x008000, 0x008080, 0x808000, 0xCCCCCC,  // dark green, dark cyan, brown, pale gray
};

}  // namespace

bool color_valid(LONG lColor) { return lColor >= CLR_DEFAULT && lColor <= CLR_PALEGRAY; }

RGBCOLOR color_rgb(LONG lColor, bool fBack) {
  if (lColor == CLR_DEFAULT) lColor = fBack ? CLR_BACKGROUND : CLR_NEUTRAL;
  if (lColor == CLR_BACKGROUND) return sys_window_rgb();
  if (lColor == CLR_NEUTRAL) return sys_text_rgb();
  if (!color_valid(lColor)) return sys_text_rgb();
  return kFixed[lColor - CLR_WHITE];
}

BOOL GpiSetColor(HPS hps, LONG lColor) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return FALSE;
  if (!color_valid(lColor)) {
    pm_set_error(PMERR_INVALID_COLOR_ATTR);
    return FALSE;
  }
  ps->color = lColor;
  return TRUE;
}

BOOL GpiSetBackColor(HPS hps, LONG lColor) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return FALSE;
  if (!color_valid(lColor)) {
    pm_set_error(PMERR_INVALID_COLOR_ATTR);
    return FALSE;
  }
  ps->backColor = lColor;
  return TRUE;
}

BOOL GpiSetBackMix(HPS hps, LONG lMixMode) {
  PSDATA* ps = ps_check(hps);
  if (ps == nullptr) return FALSE;
  if (lMixMode != BM_DEFAULT && lMixMode != BM_OVERPAINT && lMixMode != BM_LEAVEALONE) {
    pm_set_error(PMERR_INVALID_BACKGROUND_MIX_ATTR);
    return FALSE;
  }
  ps->backMix = lMixMode == BM_DEFAULT ? BM_LEAVEALONE : lMixMode;
  return TRUE;
}

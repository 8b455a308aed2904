// The layer's one rule for turning dialog units into pixels (see dlgunits.cpp).
#pragma once

#include "os2def.h"

LONG dlg_x_to_pixels(LONG x);
LONG dlg_y_to_pixels(LONG y);
LONG dlg_x_from_pixels(LONG x);
LONG dlg_y_from_pixels(LONG y);
// The pixel rectangle of a dialog-unit rectangle (x, y, cx, cy), edge by edge.
RECTL dlg_rect_to_pixels(LONG x, LONG y, LONG cx, LONG cy);

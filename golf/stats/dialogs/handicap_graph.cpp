// The progress graph (9000), ShowHandicapGraphDlgProc: the history of round totals, oldest first,
// as a red line with a small red circle at every round, against a scale of scores from 60 to 110
// (120 on a screen wider than 800 pixels). It is drawn straight into the dialog window, in the
// window's pixels from its lower-left corner, and drawn again whole at every message that may have
// shown, moved or covered it; nothing is kept between drawings.
#include <cstring>

#include "golf/state/state.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "pmwin_ext.h"

namespace {

#define GRAPH_NARROW_SCREEN 800  // screens this wide or narrower get the narrow layout
#define GRAPH_LEFT          100  // x of the first round
#define GRAPH_LOWEST        60   // the lowest total on the scale

// A scale label of value L has its baseline at 5L - 240; a total T is plotted 6 pixels above
// the baseline of its own value, every stroke 5 pixels.
LONG graph_y(LONG total) { return 5 * total - 234; }

void draw_label(HPS hps, LONG x, LONG y, PCSZ text) {
  POINTL at = {x, y};
  GpiCharStringAt(hps, &at, (LONG)std::strlen(text), text);
}

void draw_scale(HPS hps, BOOL wide) {
  if (wide) draw_label(hps, 36, 360, "120");
  draw_label(hps, 36, 310, "110");
  draw_label(hps, 36, 260, "100");
  draw_label(hps, 40, 210, "90");
  draw_label(hps, 40, 160, "80");
  draw_label(hps, 40, 110, "70");
  draw_label(hps, 40, 60, "60");
}

// The height of a history entry: its whole strokes, kept to the scale. A total under 60 (the 0.0
// of a round without any score among them) stands on the 60 line, so the line that follows an
// empty entry starts there and no point leaves the scale.
LONG plotted_total(float entry, LONG highest) {
  LONG total = (LONG)entry;
  if (total > highest) return highest;
  if (total < GRAPH_LOWEST) return GRAPH_LOWEST;
  return total;
}

}  // namespace

VOID draw_handicap_graph(HWND hwnd) {
  BOOL wide = xValue > GRAPH_NARROW_SCREEN;
  LONG step = wide ? 7 : 5;
  LONG highest = wide ? 120 : 110;
  const float* history = handicap_statistics.last95_array;
  HPS hps = WinGetPS(hwnd);
  draw_scale(hps, wide);
  for (LONG i = 0; i < HISTORY_SIZE; i++) {
    POINTL at = {GRAPH_LEFT + step * i, graph_y(plotted_total(history[i], highest))};
    if (i == 0 || history[i] == 0.0f) GpiMove(hps, &at);
    if (history[i] == 0.0f) continue;
    GpiLine(hps, &at);
    GpiSetMarker(hps, MARKSYM_SMALLCIRCLE);
    GpiSetColor(hps, CLR_RED);
    GpiMarker(hps, &at);
  }
  WinReleasePS(hps);
}

MRESULT EXPENTRY ShowHandicapGraphDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      draw_handicap_graph(hwnd);
      return 0;
    case WM_SHOW:
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_PAINT:
    case WM_FOCUSCHANGE:
    case WM_TRACKFRAME:
    case WM_ADJUSTFRAMEPOS:
    case WM_MOUSEMOVE:
    case WM_ENDDRAG: draw_handicap_graph(hwnd); break;
    case WM_COMMAND: TvxDlgClose(hwnd); return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

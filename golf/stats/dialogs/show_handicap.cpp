// The figures dialog (8350), ShowHandicapDlgProc: fills its 20 value fields from the statistics
// block once, when it opens, row by row of figure_rows; any command closes it. The block of the
// three dialogs is defined here.
#include "golf/resources/stats_resources.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "golf/stats/figure_rows.h"
#include "pmwin_ext.h"

statisticstype handicap_statistics;

namespace {

// The value field of each row of figure_rows, in its order.
const ULONG row_fields[] = {
    IDE_STATS_AVERAGE,          IDE_STATS_AVERAGE_LAST5,  IDE_STATS_COURSE_HANDICAP,
    IDE_STATS_COURSE_HCP_LAST5, IDE_STATS_COURSE_AVERAGE, IDE_STATS_COURSE_AVG_LAST5,
    IDE_STATS_HANDICAP_ALL,     IDE_STATS_HANDICAP_LAST5, IDE_STATS_USGA_QRA,
    IDE_STATS_EIGHTEEN,         IDE_STATS_BIRDIE_PERCENT, IDE_STATS_PAR_PERCENT,
    IDE_STATS_BOGEY_PERCENT,    IDE_STATS_DOUBLE_PERCENT, IDE_STATS_STROKES_HOLE,
    IDE_STATS_STROKES_PAR3,     IDE_STATS_STROKES_PAR4,   IDE_STATS_STROKES_PAR5,
    IDE_STATS_PUTTS_HOLE,       IDE_STATS_ROUNDS,
};
static_assert(sizeof row_fields / sizeof row_fields[0] == FIGURE_ROW_COUNT);

void fill_figure_fields(HWND hwnd) {
  for (int row = 0; row < FIGURE_ROW_COUNT; row++) {
    CHAR value[FIGURE_TEXT_SIZE];
    figure_row_value(&figure_rows[row], &handicap_statistics, value);
    WinSetDlgItemText(hwnd, row_fields[row], value);
  }
}

}  // namespace

MRESULT EXPENTRY ShowHandicapDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      fill_figure_fields(hwnd);
      return 0;
    case WM_COMMAND: TvxDlgClose(hwnd); return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// The figures dialog (8350), ShowHandicapDlgProc: fills its 20 value fields from the statistics
// block once, when it opens; any command closes it.
#include "golf/resources/stats_resources.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "golf/stats/statistics.h"
#include "pmwin_ext.h"

namespace {

// One value field and what it shows: a figure's text, or a count written as a signed number.
typedef struct _figure_field {
  ULONG id;
  const CHAR* text;    // NULL for a count
  const SHORT* count;  // NULL for a text
} figure_field;

// In the order the fields are filled.
const figure_field figure_fields[] = {
    {IDE_STATS_HANDICAP_ALL, handicaptotal_str, nullptr},
    {IDE_STATS_HANDICAP_LAST5, handicaptotal2_str, nullptr},
    {IDE_STATS_COURSE_HANDICAP, current_course_handicap_str, nullptr},
    {IDE_STATS_AVERAGE, average_round_str, nullptr},
    {IDE_STATS_COURSE_AVERAGE, average_round_course_str, nullptr},
    {IDE_STATS_AVERAGE_LAST5, last5_rounds_average_str, nullptr},
    {IDE_STATS_COURSE_AVG_LAST5, last5_course_average_str, nullptr},
    {IDE_STATS_COURSE_HCP_LAST5, last5_course_handi_str, nullptr},
    {IDE_STATS_PAR_PERCENT, par_count_str, nullptr},
    {IDE_STATS_BOGEY_PERCENT, bogey_count_str, nullptr},
    {IDE_STATS_BIRDIE_PERCENT, birdie_count_str, nullptr},
    {IDE_STATS_DOUBLE_PERCENT, double_bogey_count_str, nullptr},
    {IDE_STATS_ROUNDS, nullptr, &round_counter},
    {IDE_STATS_EIGHTEEN, nullptr, &eighteen_counter},
    {IDE_STATS_STROKES_HOLE, avg_hole_score_str, nullptr},
    {IDE_STATS_STROKES_PAR3, avg_par_three_str, nullptr},
    {IDE_STATS_STROKES_PAR4, avg_par_four_str, nullptr},
    {IDE_STATS_STROKES_PAR5, avg_par_five_str, nullptr},
    {IDE_STATS_USGA_QRA, nullptr, &usga_qra},
    {IDE_STATS_PUTTS_HOLE, avg_putts_str, nullptr},
};

void fill_figure_fields(HWND hwnd) {
  for (const figure_field& f : figure_fields) {
    if (f.text != nullptr)
      WinSetDlgItemText(hwnd, f.id, f.text);
    else
      WinSetDlgItemShort(hwnd, f.id, (USHORT)*f.count, TRUE);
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

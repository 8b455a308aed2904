// The figures dialog (8350), ShowHandicapDlgProc: fills its 20 value fields from the statistics
// block once, when it opens; any command closes it.
#include "golf/data/number_text.h"
#include "golf/resources/stats_resources.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "golf/stats/statistics.h"
#include "pmwin_ext.h"

namespace {

// One value field and what it shows: a figure's text, a count written whole as a signed number,
// or usga_qra as a signed 16-bit number.
typedef struct _figure_field {
  ULONG id;
  const CHAR* text;   // NULL for a number
  const LONG* count;  // NULL for a text or a short number
  const SHORT* short_number;
} figure_field;

// In the order the fields are filled.
const figure_field figure_fields[] = {
    {IDE_STATS_HANDICAP_ALL, handicaptotal_str, nullptr, nullptr},
    {IDE_STATS_HANDICAP_LAST5, handicaptotal2_str, nullptr, nullptr},
    {IDE_STATS_COURSE_HANDICAP, current_course_handicap_str, nullptr, nullptr},
    {IDE_STATS_AVERAGE, average_round_str, nullptr, nullptr},
    {IDE_STATS_COURSE_AVERAGE, average_round_course_str, nullptr, nullptr},
    {IDE_STATS_AVERAGE_LAST5, last5_rounds_average_str, nullptr, nullptr},
    {IDE_STATS_COURSE_AVG_LAST5, last5_course_average_str, nullptr, nullptr},
    {IDE_STATS_COURSE_HCP_LAST5, last5_course_handi_str, nullptr, nullptr},
    {IDE_STATS_PAR_PERCENT, par_count_str, nullptr, nullptr},
    {IDE_STATS_BOGEY_PERCENT, bogey_count_str, nullptr, nullptr},
    {IDE_STATS_BIRDIE_PERCENT, birdie_count_str, nullptr, nullptr},
    {IDE_STATS_DOUBLE_PERCENT, double_bogey_count_str, nullptr, nullptr},
    {IDE_STATS_ROUNDS, nullptr, &round_counter, nullptr},
    {IDE_STATS_EIGHTEEN, nullptr, &eighteen_counter, nullptr},
    {IDE_STATS_STROKES_HOLE, avg_hole_score_str, nullptr, nullptr},
    {IDE_STATS_STROKES_PAR3, avg_par_three_str, nullptr, nullptr},
    {IDE_STATS_STROKES_PAR4, avg_par_four_str, nullptr, nullptr},
    {IDE_STATS_STROKES_PAR5, avg_par_five_str, nullptr, nullptr},
    {IDE_STATS_USGA_QRA, nullptr, nullptr, &usga_qra},
    {IDE_STATS_PUTTS_HOLE, avg_putts_str, nullptr, nullptr},
};

void fill_figure_fields(HWND hwnd) {
  for (const figure_field& f : figure_fields) {
    if (f.text != nullptr) {
      WinSetDlgItemText(hwnd, f.id, f.text);
    } else if (f.count != nullptr) {
      CHAR text[12];  // a sign and ten digits
      *write_number(text, *f.count, 0) = '\0';
      WinSetDlgItemText(hwnd, f.id, text);
    } else {
      WinSetDlgItemShort(hwnd, f.id, (USHORT)*f.short_number, TRUE);
    }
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

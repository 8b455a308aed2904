// The analysis dialog (510), ShowAnalyzeHandicapDlgProc: for every course of COURSE.DAT, the
// score the golfer should expect there, built hole by hole from his mean strokes per par type. It
// covers courses he has never played; no round is read here.
#include <cstdio>
#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/resources/stats_resources.h"
#include "golf/state/state.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "pmwin_ext.h"

namespace {

// The score to expect on a course: per hole the golfer's mean on par 3, on par 4, or (for par 5
// and any other par) on par 5; the float sum stored back at each hole.
float expected_score(const coursetype* c) {
  float expected = 0.0f;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG par = number_from_field(course_par(c, hole), PAR_FIELD_SIZE);
    if (par == 3)
      expected = expected + handicap_statistics.avg_par_three_total;
    else if (par == 4)
      expected = expected + handicap_statistics.avg_par_four_total;
    else
      expected = expected + handicap_statistics.avg_par_five_total;
  }
  return expected;
}

// Read-all step over COURSE.DAT: one line for the course in the list.
void insert_course_line(void* record, void* context) {
  const coursetype* c = (const coursetype*)record;
  CHAR name[sizeof c->coursename + 1];
  ULONG length = field_length(c->coursename, sizeof c->coursename);
  std::memcpy(name, c->coursename, length);
  name[length] = '\0';
  CHAR line[130];
  std::memset(line, 0, sizeof line);
  std::snprintf(line, sizeof line, "At %-s the next rounds average score should be %d", name,
                (int)expected_score_shown(expected_score(c)));
  WinSendDlgItemMsg(*(HWND*)context, IDL_STATS_ANALYZE, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING),
                    MPFROMP(line));
}

VOID fill_analysis(HWND hwnd) {
  read_all_records(COURSE_FILE, &courseinfo, sizeof courseinfo, insert_course_line, &hwnd);
}

}  // namespace

LONG expected_score_shown(float expected) {
  double shown = (double)expected + 0.5;
  // Only absurd data (scores of hundreds on many thousands of holes) reaches the limits; a
  // float beyond the range of LONG has no conversion, so it shows as the nearest LONG.
  if (shown >= 2147483647.0) return 2147483647;
  if (shown <= -2147483648.0) return (LONG)-2147483647 - 1;
  return (LONG)shown;
}

MRESULT EXPENTRY ShowAnalyzeHandicapDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: TvxDlgPlace(hwnd); break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, fill_analysis); break;
    case WM_COMMAND: TvxDlgMinimise(hwnd); break;  // WinDefDlgProc then ends the dialog
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

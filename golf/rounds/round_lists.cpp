// Rounds List (dialogs 502, 505, 508): the stored rounds as round list lines, filtered by the
// selection state, the round entered last at the top, and the count of the lines shown.
#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/data/number_text.h"
#include "golf/resources/round_lists_resources.h"
#include "golf/round_line/round_line.h"
#include "golf/rounds/round_dialogs.h"
#include "golf/state/round_filter.h"
#include "golf/state/state.h"
#include "pmwin_ext.h"

namespace {

// Which rounds a list shows: whose rounds (ROUNDS_OF_...), and whether rounds that add up to 0
// are shown too.
struct round_list_kind {
  ULONG owner;
  BOOL zero_totals_too;
};

struct round_list_fill {
  HWND hwndDlg;
  const round_list_kind* kind;
  round_filter filter;
};

const round_list_kind all_rounds = {ROUNDS_OF_ANYONE, FALSE};
const round_list_kind golfer_rounds = {ROUNDS_OF_GOLFER, FALSE};
const round_list_kind course_rounds = {ROUNDS_AT_COURSE, FALSE};
const round_list_kind both_rounds = {ROUNDS_OF_GOLFER_AT_COURSE, TRUE};

// Read-all step: a round that the list shows goes to the top of the list, and the count follows.
void insert_round_at_top(void* record, void* context) {
  const roundstype* round = (const roundstype*)record;
  const round_list_fill* fill = (const round_list_fill*)context;
  if (!round_passes(&fill->filter, round)) return;
  static CHAR line[ROUND_LINE_SIZE];
  round_sums sums;
  build_round_line(line, round, NULL, &sums);
  if (!fill->kind->zero_totals_too && sums.roundtotal == 0) return;
  WinSendDlgItemMsg(fill->hwndDlg, IDL_ROUND_LIST, LM_INSERTITEM, MPFROMSHORT(0), MPFROMP(line));
  round_counter++;
  CHAR count[12];  // the whole count: a sign and ten digits
  *write_number(count, round_counter, 0) = '\0';
  WinSetDlgItemText(fill->hwndDlg, IDE_ROUND_COUNT, count);
}

// Fills the list from ROUNDS.DA2. A missing or unreadable file leaves it empty (the count "0").
// The step only looks at each round, so the rounds are read where they lie in the block read.
VOID fill_round_list(HWND hwndDlg, const round_list_kind* kind) {
  round_list_fill fill = {hwndDlg, kind, {}};
  make_round_filter(&fill.filter, kind->owner);
  scan_all_records(ROUNDS_FILE, &roundinfo, sizeof roundinfo, insert_round_at_top, &fill);
  std::memset(&roundinfo, 0, sizeof roundinfo);
}

VOID fill_all_rounds(HWND hwndDlg) { fill_round_list(hwndDlg, &all_rounds); }
VOID fill_golfer_rounds(HWND hwndDlg) { fill_round_list(hwndDlg, &golfer_rounds); }
VOID fill_course_rounds(HWND hwndDlg) { fill_round_list(hwndDlg, &course_rounds); }
VOID fill_both_rounds(HWND hwndDlg) { fill_round_list(hwndDlg, &both_rounds); }

// What the four procedures share: they differ only in the fill.
MRESULT round_list_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, PFNDLGFILL fill) {
  switch (msg) {
    case WM_INITDLG: TvxDlgPlace(hwnd); break;
    case WM_ACTIVATE:
      round_counter = 0;
      TvxDlgFillOnce(hwnd, &dlgloaded, fill);
      break;
    case WM_COMMAND: TvxDlgMinimise(hwnd); break;  // Cancel, or Close from the system menu
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT EXPENTRY RoundListAllDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return round_list_proc(hwnd, msg, mp1, mp2, fill_all_rounds);
}

MRESULT EXPENTRY RoundListGolferDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return round_list_proc(hwnd, msg, mp1, mp2, fill_golfer_rounds);
}

MRESULT EXPENTRY RoundListCourseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return round_list_proc(hwnd, msg, mp1, mp2, fill_course_rounds);
}

MRESULT EXPENTRY RoundListBothDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return round_list_proc(hwnd, msg, mp1, mp2, fill_both_rounds);
}

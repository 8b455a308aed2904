// Round deletion and round selection (dialogs 503, 507, 509, both titled "Round Selection"): the
// chosen golfer's rounds on the chosen course as round list lines, sorted descending, so the newest
// date stands first. A round is recognised by its line alone: deletion drops every record whose
// line equals the picked one, and the selection prints every such record.
#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/data/file_presence.h"
#include "golf/reports/reports.h"
#include "golf/resources/round_lists_resources.h"
#include "golf/roster/roster_lists.h"
#include "golf/roster/save_failure.h"
#include "golf/round_line/round_line.h"
#include "golf/rounds/round_dialogs.h"
#include "golf/state/round_filter.h"
#include "golf/state/state.h"
#include "pmwin_ext.h"

namespace {

struct round_pick_fill {
  HWND hwndDlg;
  round_filter filter;  // the chosen golfer's rounds on the chosen course
};

// Read-all step: a round of the chosen golfer on the chosen course goes into its sorted place.
void insert_round_sorted(void* record, void* context) {
  const roundstype* round = (const roundstype*)record;
  const round_pick_fill* fill = (const round_pick_fill*)context;
  if (!round_passes(&fill->filter, round)) return;
  static CHAR line[ROUND_LINE_SIZE];
  build_round_line(line, round, NULL);
  WinSendDlgItemMsg(fill->hwndDlg, IDL_ROUND_PICK, LM_INSERTITEM, MPFROMSHORT(LIT_SORTDESCENDING),
                    MPFROMP(line));
}

VOID fill_round_pick(HWND hwndDlg) {
  round_pick_fill fill = {hwndDlg, {}};
  make_round_filter(&fill.filter, ROUNDS_OF_GOLFER_AT_COURSE);
  read_all_records(ROUNDS_FILE, &roundinfo, sizeof roundinfo, insert_round_sorted, &fill);
  std::memset(&roundinfo, 0, sizeof roundinfo);
}

// Keep test of the deletion: a round stays unless its whole line is the picked line (context).
BOOL keep_unpicked_round(const void* record, void* picked) {
  static CHAR line[ROUND_LINE_SIZE];
  build_round_line(line, (const roundstype*)record, NULL);
  return std::strcmp(line, (PCSZ)picked) != 0;
}

// OK of the deletion: rewrites ROUNDS.DA2 without the picked round(s), ROUNDS.BAK keeping the file
// as it was. A failed rewrite changes no file and is told to the user.
VOID delete_picked_round(HWND hwnd) {
  if (dummy[0] == '\0') return;
  TvxDlgWaitPointer();
  APIRET rc = NO_ERROR;
  // Without a round on the disk there is nothing to delete; the rewrite would make a file.
  if (data_file_has_records(ROUNDS_FILE))
    rc = rewrite_file(ROUNDS_FILE, ROUNDS_BACKUP, &roundinfo, sizeof roundinfo, keep_unpicked_round,
                      copy_round_record, dummy);
  std::memset(&roundinfo, 0, sizeof roundinfo);
  TvxDlgArrowPointer();
  if (rc != NO_ERROR) show_save_failure(hwnd, "The round could not be deleted", ROUNDS_FILE, rc);
}

// OK of the selection: prints the chosen round when a line was picked.
VOID print_picked_round(VOID) {
  if (dummy[0] != '\0') printchoosenround(selected_round);
}

}  // namespace

MRESULT EXPENTRY RoundDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      std::memset(dummy, 0, sizeof dummy);
      break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, fill_round_pick); break;
    case WM_CONTROL: query_selected_line(hwnd, IDL_ROUND_PICK); return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) delete_picked_round(hwnd);
      TvxDlgMinimise(hwnd);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY SelectChoosenRoundDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: TvxDlgPlace(hwnd); break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, fill_round_pick); break;
    case WM_CONTROL:
      // The list box leaves the text empty when no line is selected (when it takes the focus).
      query_selected_line(hwnd, IDL_ROUND_PICK);
      std::memcpy(selected_round, dummy, sizeof selected_round);
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) print_picked_round();
      TvxDlgMinimise(hwnd);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

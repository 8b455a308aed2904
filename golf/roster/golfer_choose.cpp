// Golfer Choose (dialog 303): the golfers of GOLFER.DAT in a sorted list; a double click chooses.
// The dialog is the choose dialog of roster_dialogs.h over the golfers.
#include "golf/resources/roster_resources.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/roster/roster_dialogs.h"
#include "golf/roster/roster_lists.h"
#include "golf/state/state.h"

static VOID fill_golfer_choose(HWND hwnd) { fill_golfer_list(hwnd, IDL_GOLFER_CHOOSE); }

static const roster_dialog golfer_choose = {IDL_GOLFER_CHOOSE,
                                            "Golfers",
                                            fill_golfer_choose,
                                            choosengolfer,
                                            sizeof choosengolfer,
                                            NO_GOLFER_TEXT,
                                            NULL,
                                            NULL,
                                            NULL};

MRESULT EXPENTRY GolferChooseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return roster_choose_proc(hwnd, msg, mp1, mp2, &golfer_choose);
}

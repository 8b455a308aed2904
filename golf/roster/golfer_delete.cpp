// Golfer Delete (dialog 321): OK deletes the selected golfer and all his rounds, at once, without
// a question. The dialog is the delete dialog of roster_dialogs.h over the golfers.
#include "golf/resources/roster_resources.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/roster/roster_delete.h"
#include "golf/roster/roster_dialogs.h"
#include "golf/roster/roster_lists.h"
#include "golf/state/state.h"

static VOID fill_golfer_delete(HWND hwnd) { fill_golfer_list(hwnd, IDL_GOLFER_DELETE); }

static const roster_dialog golfer_delete = {IDL_GOLFER_DELETE,
                                            "Golfers",
                                            fill_golfer_delete,
                                            choosengolfer,
                                            sizeof choosengolfer,
                                            NO_GOLFER_TEXT,
                                            delete_golfer_and_rounds,
                                            "The golfer could not be deleted",
                                            "The golfer was deleted but his rounds were not"};

MRESULT EXPENTRY GolferDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return roster_delete_proc(hwnd, msg, mp1, mp2, &golfer_delete);
}

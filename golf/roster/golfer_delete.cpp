// Golfer Delete (dialog 321): OK deletes the selected golfer and all his rounds, at once, without
// a question.
#include <cstring>

#include "golf/data/datafiles.h"
#include "pmwin_ext.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/roster/roster_delete.h"
#include "golf/roster/roster_lists.h"
#include "golf/roster/save_failure.h"
#include "golf/state/state.h"

static VOID fill_golfer_delete(HWND hwnd) { fill_golfer_list(hwnd, IDL_GOLFER_DELETE); }

// OK: the dialog disappears, then the golfer named by the selection text goes with his rounds.
// Without a selected line nothing is deleted. A failed deletion is told to the user.
static VOID delete_golfer(HWND hwnd) {
  TvxDlgWaitPointer();
  TvxDlgMinimise(hwnd);
  if (dummy[0] == '\0') return;
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  PCSZ failed_file = NULL;
  BOOL undone = TRUE;
  APIRET rc = delete_golfer_and_rounds(&failed_file, &undone);
  TvxDlgArrowPointer();
  if (rc != NO_ERROR)
    show_save_failure(
        hwnd, undone ? "The golfer could not be deleted" : "The golfer was deleted but his rounds were not",
        failed_file, rc);
}

MRESULT EXPENTRY GolferDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      TvxSetAccessibleName(WinWindowFromID(hwnd, IDL_GOLFER_DELETE),
                           "Golfers");  // the list has no label of its own
      break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, fill_golfer_delete); break;
    case WM_CONTROL: query_selected_line(hwnd, IDL_GOLFER_DELETE); return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: delete_golfer(hwnd); break;
        case DID_CANCEL: TvxDlgClose(hwnd); return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

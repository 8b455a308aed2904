// Golfer Choose (dialog 303): the golfers of GOLFER.DAT in a sorted list; a double click chooses.
#include "golf/resources/roster_resources.h"
#include "pmwin_ext.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/roster/roster_lists.h"
#include "golf/state/state.h"

static VOID fill_golfer_choose(HWND hwnd) { fill_golfer_list(hwnd, IDL_GOLFER_CHOOSE); }

// LN_ENTER: the selected line becomes the chosen golfer (an empty line chooses nobody), and the
// dialog closes.
static VOID choose_golfer(HWND hwnd) {
  query_selected_line(hwnd, IDL_GOLFER_CHOOSE);
  set_choosen(choosengolfer, sizeof choosengolfer, dummy, NO_GOLFER_TEXT);
  TvxDlgClose(hwnd);
}

MRESULT EXPENTRY GolferChooseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      TvxSetAccessibleName(WinWindowFromID(hwnd, IDL_GOLFER_CHOOSE),
                           "Golfers");  // the list has no label of its own
      break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, fill_golfer_choose); break;
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDL_GOLFER_CHOOSE && SHORT2FROMMP(mp1) == LN_ENTER) choose_golfer(hwnd);
      break;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_CANCEL) {
        TvxDlgClose(hwnd);
        return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

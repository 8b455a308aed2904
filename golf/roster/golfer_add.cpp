// Golfer Addition (dialog 800): a golfer's first and last name become one record of GOLFER.DAT.
#include <cstring>

#include "golf/data/datafiles.h"
#include "pmwin_ext.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/roster/remove_spaces.h"
#include "golf/roster/roster_lists.h"
#include "golf/roster/save_failure.h"
#include "golf/state/state.h"

// Builds the golfer of the two fields in `golferinfo` and appends him to GOLFER.DAT. An empty
// first or last name (also one of blanks only) adds nobody. The golfer becomes the chosen golfer
// once he is saved. Returns FALSE when the save failed: the user has been told, the chosen golfer
// is as it was, and the dialog stays open with what was typed.
static BOOL add_golfer(HWND hwnd) {
  CHAR first[128], last[128];  // remove_spaces takes texts of up to 127 characters
  std::memset(&golferinfo, 0, sizeof golferinfo);
  WinQueryWindowText(WinWindowFromID(hwnd, IDE_GOLFER_FIRST_NAME), GOLFER_FIRST_NAME_LIMIT + 1, first);
  WinQueryWindowText(WinWindowFromID(hwnd, IDE_GOLFER_LAST_NAME), GOLFER_LAST_NAME_LIMIT + 1, last);
  remove_spaces(first);
  remove_spaces(last);
  if (first[0] == '\0' || last[0] == '\0') return TRUE;
  std::strcpy(golferinfo.name, first);  // 10 + 1 + 15 characters fit the 35 bytes
  std::strcat(golferinfo.name, " ");
  std::strcat(golferinfo.name, last);
  APIRET rc = append_record(GOLFER_FILE, &golferinfo, sizeof golferinfo);
  if (rc != NO_ERROR) {
    show_save_failure(hwnd, "The golfer could not be saved", GOLFER_FILE, rc);
    return FALSE;
  }
  std::strcpy(choosengolfer, golferinfo.name);
  return TRUE;
}

MRESULT EXPENTRY GolferAddDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinSendDlgItemMsg(hwnd, IDE_GOLFER_FIRST_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(GOLFER_FIRST_NAME_LIMIT),
                        MPVOID);
      WinSendDlgItemMsg(hwnd, IDE_GOLFER_LAST_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(GOLFER_LAST_NAME_LIMIT),
                        MPVOID);
      TvxDlgPlace(hwnd);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          if (!add_golfer(hwnd)) return 0;  // the dialog stays open with what was typed
          TvxDlgWaitPointer();
          TvxDlgArrowPointer();
          TvxDlgMinimise(hwnd);
          return WinDefDlgProc(hwnd, msg, mp1, mp2);
        case DID_CANCEL: TvxDlgClose(hwnd); return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// The choose and delete dialog bodies of golfers and courses (see roster_dialogs.h).
#include "golf/roster/roster_dialogs.h"

#include <cstring>

#include "golf/roster/roster_lists.h"
#include "golf/roster/save_failure.h"
#include "golf/state/state.h"

namespace {

// LN_ENTER: the selected line becomes the chosen golfer or course (an empty line chooses none),
// and the dialog closes.
VOID choose_selected(HWND hwnd, const roster_dialog* kind) {
  query_selected_line(hwnd, kind->idList);
  set_choosen(kind->choosen, kind->choosen_size, dummy, kind->none);
  TvxDlgClose(hwnd);
}

// OK: the golfer or course named by the selection text goes with its rounds; without a selected
// line nothing is deleted. A failed deletion is told to the user. The order matters:
//  - the dialog disappears first, before any file is touched, as every dialog closes (its work
//    runs while it is minimised);
//  - the wait pointer comes after that: minimising deactivates the dialog, and its WM_ACTIVATE
//    (the fill-once of the list) shows the arrow, which would take an earlier wait pointer away
//    for the whole deletion;
//  - the selection is cleared before the files change, so that it never names a golfer or course
//    that is going, also when the deletion stops part-way (the caller clears it again afterwards);
//  - the arrow pointer comes back after the work, also when nothing was selected, and before a
//    failure is told: the box waits for the user, who must not see the wait pointer over it.
VOID delete_selected(HWND hwnd, const roster_dialog* kind) {
  TvxDlgMinimise(hwnd);
  TvxDlgWaitPointer();
  APIRET rc = NO_ERROR;
  PCSZ failed_file = NULL;
  BOOL undone = TRUE;
  if (dummy[0] != '\0') {
    std::strcpy(kind->choosen, kind->none);
    rc = kind->delete_named(&failed_file, &undone);
  }
  TvxDlgArrowPointer();
  if (rc != NO_ERROR)
    show_save_failure(hwnd, undone ? kind->not_deleted : kind->rounds_not_deleted, failed_file, rc);
}

// WM_INITDLG of both bodies: the dialog placed, and its list named for screen readers.
VOID roster_init(HWND hwnd, const roster_dialog* kind) {
  TvxDlgPlace(hwnd);
  TvxSetAccessibleName(WinWindowFromID(hwnd, kind->idList), kind->list_name);
}

}  // namespace

MRESULT roster_choose_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, const roster_dialog* kind) {
  switch (msg) {
    case WM_INITDLG: roster_init(hwnd, kind); break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, kind->fill); break;
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == kind->idList && SHORT2FROMMP(mp1) == LN_ENTER) choose_selected(hwnd, kind);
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

MRESULT roster_delete_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, const roster_dialog* kind) {
  switch (msg) {
    case WM_INITDLG: roster_init(hwnd, kind); break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, kind->fill); break;
    case WM_CONTROL: query_selected_line(hwnd, kind->idList); return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: delete_selected(hwnd, kind); break;
        case DID_CANCEL: TvxDlgClose(hwnd); return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

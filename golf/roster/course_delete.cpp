// Course Delete (dialog 403): OK deletes the selected course and all rounds played on it, at
// once, without a question.
#include <cstring>

#include "golf/data/datafiles.h"
#include "pmwin_ext.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/roster_delete.h"
#include "golf/roster/roster_lists.h"
#include "golf/roster/save_failure.h"
#include "golf/state/state.h"

static VOID fill_course_delete(HWND hwnd) { fill_course_list(hwnd, IDL_COURSE_DELETE); }

// OK: the dialog disappears, then the course named by the selection text goes with its rounds.
// Without a selected line nothing is deleted. A failed deletion is told to the user.
static VOID delete_course(HWND hwnd) {
  TvxDlgWaitPointer();
  TvxDlgMinimise(hwnd);
  if (dummy[0] == '\0') return;
  PCSZ failed_file = NULL;
  BOOL undone = TRUE;
  APIRET rc = delete_course_and_rounds(&failed_file, &undone);
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  TvxDlgArrowPointer();
  if (rc != NO_ERROR)
    show_save_failure(
        hwnd, undone ? "The course could not be deleted" : "The course was deleted but its rounds were not",
        failed_file, rc);
}

MRESULT EXPENTRY CourseDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      TvxSetAccessibleName(WinWindowFromID(hwnd, IDL_COURSE_DELETE),
                           "Courses");  // the list has no label of its own
      break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, fill_course_delete); break;
    case WM_CONTROL: query_selected_line(hwnd, IDL_COURSE_DELETE); return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: delete_course(hwnd); break;
        case DID_CANCEL: TvxDlgClose(hwnd); return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

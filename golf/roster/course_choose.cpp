// Course Choose (dialog 402): the courses of COURSE.DAT in a sorted list; a double click chooses.
#include "golf/resources/roster_resources.h"
#include "pmwin_ext.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/roster_lists.h"
#include "golf/state/state.h"

static VOID fill_course_choose(HWND hwnd) { fill_course_list(hwnd, IDL_COURSE_CHOOSE); }

// LN_ENTER: the selected line becomes the chosen course (an empty line chooses none), and the
// dialog closes.
static VOID choose_course(HWND hwnd) {
  query_selected_line(hwnd, IDL_COURSE_CHOOSE);
  set_choosen(choosencourse, sizeof choosencourse, dummy, NO_COURSE_TEXT);
  TvxDlgClose(hwnd);
}

MRESULT EXPENTRY CourseChooseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      TvxSetAccessibleName(WinWindowFromID(hwnd, IDL_COURSE_CHOOSE),
                           "Courses");  // the list has no label of its own
      break;
    case WM_ACTIVATE: TvxDlgFillOnce(hwnd, &dlgloaded, fill_course_choose); break;
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDL_COURSE_CHOOSE && SHORT2FROMMP(mp1) == LN_ENTER) choose_course(hwnd);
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

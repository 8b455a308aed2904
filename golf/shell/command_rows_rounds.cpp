// Command rows of the ~Rounds and ~Print menus. The commands that need a golfer and a course show
// the "Golfer and Course not choosen" box (4500) when either is missing; the printed reports of
// one golfer or one course show the golfer (605) or course (608) box.
#include "golf/shell/commands.h"
#include "pmwin_ext.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "golf/resources/rounds_resources.h"
#include "golf/reports/reports.h"
#include "golf/rounds/round_add.h"
#include "golf/rounds/round_dialogs.h"
#include "golf/resources/shell_ids.h"

namespace {

// TRUE when both a golfer and a course are chosen; otherwise shows the box that says so.
BOOL both_chosen_or_box(VOID) {
  if (golfer_is_chosen() && course_is_chosen()) return TRUE;
  start_dialog(DLG_ROUND_ADD_ERROR, RoundAddErrorDlgProc);
  return FALSE;
}

// The round list procedure for the selection state.
PFNWP round_list_procedure(VOID) {
  if (golfer_is_chosen()) return course_is_chosen() ? RoundListBothDlgProc : RoundListGolferDlgProc;
  return course_is_chosen() ? RoundListCourseDlgProc : RoundListAllDlgProc;
}

}  // namespace

VOID row_rounds_add(HWND hwnd) {
  if (both_chosen_or_box()) start_dialog(DLG_ROUND_ADD, RoundAddDlgProc);
  repaint(hwnd);
  invalidate(hwnd);
}

VOID row_rounds_list(HWND hwnd) {
  dlgloaded = FALSE;
  TvxDlgWaitPointer();
  TvxDlgArrowPointer();
  start_dialog(dialog_by_width(DLG_ROUND_LIST_640, DLG_ROUND_LIST_800, DLG_ROUND_LIST_1024),
               round_list_procedure());
  repaint(hwnd);
  invalidate(hwnd);
}

VOID row_rounds_delete(HWND hwnd) {
  dlgloaded = FALSE;
  repaint(hwnd);
  if (both_chosen_or_box())
    start_dialog(dialog_by_width(DLG_ROUND_PICK_640, DLG_ROUND_PICK_800, DLG_ROUND_PICK_1024),
                 RoundDeleteDlgProc);
  rebuild_screenline();
  invalidate(hwnd);
}

VOID row_print_all(HWND hwnd) {
  printrounds();
  invalidate(hwnd);
}

VOID row_print_both(HWND hwnd) {
  if (both_chosen_or_box()) printchoosen();
  invalidate(hwnd);
}

VOID row_print_golfer(HWND hwnd) {
  if (!golfer_is_chosen())
    start_dialog(DLG_GOLFER_ERROR, PrintGolfersErrorDlgProc);
  else
    printchoosengolfer();
  invalidate(hwnd);
}

VOID row_print_course(HWND hwnd) {
  if (!course_is_chosen())
    start_dialog(DLG_COURSE_ERROR, PrintCoursesErrorDlgProc);
  else
    printchoosencourses();
  invalidate(hwnd);
}

VOID row_print_round(HWND hwnd) {
  dlgloaded = FALSE;
  if (both_chosen_or_box())
    start_dialog(dialog_by_width(DLG_ROUND_PICK_640, DLG_ROUND_PICK_800, DLG_ROUND_PICK_1024),
                 SelectChoosenRoundDlgProc);
  rebuild_screenline();
  invalidate(hwnd);
}

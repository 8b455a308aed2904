// Command rows of the ~Golfer and ~Course menus and of C~lear: adding, choosing, deleting and
// clearing the chosen golfer and course. None of them tests the selection first.
#include "golf/shell/commands.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/golfer_dialogs.h"

#include <cstring>

VOID row_golfer_add(HWND hwnd) {
  start_dialog(DLG_GOLFER_ADD, GolferAddDlgProc);
  rebuild_screenline();
  invalidate(hwnd);
}

VOID row_golfer_choose(HWND hwnd) {
  dlgloaded = FALSE;
  start_dialog(DLG_GOLFER_CHOOSE, GolferChooseDlgProc);
  repaint(hwnd);
  rebuild_screenline();
  invalidate(hwnd);
}

VOID row_golfer_delete(HWND hwnd) {
  dlgloaded = FALSE;
  start_dialog(DLG_GOLFER_DELETE, GolferDeleteDlgProc);
  repaint(hwnd);
  // The deleted golfer may be the chosen one, so no golfer stays chosen, even after Cancel.
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  rebuild_screenline();
  invalidate(hwnd);
}

VOID row_golfer_clear(HWND hwnd) {
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  rebuild_screenline();
  invalidate(hwnd);
}

VOID row_course_add(HWND hwnd) {
  start_dialog(DLG_COURSE_ADD, CourseAddDlgProc);
  rebuild_screenline();
  repaint(hwnd);
  invalidate(hwnd);
}

VOID row_course_choose(HWND hwnd) {
  dlgloaded = FALSE;
  start_dialog(DLG_COURSE_CHOOSE, CourseChooseDlgProc);
  rebuild_screenline();
  repaint(hwnd);
  invalidate(hwnd);
}

VOID row_course_delete(HWND hwnd) {
  dlgloaded = FALSE;
  start_dialog(DLG_COURSE_DELETE, CourseDeleteDlgProc);
  // As for golfers: no course stays chosen, even after Cancel.
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  rebuild_screenline();
  repaint(hwnd);
  invalidate(hwnd);
}

VOID row_course_clear(HWND hwnd) {
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  rebuild_screenline();
  invalidate(hwnd);
}

VOID row_clear(HWND hwnd) {
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  rebuild_screenline();
  invalidate(hwnd);
}

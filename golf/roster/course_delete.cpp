// Course Delete (dialog 403): OK deletes the selected course and all rounds played on it, at
// once, without a question. The dialog is the delete dialog of roster_dialogs.h over the courses.
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/roster_delete.h"
#include "golf/roster/roster_dialogs.h"
#include "golf/roster/roster_lists.h"
#include "golf/state/state.h"

static VOID fill_course_delete(HWND hwnd) { fill_course_list(hwnd, IDL_COURSE_DELETE); }

static const roster_dialog course_delete = {IDL_COURSE_DELETE,
                                            "Courses",
                                            fill_course_delete,
                                            choosencourse,
                                            sizeof choosencourse,
                                            NO_COURSE_TEXT,
                                            delete_course_and_rounds,
                                            "The course could not be deleted",
                                            "The course was deleted but its rounds were not"};

MRESULT EXPENTRY CourseDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return roster_delete_proc(hwnd, msg, mp1, mp2, &course_delete);
}

// Course Choose (dialog 402): the courses of COURSE.DAT in a sorted list; a double click chooses.
// The dialog is the choose dialog of roster_dialogs.h over the courses.
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/roster_dialogs.h"
#include "golf/roster/roster_lists.h"
#include "golf/state/state.h"

static VOID fill_course_choose(HWND hwnd) { fill_course_list(hwnd, IDL_COURSE_CHOOSE); }

static const roster_dialog course_choose = {IDL_COURSE_CHOOSE,
                                            "Courses",
                                            fill_course_choose,
                                            choosencourse,
                                            sizeof choosencourse,
                                            NO_COURSE_TEXT,
                                            NULL,
                                            NULL,
                                            NULL};

MRESULT EXPENTRY CourseChooseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return roster_choose_proc(hwnd, msg, mp1, mp2, &course_choose);
}

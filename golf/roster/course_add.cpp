// Course Addition (dialog 3000): a course's name, rating, slope, length and 18 pars become one
// record of COURSE.DAT. The number fields are stored as typed, without any check.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "golf/data/datafiles.h"
#include "pmwin_ext.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/roster_lists.h"
#include "golf/roster/save_failure.h"
#include "golf/state/state.h"

#define COURSE_HOLES 18

// The fields of the dialog and of the record, in the order in which they are read.
typedef struct _course_field {
  ULONG id;      // entry field
  ULONG offset;  // record field in coursetype
  ULONG size;    // its size: the text limit and a terminator
  ULONG limit;
} course_field;

static const course_field course_fields[] = {
    {IDE_COURSE_NAME, offsetof(coursetype, coursename), sizeof courseinfo.coursename, COURSE_NAME_LIMIT},
    {IDE_COURSE_RATING, offsetof(coursetype, courserating), sizeof courseinfo.courserating,
     COURSE_RATING_LIMIT},
    {IDE_COURSE_SLOPE, offsetof(coursetype, courseslope), sizeof courseinfo.courseslope, COURSE_SLOPE_LIMIT},
    {IDE_COURSE_LENGTH, offsetof(coursetype, courselength), sizeof courseinfo.courselength,
     COURSE_LENGTH_LIMIT},
};

// Sets the text limits: the 18 pars, then rating, slope, length and name. The par fields are
// named for a screen reader ("Hole 7 par"): their only labels are the hole numbers above them.
static VOID set_course_limits(HWND hwnd) {
  for (ULONG hole = 0; hole < COURSE_HOLES; hole++) {
    WinSendDlgItemMsg(hwnd, IDE_COURSE_PAR1 + hole, EM_SETTEXTLIMIT, MPFROMSHORT(COURSE_PAR_LIMIT), MPVOID);
    CHAR name[32];
    std::snprintf(name, sizeof name, "Hole %lu par", (unsigned long)hole + 1);
    TvxSetAccessibleName(WinWindowFromID(hwnd, IDE_COURSE_PAR1 + hole), name);
  }
  for (LONG i = 3; i >= 0; i--)
    WinSendDlgItemMsg(hwnd, course_fields[i].id, EM_SETTEXTLIMIT, MPFROMSHORT(course_fields[i].limit),
                      MPVOID);
}

// Reads every field into `courseinfo` (cleared first): name, rating, slope, length, pars 1 to 18.
static VOID read_course(HWND hwnd) {
  CHAR* record = (CHAR*)&courseinfo;
  std::memset(&courseinfo, 0, sizeof courseinfo);
  for (const course_field& field : course_fields)
    WinQueryWindowText(WinWindowFromID(hwnd, field.id), (LONG)field.size, record + field.offset);
  for (ULONG hole = 0; hole < COURSE_HOLES; hole++)
    WinQueryWindowText(WinWindowFromID(hwnd, IDE_COURSE_PAR1 + hole), PAR_FIELD_SIZE,
                       course_par(&courseinfo, (int)hole));
}

// OK: the dialog disappears, the course is read and, with a name of at least two characters,
// appended to COURSE.DAT. It becomes the chosen course once it is saved. Returns FALSE when the
// save failed: the user has been told, the chosen course is as it was, and the dialog comes back
// with what was typed, so that OK tries again and Cancel gives up.
static BOOL add_course(HWND hwnd) {
  TvxDlgMinimise(hwnd);
  read_course(hwnd);
  if (std::strlen(courseinfo.coursename) < 2) return TRUE;
  APIRET rc = append_record(COURSE_FILE, &courseinfo, sizeof courseinfo);
  if (rc != NO_ERROR) {
    show_save_failure(hwnd, "The course could not be saved", COURSE_FILE, rc);
    TvxDlgRestore(hwnd);
    return FALSE;
  }
  std::strcpy(choosencourse, courseinfo.coursename);  // at most 20 characters
  return TRUE;
}

MRESULT EXPENTRY CourseAddDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      set_course_limits(hwnd);
      return 0;
    case WM_CONTROL: return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          if (!add_course(hwnd)) return 0;  // the dialog stays open with what was typed
          TvxDlgWaitPointer();
          TvxDlgArrowPointer();
          return WinDefDlgProc(hwnd, msg, mp1, mp2);
        case DID_CANCEL: TvxDlgClose(hwnd); return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

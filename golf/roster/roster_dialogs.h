// The choose and the delete dialogs of golfers and of courses: a choose dialog of either kind is
// the same dialog, and so is a delete dialog; they differ only in their list, the file it shows,
// the selection they set and the texts they tell. The dialog procedures of golfer_choose.cpp,
// course_choose.cpp, golfer_delete.cpp and course_delete.cpp pass the body here what differs.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"

// What a choose or delete dialog of one kind works on.
typedef struct _roster_dialog {
  ULONG idList;     // its list box
  PCSZ list_name;   // the list's accessible name ("Golfers"): it has no label of its own
  PFNDLGFILL fill;  // fills the list box from the file
  PSZ choosen;      // the selection field it sets (choosengolfer or choosencourse) ...
  ULONG choosen_size;
  PCSZ none;  // ... and the field's no-selection text
  // Delete dialogs: the deletion of the records named by `dummy` and their rounds
  // (roster_delete.h), and what a failed deletion tells: nothing deleted, or the rounds left.
  APIRET (*delete_named)(PCSZ* failed_file, BOOL* undone);
  PCSZ not_deleted, rounds_not_deleted;
} roster_dialog;

// The bodies of the choose and the delete dialog procedures.
MRESULT roster_choose_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, const roster_dialog* kind);
MRESULT roster_delete_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, const roster_dialog* kind);

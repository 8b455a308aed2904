// The score keeper's shared state, below the shell and the dialogs: the selection (chosen golfer
// and course and the line that shows them), the round chosen for printing, the selection text of
// the choose and delete dialogs, the list flag of the dialogs and the screen width that chooses
// the round dialogs' templates. The working records that the dialogs read and build live with the
// data files (golf/data/records.h), because the conversion at start-up uses them too. All static,
// alive for the whole run.
#pragma once

#include "os2def.h"
#include "golf/data/records.h"

#define NO_GOLFER_TEXT "Golfer not choosen"
#define NO_COURSE_TEXT "Course not choosen"

extern CHAR choosengolfer[35];  // the chosen golfer's name, or NO_GOLFER_TEXT
extern CHAR choosencourse[40];  // the chosen course's name, or NO_COURSE_TEXT
extern CHAR screenline[80];     // choosengolfer " @ " choosencourse, painted in the main window
// Room for a whole round list line and its terminator. The longest line that any record can give
// (full 10-character date, three-character hole texts, five-digit sums, full 35- and 30-byte names)
// has 165 characters, so lines are always kept, compared and shown whole.
#define ROUND_LINE_SIZE 256

extern CHAR selected_round[ROUND_LINE_SIZE];  // the round list line chosen for printing
extern CHAR dummy[ROUND_LINE_SIZE];  // text of the list line last queried by a choose or delete dialog
extern SHORT dummy_length;
extern ULONG dlgloaded;  // cleared before a list dialog opens, set when it fills its list
extern LONG xValue;      // screen width in pixels, taken when the main window is created
// Lines inserted into the round list so far, as its count field shows them.
extern LONG round_counter;

// Exact, whole-text tests of the selection state.
BOOL golfer_is_chosen(VOID);
BOOL course_is_chosen(VOID);

// Rebuilds screenline from choosengolfer and choosencourse.
VOID rebuild_screenline(VOID);

// The score keeper's shared state (see state.h).
#include "golf/state/state.h"

#include <cstring>

CHAR choosengolfer[35] = NO_GOLFER_TEXT;
CHAR choosencourse[40] = NO_COURSE_TEXT;
CHAR screenline[80];
CHAR selected_round[ROUND_LINE_SIZE];
CHAR dummy[ROUND_LINE_SIZE];
SHORT dummy_length;
ULONG dlgloaded;
LONG xValue;
LONG round_counter;
BOOL golfer_is_chosen(VOID) { return std::strcmp(choosengolfer, NO_GOLFER_TEXT) != 0; }

BOOL course_is_chosen(VOID) { return std::strcmp(choosencourse, NO_COURSE_TEXT) != 0; }

VOID rebuild_screenline(VOID) {
  // 34 + 3 + 39 characters at most: always fits the 80 bytes.
  std::strcpy(screenline, choosengolfer);
  std::strcat(screenline, " @ ");
  std::strcat(screenline, choosencourse);
}

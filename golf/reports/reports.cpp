// The five reports (see reports.h): one walk over ROUNDS.DA2 per report, each round's course
// looked up in COURSE.DAT (read once per report, course_table.h), the blocks of the rounds that
// pass the report's filter written to PRINT.DAT.
#include "golf/reports/reports.h"

#include <cstdio>
#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/data/failure_reason.h"
#include "golf/data/file_presence.h"
#include "golf/reports/course_table.h"
#include "golf/reports/print_file.h"
#include "golf/round_line/round_line.h"
#include "golf/state/round_filter.h"
#include "golf/state/state.h"
#include "pmwin_ext.h"

namespace {

// What one walk over the rounds keeps.
struct report_walk {
  report_kind kind;
  PCSZ line;                 // the chosen round's line (REPORT_ROUND)
  round_filter chosen;       // the chosen golfer's and course's rounds (the chosen-selection reports)
  const coursetype* course;  // the course last matched to a round (it stays where it is for the
                             // whole walk); not cleared between rounds; all zero before the first
  const CHAR* par_line;      // its par line, NULL before the first match
  BOOL found;                // a round was written (All Data: a round's course was found)
  USHORT page;               // rounds since the last page break
};

BOOL round_is_chosen_one(const roundstype* round, PCSZ line) {
  static CHAR own[ROUND_LINE_SIZE];
  build_round_line(own, round, choosengolfer);
  return std::strcmp(own, line) == 0;
}

// Whether a chosen-selection report prints the round.
BOOL report_takes(const report_walk* walk, const roundstype* round) {
  if (walk->kind == REPORT_ROUND) return round_is_chosen_one(round, walk->line);
  return round_passes(&walk->chosen, round);
}

// Whose rounds a chosen-selection report prints.
ULONG report_owner(report_kind kind) {
  switch (kind) {
    case REPORT_BOTH: return ROUNDS_OF_GOLFER_AT_COURSE;
    case REPORT_GOLFER: return ROUNDS_OF_GOLFER;
    case REPORT_COURSE: return ROUNDS_AT_COURSE;
    default: return ROUNDS_OF_ANYONE;
  }
}

// Read-all step: the course look-up, then the round's blocks when it is printed, then the page.
void report_round(void* record, void* context) {
  const roundstype* round = (const roundstype*)record;
  report_walk* walk = (report_walk*)context;
  const coursetype* course = report_find_course(round->coursename, sizeof round->coursename);
  if (course != NULL) {
    walk->course = course;
    walk->par_line = report_course_par_line(course);
  }
  BOOL printed;
  if (walk->kind == REPORT_ALL) {
    if (course != NULL) walk->found = TRUE;
    printed = walk->found;
  } else {
    printed = report_takes(walk, round);
    if (printed) walk->found = TRUE;
  }
  if (printed) write_round_blocks(round, walk->course, walk->par_line);
  // All Data counts every round read; the others the rounds they print.
  if (printed || walk->kind == REPORT_ALL) {
    if (++walk->page == ROUNDS_PER_PAGE) {
      write_page_break();
      walk->page = 0;
    }
  }
}

// The report's caller gets the box when PRINT.DAT could not be written; the file is not printed.
VOID tell_unwritten_report(APIRET rc) {
  static CHAR text[PRINT_FAILURE_TEXT_SIZE];
  static const CHAR lead[] = "The report could not be printed: ";
  std::strcpy(text, lead);
  failure_reason_text(text + sizeof lead - 1, sizeof text - (sizeof lead - 1), PRINT_FILE, rc);
  show_print_failure(text);
}

// Writes the report into PRINT.DAT, which it leaves open and held (print_file.h) when *prc is
// NO_ERROR; after a failure the file is gone and nothing is open.
BOOL write_report_held(report_kind kind, PCSZ line, APIRET* prc) {
  static report_walk walk;
  std::memset(&walk, 0, sizeof walk);
  static const coursetype no_course = {};
  walk.course = &no_course;
  walk.kind = kind;
  walk.line = line;
  make_round_filter(&walk.chosen, report_owner(kind));
  TvxDlgWaitPointer();
  *prc = open_print_file();
  if (*prc == NO_ERROR) {
    report_load_course_table();
    if (data_file_has_records(ROUNDS_FILE))
      scan_all_records(ROUNDS_FILE, &roundinfo, sizeof roundinfo, report_round, &walk);
    std::memset(&roundinfo, 0, sizeof roundinfo);
    *prc = finish_print_file();
    // A report that could not be written whole is not printed, and its remains go.
    if (*prc != NO_ERROR) release_print_file(TRUE);
  }
  TvxDlgArrowPointer();
  return walk.found;
}

// The whole of a report: written, then printed when `always` or when a round was written. PRINT.DAT
// is held from its open until the print step has returned, so that a second program that prints
// meanwhile meets the "in use" message instead of emptying or refilling the file being printed.
VOID run_report(report_kind kind, PCSZ line, BOOL always) {
  APIRET rc = NO_ERROR;
  BOOL found = write_report_held(kind, line, &rc);
  if (rc != NO_ERROR) {
    tell_unwritten_report(rc);
    return;
  }
  if (found || always)
    print_cmd();
  else
    release_print_file(FALSE);
}

}  // namespace

BOOL write_report(report_kind kind, PCSZ line, APIRET* prc) {
  BOOL found = write_report_held(kind, line, prc);
  if (*prc == NO_ERROR) release_print_file(FALSE);
  return found;
}

VOID printrounds(VOID) { run_report(REPORT_ALL, NULL, TRUE); }
VOID printchoosen(VOID) { run_report(REPORT_BOTH, NULL, FALSE); }
VOID printchoosengolfer(VOID) { run_report(REPORT_GOLFER, NULL, FALSE); }
VOID printchoosencourses(VOID) { run_report(REPORT_COURSE, NULL, FALSE); }
VOID printchoosenround(PCSZ line) { run_report(REPORT_ROUND, line, FALSE); }

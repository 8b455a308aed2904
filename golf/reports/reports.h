// The printed reports of the ~Print menu: every stored round (All Data), the chosen golfer's rounds
// on the chosen course, the chosen golfer's, the chosen course's, and the chosen round. Each writes
// a block of text for every round it prints into PRINT.DAT (print_file.h), with a page break after
// every seventh, and hands the file to the command processor's print command, which sends it to
// the printer; the file is deleted when the command returns.
//
// The routines do not test the selection: the command table does that before it calls them.
#pragma once

#include "os2.h"

// All Data: every round from the first whose course is in COURSE.DAT on (a later round whose
// course is missing shows the last course found); a page break after every seventh round read,
// printed or not. Always printed, also when nothing was written.
VOID printrounds(VOID);

// The rounds of the chosen golfer on the chosen course; of the chosen golfer; on the chosen
// course. Printed only when a round was written; otherwise PRINT.DAT stays, empty.
VOID printchoosen(VOID);
VOID printchoosengolfer(VOID);
VOID printchoosencourses(VOID);

// Every round whose round list line, with the chosen golfer in the golfer column, equals `line`
// as a whole (so another golfer's identical card on that course is printed too, under its own
// name). Printed only when one was written.
VOID printchoosenround(PCSZ line);

// Writes the report into PRINT.DAT without printing it: the work of the routines above up to the
// print step. `line` is the chosen round's line for REPORT_ROUND, else unused. Returns whether any
// round was written (for All Data: whether any round's course was found); *prc is NO_ERROR or the
// error that kept PRINT.DAT from being written whole.
typedef enum _report_kind { REPORT_ALL, REPORT_BOTH, REPORT_GOLFER, REPORT_COURSE, REPORT_ROUND } report_kind;
BOOL write_report(report_kind kind, PCSZ line, APIRET* prc);

// Prints PRINT.DAT, which the report holds open (print_file.h), through "CMD.EXE /C print
// PRINT.DAT", waits for it at most print_wait_limit, and deletes and closes PRINT.DAT whatever it
// did. A print that fails, or is stopped at the limit, is told in a message box with its reason.
VOID print_cmd(VOID);
// The same with the limit given, in milliseconds.
VOID print_cmd_within(ULONG msLimit);
// How long the print step waits for the command processor: the spooler takes the file over in
// seconds (PRINT_WAIT_BASE_MS leaves room for a busy one), and PRINT_WAIT_PER_MB_MS more for each
// started megabyte of the file (a report of many thousand rounds).
#define PRINT_WAIT_BASE_MS   30000
#define PRINT_WAIT_PER_MB_MS 1000
ULONG print_wait_limit(ULONG cbFile);

// The sentence that tells why a print failed (at least 160 bytes): from DosExecPgm's return code
// rc and the command's result codes. Empty when the print succeeded.
#define PRINT_FAILURE_TEXT_SIZE 160
// Window id of the message box that tells why a report was not printed.
#define PRINT_FAILURE_BOX_ID 9998
VOID print_failure_text(PSZ text, APIRET rc, const RESULTCODES* result);

// Shows a sentence that says why a report was not printed, in a modal message box
// (PRINT_FAILURE_BOX_ID) over the active window, and returns when the user has closed it.
VOID show_print_failure(PCSZ text);

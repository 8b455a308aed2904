// The print step of the reports (see reports.h): the command processor's print command on
// PRINT.DAT, run to its end or stopped at the print limit, then the file deleted.
#include <cstdio>
#include <cstring>

#include "doscalls_ext.h"
#include "golf/reports/print_file.h"
#include "golf/reports/reports.h"
#include "pmwin_ext.h"

// The block takes 28 of these bytes: 8 for "CMD.EXE" and its NUL, 18 for "/C print PRINT.DAT", and
// two closing NULs.
#define PRINT_BLOCK_SIZE 85  // argument block: "CMD.EXE", NUL, the arguments, NUL, NUL

// Fills `text`, which must hold PRINT_FAILURE_TEXT_SIZE bytes; an empty text is how the caller
// learns that printing succeeded. `rc` is judged before `result`, whose codes count only once the
// command processor has run.
VOID print_failure_text(PSZ text, APIRET rc, const RESULTCODES* result) {
  const size_t size = PRINT_FAILURE_TEXT_SIZE;
  const char* lead = "The report could not be printed";
  if (rc == ERROR_TIMEOUT)
    std::snprintf(text, size, "%s: the print command did not finish in time and was stopped.", lead);
  else if (rc == ERROR_FILE_NOT_FOUND || rc == ERROR_PATH_NOT_FOUND)
    std::snprintf(text, size, "%s: the command processor (cmd) was not found beside the program.", lead);
  else if (rc == ERROR_ACCESS_DENIED)
    std::snprintf(text, size, "%s: the command processor (cmd) may not be run.", lead);
  else if (rc != NO_ERROR)
    std::snprintf(text, size, "%s: the command processor could not be started (error %lu).", lead,
                  (unsigned long)rc);
  else if (result->codeTerminate != TC_EXIT)
    std::snprintf(text, size, "%s: the print command was stopped before it ended.", lead);
  else if (result->codeResult == TVX_CMD_EXIT_OK)
    text[0] = '\0';
  else if (result->codeResult == TVX_CMD_EXIT_NOTOOL)
    std::snprintf(text, size, "%s: no print spooler is installed (the lp command was not found).", lead);
  else if (result->codeResult == TVX_CMD_EXIT_NOFILE)
    std::snprintf(text, size, "%s: the print command could not read " PRINT_FILE ".", lead);
  else if (result->codeResult == TVX_CMD_EXIT_FAILED)
    std::snprintf(text, size, "%s: the print spooler refused the job (is a printer set up?).", lead);
  else
    std::snprintf(text, size, "%s: the print command failed with code %lu.", lead,
                  (unsigned long)result->codeResult);
}

ULONG print_wait_limit(ULONG cbFile) {
  // The division rounds down and one is added, so an empty file still gets one megabyte's share
  // and 2.5 MB gets three.
  return PRINT_WAIT_BASE_MS + (cbFile / 1048576 + 1) * PRINT_WAIT_PER_MB_MS;
}

VOID print_cmd(VOID) {
  // Zeroed first, so that a query that fills nothing in leaves size 0 and the shortest limit.
  FILESTATUS3 fsts = {};
  DosQueryPathInfo(PRINT_FILE, FIL_STANDARD, &fsts, sizeof fsts);
  print_cmd_within(print_wait_limit(fsts.cbFile));
}

// Needs PRINT.DAT still open from open_print_file and its gathered bytes already written by
// finish_print_file, since nothing is flushed here.
VOID print_cmd_within(ULONG msLimit) {
  TvxDlgWaitPointer();
  static CHAR args[PRINT_BLOCK_SIZE];
  std::memset(args, 0, sizeof args);
  std::strcpy(args, "CMD.EXE");
  // sizeof counts the NUL, so the arguments start at offset 8; the memset supplies the second
  // closing NUL.
  std::strcpy(args + sizeof "CMD.EXE", "/C print " PRINT_FILE);
  static CHAR failName[128];
  RESULTCODES result = {0, 0};
  APIRET rc = TvxExecPgmWithin(failName, sizeof failName, args, NULL, &result, "CMD.EXE", msLimit);
  // Only after the command has ended or been stopped: PRINT.DAT is deleted whatever the outcome,
  // and before a message box can wait on the user.
  release_print_file(TRUE);
  TvxDlgArrowPointer();
  static CHAR text[PRINT_FAILURE_TEXT_SIZE];
  print_failure_text(text, rc, &result);
  if (text[0] != '\0') show_print_failure(text);
}

VOID show_print_failure(PCSZ text) {
  TvxDlgArrowPointer();  // the box waits for the user, not the program
  WinMessageBox(HWND_DESKTOP, WinQueryActiveWindow(HWND_DESKTOP), text, NULL, PRINT_FAILURE_BOX_ID,
                MB_OK | MB_ERROR | MB_MOVEABLE);
}

// Command rows of the ~Handicap menu, ~Quit and H~elp. The three statistics commands need a
// chosen golfer (else the golfer box, 605); they then run the statistics and show either the
// "Not enough rounds to compute" box (8300) or their own dialog.
#include "golf/shell/commands.h"
#include "pmwin_ext.h"
#include "golf/shell/globals.h"
#include "golf/shell/help.h"
#include "golf/shell/shell.h"
#include "golf/resources/shell_ids.h"
#include "golf/stats/dialogs/handicap_dialogs.h"

namespace {

// Runs the statistics of the selection into the dialogs' block, then shows DLG_HANDICAP_ERROR with
// PrintHandicapErrorDlgProc when no round was processed, else the command's own dialog idDlg with
// pfnDlgProc. The wait pointer shows while the statistics read the files: the computation itself
// knows no windows.
VOID show_statistics(ULONG idDlg, PFNWP pfnDlgProc) {
  TvxDlgWaitPointer();
  run_statistics(choosengolfer, choosencourse, &handicap_statistics);
  TvxDlgArrowPointer();
  if (handicap_statistics.not_enough_rounds)
    start_dialog(DLG_HANDICAP_ERROR, PrintHandicapErrorDlgProc);
  else
    start_dialog(idDlg, pfnDlgProc);
}

// TRUE when a golfer is chosen; otherwise shows the box that says so.
BOOL golfer_chosen_or_box(VOID) {
  if (golfer_is_chosen()) return TRUE;
  start_dialog(DLG_GOLFER_ERROR, PrintGolfersErrorDlgProc);
  return FALSE;
}

}  // namespace

VOID row_handicap_average(HWND hwnd) {
  if (golfer_chosen_or_box()) {
    TvxDlgWaitPointer();
    TvxDlgArrowPointer();
    show_statistics(DLG_HANDICAP, ShowHandicapDlgProc);
  }
  invalidate(hwnd);
}

VOID row_handicap_graph(HWND hwnd) {
  if (golfer_chosen_or_box()) {
    TvxDlgWaitPointer();
    TvxDlgArrowPointer();
    show_statistics(DLG_HANDICAP_GRAPH, ShowHandicapGraphDlgProc);
  }
  invalidate(hwnd);
}

VOID row_handicap_analyze(HWND hwnd) {
  dlgloaded = FALSE;
  if (golfer_chosen_or_box()) show_statistics(DLG_HANDICAP_ANALYZE, ShowAnalyzeHandicapDlgProc);
  invalidate(hwnd);
}

VOID row_quit(HWND hwnd) { WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID); }

VOID row_help(HWND) { DisplayHelpPanel(1); }

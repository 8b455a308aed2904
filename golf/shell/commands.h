// Inside the command table: the steps that the rows share and the rows themselves, one routine per
// menu command (command_rows_*.cpp). Each row tests the selection first where it must, shows the
// error box when the test fails, else starts its dialog or report, then does its "afterwards"
// steps.
#pragma once

#include "os2.h"

// Starts dialog idDlg with pfnDlgProc: modal, parent the desktop, owner the main frame, from the
// program's own resources. Its result is not used.
VOID start_dialog(ULONG idDlg, PFNWP pfnDlgProc);
// Afterwards steps: have the client painted again (repaint), and invalidate the whole client
// without its children (invalidate). Rebuilding is rebuild_screenline.
VOID repaint(HWND hwnd);
VOID invalidate(HWND hwnd);

typedef VOID (*PFNROW)(HWND hwnd);

// ~Golfer, ~Course and C~lear (command_rows_roster.cpp).
VOID row_golfer_add(HWND hwnd);
VOID row_golfer_choose(HWND hwnd);
VOID row_golfer_delete(HWND hwnd);
VOID row_golfer_clear(HWND hwnd);
VOID row_course_add(HWND hwnd);
VOID row_course_choose(HWND hwnd);
VOID row_course_delete(HWND hwnd);
VOID row_course_clear(HWND hwnd);
VOID row_clear(HWND hwnd);
// ~Rounds and ~Print (command_rows_rounds.cpp).
VOID row_rounds_add(HWND hwnd);
VOID row_rounds_list(HWND hwnd);
VOID row_rounds_delete(HWND hwnd);
VOID row_print_all(HWND hwnd);
VOID row_print_both(HWND hwnd);
VOID row_print_golfer(HWND hwnd);
VOID row_print_course(HWND hwnd);
VOID row_print_round(HWND hwnd);
// ~Handicap, ~Quit and H~elp (command_rows_handicap.cpp).
VOID row_handicap_average(HWND hwnd);
VOID row_handicap_graph(HWND hwnd);
VOID row_handicap_analyze(HWND hwnd);
VOID row_quit(HWND hwnd);
VOID row_help(HWND hwnd);

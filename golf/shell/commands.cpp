// The command table of the main window: which routine carries out each menu command, and the
// steps the rows share. The rows themselves are in command_rows_*.cpp.
#include "golf/shell/commands.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "golf/resources/shell_ids.h"

namespace {

struct CMDROW {
  USHORT cmd;
  PFNROW pfnRow;
};

const CMDROW command_table[] = {
    {IDM_GOLFER_ADD, row_golfer_add},
    {IDM_GOLFER_CHOOSE, row_golfer_choose},
    {IDM_GOLFER_DELETE, row_golfer_delete},
    {IDM_GOLFER_CLEAR, row_golfer_clear},
    {IDM_COURSE_ADD, row_course_add},
    {IDM_COURSE_CHOOSE, row_course_choose},
    {IDM_COURSE_DELETE, row_course_delete},
    {IDM_COURSE_CLEAR, row_course_clear},
    {IDM_ROUNDS_ADD, row_rounds_add},
    {IDM_ROUNDS_LIST, row_rounds_list},
    {IDM_ROUNDS_DELETE, row_rounds_delete},
    {IDM_PRINT_ALL, row_print_all},
    {IDM_PRINT_BOTH, row_print_both},
    {IDM_PRINT_GOLFER, row_print_golfer},
    {IDM_PRINT_COURSE, row_print_course},
    {IDM_PRINT_ROUND, row_print_round},
    {IDM_HANDICAP_AVERAGE, row_handicap_average},
    {IDM_HANDICAP_GRAPH, row_handicap_graph},
    {IDM_HANDICAP_ANALYZE, row_handicap_analyze},
    {IDM_CLEAR, row_clear},
    {IDM_QUIT, row_quit},
    {IDM_HELP, row_help},
};

}  // namespace

BOOL main_command(HWND hwnd, USHORT cmd) {
  for (const CMDROW& row : command_table) {
    if (row.cmd == cmd) {
      row.pfnRow(hwnd);
      return TRUE;
    }
  }
  return FALSE;
}

ULONG dialog_by_width(ULONG idNarrow, ULONG idMedium, ULONG idWide) {
  if (xValue < 800) return idNarrow;
  if (xValue < 1024) return idMedium;
  return idWide;
}

VOID start_dialog(ULONG idDlg, PFNWP pfnDlgProc) {
  WinDlgBox(HWND_DESKTOP, hwndFrame, pfnDlgProc, NULLHANDLE, idDlg, nullptr);
}

VOID repaint(HWND hwnd) {
  // The window system is asked for the paint rather than sent a WM_PAINT of our own: a paint
  // outside the window system's own paint would go into the window's backing image and stay over
  // every later paint, showing a selection line that has changed since. On the original system a
  // posted WM_PAINT found nothing invalid and drew nothing, so the effect is the same.
  WinInvalidateRegion(hwnd, NULLHANDLE, FALSE);
}

VOID invalidate(HWND hwnd) { WinInvalidateRegion(hwnd, NULLHANDLE, FALSE); }

VOID not_finished_box(VOID) {
  WinMessageBox(HWND_DESKTOP, hwndFrame, NOT_FINISHED_TEXT, "Tevora", NOT_FINISHED_BOX_ID,
                MB_OK | MB_INFORMATION | MB_MOVEABLE);
}

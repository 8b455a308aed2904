// The small error boxes of the command table: golfer not chosen (605), course not chosen (608),
// golfer and course not chosen (4500), not enough rounds to compute (8300). Each is centred with
// the pointer at the screen centre, and any command (its OK button, Enter, Escape) closes it.
#include "golf/shell/shell.h"
#include "pmwin_ext.h"

namespace {

// What every error box does with a message.
MRESULT error_box_message(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: TvxDlgPlace(hwnd); return 0;
    case WM_COMMAND: TvxDlgClose(hwnd); return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT EXPENTRY RoundAddErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return error_box_message(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY PrintGolfersErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return error_box_message(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY PrintCoursesErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return error_box_message(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY PrintHandicapErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return error_box_message(hwnd, msg, mp1, mp2);
}

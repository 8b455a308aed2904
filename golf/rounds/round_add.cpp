// Round Addition (dialog 4000): one played round of the chosen golfer on the chosen course,
// appended to ROUNDS.DA2 as typed. The hole texts are not checked: readers take their numbers.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "golf/data/datafiles.h"
#include "pmwin_ext.h"
#include "golf/resources/rounds_resources.h"
#include "golf/roster/save_failure.h"
#include "golf/rounds/round_add.h"
#include "golf/state/state.h"

#define ROUND_HOLES 18

// The default date of a new round (see round_add.h).
VOID format_round_date(PSZ date, const DATETIME* dt) {
  CHAR part[12];
  std::snprintf(part, sizeof part, "%.4d", (int)dt->year);
  date[0] = part[2];  // the year's third and fourth digits
  date[1] = part[3];
  date[2] = '/';
  std::snprintf(part, sizeof part, "%.2d", (int)dt->month);
  std::memcpy(date + 3, part, 2);  // the month's two digits
  date[5] = '/';
  std::snprintf(part, sizeof part, "%.2d", (int)dt->day);
  std::memcpy(date + 6, part, 2);  // the day's two digits
  date[8] = '\0';
}

static DATETIME datetime;  // today, read when the dialog opens

// The score or putt field of `hole` (0 to 17) in `roundinfo`.
static CHAR* score_field(ULONG hole) { return round_score(&roundinfo, (int)hole); }
static CHAR* putts_field(ULONG hole) { return round_putts(&roundinfo, (int)hole); }

// Names the score and putt fields of a hole for a screen reader ("Hole 7 score", "Hole 7
// putts"): the card's rows of fields share one label each.
static VOID name_hole_fields(HWND hwnd, ULONG hole) {
  CHAR name[32];
  std::snprintf(name, sizeof name, "Hole %lu score", (unsigned long)hole);
  TvxSetAccessibleName(WinWindowFromID(hwnd, IDE_ROUND_SCORE(hole)), name);
  std::snprintf(name, sizeof name, "Hole %lu putts", (unsigned long)hole);
  TvxSetAccessibleName(WinWindowFromID(hwnd, IDE_ROUND_PUTTS(hole)), name);
}

// WM_INITDLG after the placement: `roundinfo` cleared with today's date in it, one character for
// each hole field (in tab order) and eight for the date, which is shown in its field.
static VOID start_round(HWND hwnd) {
  DosGetDateTime(&datetime);
  std::memset(&roundinfo, 0, sizeof roundinfo);
  format_round_date(roundinfo.dateentered, &datetime);
  for (ULONG hole = 1; hole <= ROUND_HOLES; hole++) {
    WinSendDlgItemMsg(hwnd, IDE_ROUND_SCORE(hole), EM_SETTEXTLIMIT, MPFROMSHORT(ROUND_HOLE_LIMIT), MPVOID);
    WinSendDlgItemMsg(hwnd, IDE_ROUND_PUTTS(hole), EM_SETTEXTLIMIT, MPFROMSHORT(ROUND_HOLE_LIMIT), MPVOID);
    name_hole_fields(hwnd, hole);
  }
  WinSendDlgItemMsg(hwnd, IDE_ROUND_DATE, EM_SETTEXTLIMIT, MPFROMSHORT(ROUND_DATE_LIMIT), MPVOID);
  WinSetDlgItemText(hwnd, IDE_ROUND_DATE, roundinfo.dateentered);
}

// Copies `text` into a record field of `size` bytes, cut to size - 1 characters: a name longer
// than a round's field (only a data file written by other means has one) cannot overflow it.
static VOID copy_name(CHAR* field, ULONG size, PCSZ text) {
  ULONG length = (ULONG)std::strlen(text);
  if (length > size - 1) length = size - 1;
  std::memcpy(field, text, length);
}

// Reads the selection, the 36 hole fields and the date into `roundinfo`. The date keeps what the
// default date left behind its terminator; readers ignore those bytes.
static VOID read_round(HWND hwnd) {
  copy_name(roundinfo.name, sizeof roundinfo.name, choosengolfer);
  copy_name(roundinfo.coursename, sizeof roundinfo.coursename, choosencourse);
  for (ULONG hole = 0; hole < ROUND_HOLES; hole++) {
    WinQueryWindowText(WinWindowFromID(hwnd, IDE_ROUND_SCORE(hole + 1)), 3, score_field(hole));
    WinQueryWindowText(WinWindowFromID(hwnd, IDE_ROUND_PUTTS(hole + 1)), 3, putts_field(hole));
  }
  WinQueryWindowText(WinWindowFromID(hwnd, IDE_ROUND_DATE), 9, roundinfo.dateentered);
}

// OK: the dialog disappears, the round is read and, when its scores add up to more than 0 (in 16
// bits), appended to ROUNDS.DA2. Returns FALSE when the save failed: the user has been told, and
// the dialog comes back with the card as typed, so that OK tries again and Cancel gives up.
static BOOL save_round(HWND hwnd) {
  TvxDlgMinimise(hwnd);
  read_round(hwnd);
  USHORT roundtotal = 0;
  for (ULONG hole = 0; hole < ROUND_HOLES; hole++)
    roundtotal = (USHORT)(roundtotal + (USHORT)number_from_field(score_field(hole), 3));
  if (roundtotal == 0) return TRUE;
  APIRET rc = append_record(ROUNDS_FILE, &roundinfo, sizeof roundinfo);
  if (rc == NO_ERROR) return TRUE;
  show_save_failure(hwnd, "The round could not be saved", ROUNDS_FILE, rc);
  TvxDlgRestore(hwnd);
  return FALSE;
}

MRESULT EXPENTRY RoundAddDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TvxDlgPlace(hwnd);
      start_round(hwnd);
      return 0;
    case WM_CONTROL:  // the entry fields' notifications
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          if (!save_round(hwnd)) return 0;  // the dialog stays open with what was typed
          break;
        case DID_CANCEL: TvxDlgClose(hwnd); break;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

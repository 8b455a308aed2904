// Telling the user that a save failed (see save_failure.h).
#include "golf/roster/save_failure.h"
#include "pmwin_ext.h"
#include "golf/data/failed_file.h"
#include "golf/data/failure_reason.h"

#include <cstdio>

VOID save_failure_text(PSZ text, PCSZ what, PCSZ file, APIRET rc) {
  int lead = std::snprintf(text, SAVE_FAILURE_TEXT_SIZE, "%s: ", what);
  if (lead < 0 || lead >= SAVE_FAILURE_TEXT_SIZE - 1) return;  // cut already
  // The file that stopped the save: the one given, or NEW.DAT or a backup that was in the way.
  failure_reason_text(text + lead, SAVE_FAILURE_TEXT_SIZE - (ULONG)lead, failed_data_file(file), rc);
}

VOID show_save_failure(HWND hwndOwner, PCSZ what, PCSZ file, APIRET rc) {
  static CHAR text[SAVE_FAILURE_TEXT_SIZE];
  save_failure_text(text, what, file, rc);
  TvxDlgArrowPointer();  // the box waits for the user, not the program
  WinMessageBox(HWND_DESKTOP, hwndOwner, text, NULL, 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

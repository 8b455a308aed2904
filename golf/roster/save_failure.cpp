// Telling the user that a save failed (see save_failure.h).
#include "golf/roster/save_failure.h"
#include "pmwin_ext.h"

#include <cstdio>

VOID save_failure_text(PSZ text, PCSZ what, PCSZ file, APIRET rc) {
  switch (rc) {
    case ERROR_DISK_FULL: std::snprintf(text, SAVE_FAILURE_TEXT_SIZE, "%s: the disk is full.", what); break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      std::snprintf(text, SAVE_FAILURE_TEXT_SIZE, "%s: %s is read-only or may not be written.", what, file);
      break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      std::snprintf(text, SAVE_FAILURE_TEXT_SIZE, "%s: %s is in use by another program.", what, file);
      break;
    default:
      std::snprintf(text, SAVE_FAILURE_TEXT_SIZE, "%s: the system reported error %lu on %s.", what,
                    (unsigned long)rc, file);
      break;
  }
}

VOID show_save_failure(HWND hwndOwner, PCSZ what, PCSZ file, APIRET rc) {
  static CHAR text[SAVE_FAILURE_TEXT_SIZE];
  save_failure_text(text, what, file, rc);
  TvxDlgArrowPointer();  // the box waits for the user, not the program
  WinMessageBox(HWND_DESKTOP, hwndOwner, text, NULL, 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

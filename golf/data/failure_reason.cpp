// Why a file could not be written (see failure_reason.h).
#include "golf/data/failure_reason.h"
#include "golf/data/file_presence.h"
#include "doscalls_ext.h"

#include <cstdio>

// Picks one sentence by error code, codes with the same meaning to a user sharing a case. Each is
// written by snprintf, so a long file name costs the end of the sentence, full stop included, but
// never runs past size. The words rest on rc and file alone, except after a refused write, where
// the disk is asked again.
VOID failure_reason_text(PSZ text, ULONG size, PCSZ file, APIRET rc) {
  switch (rc) {
    case ERROR_DISK_FULL: std::snprintf(text, size, "the disk that holds %s is full.", file); break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      // A folder in the way and a read-only file can give the same code, so only this look tells
      // them apart. When the query itself fails, path_is_folder gives FALSE and the second
      // sentence is written.
      if (path_is_folder(file))  // a folder that took the name of a file: the user's own to move away
        std::snprintf(text, size, "%s is a folder, not a file.", file);
      else
        std::snprintf(text, size, "%s is read-only or may not be written.", file);
      break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: std::snprintf(text, size, "%s is in use by another program.", file); break;
    case ERROR_PATH_NOT_FOUND:
      std::snprintf(text, size, "the folder of %s is gone (removed, renamed or not there).", file);
      break;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_NOT_READY:
      std::snprintf(text, size, "the disk that holds %s could not be read or written.", file);
      break;
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_NOT_ENOUGH_MEMORY:
      std::snprintf(text, size,
                    "the system has no room left for %s (too many open files or too little memory).", file);
      break;
    case TVX_ERROR_LINK_LOOP:
      std::snprintf(text, size, "%s is a link in a loop of links that leads to no file.", file);
      break;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: std::snprintf(text, size, "the path of %s is too long.", file); break;
    default:
      std::snprintf(text, size, "the system reported error %lu on %s.", (unsigned long)rc, file);
      break;
  }
}

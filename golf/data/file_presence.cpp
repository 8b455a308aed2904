// Whether a data file holds anything to read (see file_presence.h).
#include "golf/data/file_presence.h"

#include "doscalls.h"

// Asks the system about a name afresh at each call, by an open handle for the size or by path for
// the attributes. A failed query gives FALSE, so FALSE does not prove that the file is missing.
BOOL data_file_has_records(PCSZ file) {
  HFILE hf = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(file, &hf, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr) != NO_ERROR)
    return FALSE;
  FILESTATUS3 status = {};
  APIRET rc = DosQueryFileInfo(hf, FIL_STANDARD, &status, sizeof status);
  // Closed before rc is judged, so a failed query leaks no handle.
  DosClose(hf);
  return rc == NO_ERROR && status.cbFile > 0;
}

BOOL path_is_folder(PCSZ name) {
  FILESTATUS3 info;
  // info is not initialised: its attributes may be read only after the query succeeds.
  return DosQueryPathInfo(name, FIL_STANDARD, &info, sizeof info) == NO_ERROR &&
         (info.attrFile & FILE_DIRECTORY);
}

// The file that stopped a save (see failed_file.h).
#include "golf/data/failed_file.h"

#include <cstring>

#include "doscalls.h"

// The file noted, "" when none: one save at a time runs, so one is enough.
static CHAR failed_file[CCHMAXPATH];

PCSZ failed_data_file(PCSZ file) { return failed_file[0] != '\0' ? failed_file : file; }

VOID forget_failed_file(VOID) { failed_file[0] = '\0'; }

APIRET note_failed_file(PCSZ name, APIRET rc) {
  std::strncpy(failed_file, name, sizeof failed_file - 1);
  failed_file[sizeof failed_file - 1] = '\0';
  return rc;
}

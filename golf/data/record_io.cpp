// Record input and output on open files (see record_io.h).
#include "golf/data/record_io.h"

BOOL file_is_missing(APIRET rc) {
  return rc == ERROR_OPEN_FAILED || rc == ERROR_FILE_NOT_FOUND || rc == ERROR_PATH_NOT_FOUND;
}

APIRET open_for_reading(PCSZ file, PHFILE phf) {
  ULONG action = 0;
  return DosOpen(file, phf, &action, 0, FILE_NORMAL, DATA_READ_ACTION, DATA_READ_MODE, nullptr);
}

APIRET write_bytes(HFILE hf, const void* bytes, ULONG size) {
  ULONG done = 0;
  while (done < size) {
    ULONG actual = 0;
    APIRET rc = DosWrite(hf, (const BYTE*)bytes + done, size - done, &actual);
    if (rc != NO_ERROR) return rc;
    if (actual == 0) return ERROR_WRITE_FAULT;
    done += actual;
  }
  return NO_ERROR;
}

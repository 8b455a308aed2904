// Appending a batch of records (see record_append_many.h).
#include "golf/data/record_append_many.h"

#include "golf/data/record_io.h"
#include "golf/data/records.h"

APIRET append_records(PCSZ file, const void* records, ULONG count, ULONG size) {
  if (size == 0 || size > MAX_RECORD_SIZE) return ERROR_INVALID_PARAMETER;
  if (count == 0) return NO_ERROR;
  HFILE hf = 0;
  ULONG action = 0;
  APIRET rc = DosOpen(file, &hf, &action, 0, FILE_NORMAL, DATA_WRITE_ACTION, DATA_WRITE_MODE, nullptr);
  if (rc != NO_ERROR) return rc;
  ULONG old_size = 0;
  rc = DosSetFilePtr(hf, 0, FILE_END, &old_size);
  if (rc == NO_ERROR) {
    // A short last record (a damaged or foreign file) is completed with zero bytes, as the
    // readers present it, so that the new records start at a whole-record boundary.
    static const BYTE zeros[MAX_RECORD_SIZE] = {};
    ULONG partial = old_size % size;
    if (partial != 0) rc = write_bytes(hf, zeros, size - partial);
    // Written a megabyte at a time: one call per record would cost as much as the records.
    const BYTE* at = (const BYTE*)records;
    ULONG left = count * size;
    while (rc == NO_ERROR && left > 0) {
      ULONG chunk = left < (1u << 20) ? left : (1u << 20);
      rc = write_bytes(hf, at, chunk);
      at += chunk;
      left -= chunk;
    }
    if (rc == NO_ERROR) rc = DosResetBuffer(hf);
    // Whatever part of the records reached the file goes again: the file keeps its old size.
    if (rc != NO_ERROR) DosSetFileSize(hf, old_size);
  }
  DosClose(hf);  // the records are on the disk already when everything above succeeded
  if (rc != NO_ERROR && action == FILE_CREATED) DosDelete(file);
  return rc;
}

// Appending a batch of records (see record_append_many.h).
#include "golf/data/record_append_many.h"

#include "golf/data/failed_file.h"
#include "golf/data/record_io.h"
#include "golf/data/record_rewrite.h"
#include "golf/data/records.h"

APIRET append_records(PCSZ file, const void* records, ULONG count, ULONG size) {
  forget_failed_file();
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

APIRET record_sink_put(record_sink* sink, const void* records, ULONG count) {
  APIRET rc = NO_ERROR;
  for (ULONG i = 0; i < count; i++) {
    BYTE* slot = record_sink_slot(sink, &rc);
    if (slot == nullptr) return rc;
    std::memcpy(slot, (const BYTE*)records + i * sink->size, sink->size);
  }
  return NO_ERROR;
}

typedef struct _addition {
  record_source_proc source;
  void* context;
  record_sink* sink;
  APIRET rc;  // the failed write of the old file's bytes
} addition;

// Writes a block of the old file to NEW.DAT as the readers present it: whole records, a short
// last one completed with zero bytes.
static BOOL copy_old_block(BYTE* block, ULONG got, void* context) {
  addition* a = (addition*)context;
  ULONG size = a->sink->size;
  a->rc = write_bytes(a->sink->hf_new, block, (got + size - 1) / size * size);
  return a->rc == NO_ERROR;
}

// The fill of the addition: the old file's bytes, then the source's records.
static APIRET fill_addition(HFILE hf_old, BOOL opened, HFILE hf_new, void* context, BOOL* unchanged) {
  addition* a = (addition*)context;
  record_sink* sink = a->sink;
  sink->hf_new = hf_new;
  APIRET rc = NO_ERROR;
  // The sink's block is free until the source puts records into it.
  if (opened)
    rc = read_record_blocks(hf_old, sink->block, sizeof sink->block / sink->size * sink->size, copy_old_block,
                            a);
  if (rc == NO_ERROR) rc = a->rc;
  if (rc != NO_ERROR) return rc;
  rc = a->source(sink, a->context);
  if (rc == NO_ERROR) rc = record_sink_flush(sink);
  *unchanged = rc == NO_ERROR && sink->count == 0;
  return rc;
}

APIRET add_records_by_rewrite(PCSZ file, PCSZ backup, ULONG size, record_source_proc source, void* context) {
  if (size == 0 || size > MAX_RECORD_SIZE) return ERROR_INVALID_PARAMETER;
  static record_sink sink;  // static: the data files' buffers stay off the heap
  record_sink_start(&sink, size);
  addition a = {source, context, &sink, NO_ERROR};
  return rewrite_through_scratch(file, backup, fill_addition, &a);
}

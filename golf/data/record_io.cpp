// Record input and output on open files (see record_io.h).
#include "golf/data/record_io.h"

BOOL file_is_missing(APIRET rc) {
  return rc == ERROR_OPEN_FAILED || rc == ERROR_FILE_NOT_FOUND || rc == ERROR_PATH_NOT_FOUND;
}

APIRET open_for_reading(PCSZ file, PHFILE phf) {
  ULONG action = 0;
  return DosOpen(file, phf, &action, 0, FILE_NORMAL, DATA_READ_ACTION, DATA_READ_MODE, nullptr);
}

APIRET read_record_blocks(HFILE hf, BYTE* block, ULONG whole, record_block_proc take, void* context) {
  for (;;) {
    ULONG got = 0;
    APIRET rc = read_record(hf, block, whole, &got);
    // When `take` stops the reading, the read's own result is returned, so the caller keeps its
    // reason elsewhere, as copy_old_block does in its context's rc.
    if (got > 0 && !take(block, got, context)) return rc;
    // read_record retries short reads, so fewer than `whole` bytes means the end; a file of
    // exactly two blocks takes a third read, of 0 bytes.
    if (rc != NO_ERROR || got < whole) return rc;
  }
}

APIRET write_bytes(HFILE hf, const void* bytes, ULONG size) {
  ULONG done = 0;
  while (done < size) {
    ULONG actual = 0;
    APIRET rc = DosWrite(hf, (const BYTE*)bytes + done, size - done, &actual);
    if (rc != NO_ERROR) return rc;
    // Without this a write that makes no progress would loop forever.
    if (actual == 0) return ERROR_WRITE_FAULT;
    done += actual;
  }
  return NO_ERROR;
}

void record_sink_start(record_sink* sink, ULONG size) {
  // The fill step sets the real handle before the first flush.
  sink->hf_new = 0;
  sink->size = size;
  sink->filled = sink->count = 0;
}

BYTE* record_sink_slot(record_sink* sink, APIRET* rc) {
  // With 100-byte records, 655 slots use 65500 bytes; the 656th flushes them first.
  if (sink->filled + sink->size > sizeof sink->block) {
    *rc = record_sink_flush(sink);
    if (*rc != NO_ERROR) return nullptr;
  }
  BYTE* slot = sink->block + sink->filled;
  std::memset(slot, 0, sink->size);
  sink->filled += sink->size;
  sink->count++;
  return slot;
}

APIRET record_sink_flush(record_sink* sink) {
  APIRET rc = write_bytes(sink->hf_new, sink->block, sink->filled);
  // `count` is kept: fill_addition tests it after the flush.
  sink->filled = 0;
  return rc;
}

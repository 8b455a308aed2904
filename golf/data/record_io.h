// Record input and output on open files, shared by the file procedures of the data files.
// Internal to golf/data: the dialogs use record_files.h and round_conversion.h.
#pragma once

#include <cstring>

#include "doscalls.h"

// Open modes of the data files: readers allow everything, a writer denies other writers.
#define DATA_READ_ACTION  (OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW)
#define DATA_READ_MODE    (OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE)
#define DATA_WRITE_ACTION (OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW)
#define DATA_WRITE_MODE   (OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE)
// A rewrite holds the file it rewrites as a writer that denies other writers: no append and no
// other rewrite can open it until the new file is in place. It only reads through this handle.
#define REWRITE_HOLD_MODE (OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYWRITE)
// A scratch file always starts empty.
#define SCRATCH_ACTION (OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW)

// TRUE when rc, the result of opening a file to read it (open if it exists, fail if it is new),
// says that the file is not there, which the data files read as empty: ERROR_OPEN_FAILED, as
// the platform answers such an open of a missing file, or a file or path not found.
BOOL file_is_missing(APIRET rc);

// Opens a data file for reading. Returns NO_ERROR and the handle, or the open's error.
APIRET open_for_reading(PCSZ file, PHFILE phf);

// Reads up to `size` bytes of the file into `record`, calling DosRead again after a short read
// until the record is full or a read returns nothing; the bytes not read are zero, as if the
// record had been cleared first. *got receives the number of bytes read (0 at the end of the
// file; less than size for a short last record). Returns NO_ERROR, or the error of a failed read
// (*got then counts the bytes read before it).
// Inline: it runs once per record of every walk through a data file.
inline APIRET read_record(HFILE hf, void* record, ULONG size, PULONG got) {
  ULONG actual = 0;
  APIRET rc = DosRead(hf, record, size, &actual);
  *got = actual;
  while (rc == NO_ERROR && actual > 0 && *got < size) {  // short read: more may follow
    actual = 0;
    rc = DosRead(hf, (PBYTE)record + *got, size - *got, &actual);
    *got += actual;
  }
  // Clearing only what the reads left is the same as clearing the record before them.
  if (*got < size) std::memset((PBYTE)record + *got, 0, size - *got);
  return rc;
}

// Gets each block that read_record_blocks reads: the `got` bytes read into `block` (whole records,
// perhaps with a short last record, which lies completed with zero bytes) and the reader's
// context. Returns FALSE to stop the reading after this block.
typedef BOOL (*record_block_proc)(BYTE* block, ULONG got, void* context);

// The block reading of every walk through a data file: reads the open file hf from its file
// pointer on into `block`, `whole` bytes (a whole number of records) at a time with read_record,
// and gives each block that holds any byte to `take`. Stops after the block that ends the file
// (fewer than `whole` bytes), after a failed read (whose bytes, if any, are given first) or when
// take returns FALSE. Returns NO_ERROR, or the failed read's error.
APIRET read_record_blocks(HFILE hf, BYTE* block, ULONG whole, record_block_proc take, void* context);

// Writes all `size` bytes at the file pointer, calling DosWrite again after a short write.
// Returns NO_ERROR when all were written, else the failing write's error (ERROR_WRITE_FAULT for
// a write that wrote nothing and reported no error); some of the bytes may have been written.
APIRET write_bytes(HFILE hf, const void* bytes, ULONG size);

// Records on their way to NEW.DAT, gathered in a block and written a block at a time: one
// DosWrite per record would cost a system call per record, several times the cost of reading
// them. (record_sink_put, record_append_many.h, puts whole records into it.)
#define RECORD_SINK_BLOCK_SIZE 65536
typedef struct _record_sink {
  HFILE hf_new;
  ULONG size;    // of a record
  ULONG filled;  // bytes of the block in use
  ULONG count;   // records given a slot
  BYTE block[RECORD_SINK_BLOCK_SIZE];
} record_sink;

// Empties `sink` for records of `size` bytes (1..MAX_RECORD_SIZE).
void record_sink_start(record_sink* sink, ULONG size);
// The place of the next record in the block, cleared; the full block is written first. NULL when
// that write failed, its error then in *rc.
BYTE* record_sink_slot(record_sink* sink, APIRET* rc);
// Writes what the block holds. Returns NO_ERROR or the write's error.
APIRET record_sink_flush(record_sink* sink);

// The three file procedures of the data files: append, read-all loop, rewrite with backup
// rotation; and the scans beside the loop (in place, noted, a block at a time). Every dialog,
// report and command that touches GOLFER.DAT, COURSE.DAT or ROUNDS.DA2 goes through them; each
// opens its files, walks them record by record and closes them again.
//
// Data safety: an append that fails leaves the file as it was; a rewrite builds the new file
// whole under NEW.DAT, flushes it and only then puts it in the data file's place in one step, so
// the data file is the complete old or the complete new file at every instant, even if the
// program is killed. Failures come back as OS/2 error numbers for the caller to show.
#pragma once

#include "doscalls.h"
#include "golf/data/data_file_names.h"
#include "golf/data/record_steps.h"

// Keep test of the rewrite: TRUE keeps the record (the record buffer, the caller's context).
typedef BOOL (*record_keep_proc)(const void* record, void* context);
// Copy step of the rewrite: copies a kept record (source) into the zero-filled record that is
// written (target). copy_golfer_fields, copy_course_fields and copy_round_record are the three.
typedef void (*record_copy_proc)(void* target, const void* source);

// Append procedure: adds the `size` bytes at `record` as one record at the end of `file`,
// creating the file when it does not exist (open for writing, deny-write), and flushes it. A
// short last record (a damaged file) is first completed with zero bytes, as the readers present
// it, so the new record starts at a whole-record boundary.
// Returns NO_ERROR when the whole record is on the disk. On any failure (open, write, short
// write, disk full, flush) the file is cut back to its old size, a file that this call created
// is deleted again, and the error is returned: no partial record is ever left behind.
APIRET append_record(PCSZ file, const void* record, ULONG size);

// Read-all loop: presents every record of `file`, in file order, to `step` in the `size`-byte
// buffer `record`, which is cleared before each read. The step runs at least once: an empty or
// missing file presents one all-zero record. A short last record is presented with its missing
// bytes zero. Returns NO_ERROR when the file was read to its end or does not exist; otherwise
// the error of the open or of the read that stopped the loop (an unopenable file has still
// presented its one all-zero record).
APIRET read_all_records(PCSZ file, void* record, ULONG size, record_step_proc step, void* context);

// The read-all loop for a reader that only looks at the records: the same records in the same
// order with the same results, but each whole record is presented where it lies in the block
// read (not copied into `record`, which then holds only an all-zero or short last record). The
// step must not write to the record or keep its address.
APIRET scan_all_records(PCSZ file, void* record, ULONG size, record_step_proc step, void* context);

// The read-all loop of scan_all_records, with the records noted a group at a time by `note` before
// `step` takes them one by one. The same records in the same order with the same results as
// scan_all_records, whose rules the step follows; a short last record is presented zero-padded
// where it lies, the one all-zero record of an empty or missing file noted on its own. A step may
// run a loop of its own.
APIRET scan_all_records_noted(PCSZ file, void* record, ULONG size, record_notes_proc note,
                              record_noted_step_proc step, void* context);

// A block scan of a data file (open_record_block_scan, scan_record_blocks).
typedef struct _record_block_scan {
  HFILE hf;
  BOOL opened;        // the file is open, to be scanned
  ULONG size;         // of a record
  ULONG file_bytes;   // the file's size when it was opened; 0 when it is not open or its size is unknown
  ULONG short_bytes;  // the bytes of the short last record presented, 0 when there was none
} record_block_scan;

// Opens `file` for a block scan of its `size`-byte records, and notes its size in
// scan->file_bytes, so that a reader can show its progress from the start. Returns NO_ERROR, or
// the open's error with nothing left open and scan->opened FALSE: for a missing file
// ERROR_OPEN_FAILED or ERROR_FILE_NOT_FOUND, for a missing folder ERROR_PATH_NOT_FOUND (which the
// read-all loop reads as a missing file too); the caller decides which of them it reads as an
// empty file. `size` must be 1..65536, else ERROR_INVALID_PARAMETER.
APIRET open_record_block_scan(PCSZ file, ULONG size, record_block_scan* scan);

// Block scan: presents the records of the file that open_record_block_scan opened to `step` a
// block of whole records at a time, in file order, for a reader that takes many records at once
// (tevora's export and check). A short last record is presented completed with zero bytes, as
// the read-all loop presents it, and its byte count is noted in scan->short_bytes before its block
// is presented, so that the reader can still tell the file's damage. Unlike the read-all loop, an
// empty file, or one that was not opened, presents no record at all. Closes the file. Returns
// NO_ERROR at the end of the file, or the error of the read that stopped the scan (the records
// read before it have been presented).
APIRET scan_record_blocks(record_block_scan* scan, record_block_step_proc step, void* context);

// Ends a block scan that is not to be scanned (a reader stopped before it): closes its file when
// it is still open. Never fails; a scanned or unopened scan is left as it is.
void close_record_block_scan(record_block_scan* scan);

// TRUE (the default): the noted scan reads the file ahead on a second thread, which reads and
// notes the next blocks while the step takes the present one (record_read_ahead.cpp); it runs on
// one thread when no second thread can be started, or when a step of a noted scan scans a file
// itself. FALSE: always one thread. The results are the same. Set it only while no scan runs.
extern BOOL use_read_ahead;

// Rewrite procedure: replaces `file` by the records that pass `keep`, in their old order, each
// copied with `copy` into a cleared record of the same size; the previous file is kept under
// `backup` (GOLFER.BAK, COURSE.BAK, ROUNDS.BAK; NULL keeps none). `record` is the read buffer of
// the read-all loop over the file (so a missing file presents one all-zero record; when the file
// did not exist the old backup is deleted, since there was no previous file to keep). The kept
// records are written to NEW.DAT (a leftover one is emptied first), flushed, and put in place of
// `file` with TvxReplaceHeldFile, which keeps the old file as `backup` in the same step. From the
// first read to that step the rewrite denies writers to `file` and holds NEW.DAT open denying
// writers, so that neither an append nor another rewrite (of this or another process) can come
// between: such a one is refused with ERROR_SHARING_VIOLATION and changes nothing.
// Returns NO_ERROR when done. On any failure (unreadable file, failed or short write, full disk,
// failed flush, `file` or NEW.DAT open for writing by another process) NEW.DAT is deleted, `file` and
// `backup` are untouched, and the error is returned. `size` must be 1..MAX_RECORD_SIZE, else
// ERROR_INVALID_PARAMETER.
APIRET rewrite_file(PCSZ file, PCSZ backup, void* record, ULONG size, record_keep_proc keep,
                    record_copy_proc copy, void* context);

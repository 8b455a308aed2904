// The append procedure, the read-all loop and the rewrite procedure (see record_files.h).
#include "golf/data/record_files.h"

#include <cstring>

#include "golf/data/record_append_many.h"
#include "golf/data/record_io.h"
#include "golf/data/record_read_ahead.h"
#include "golf/data/record_rewrite.h"
#include "golf/data/records.h"

// Records are read a block at a time and presented one by one from the block: one base-service
// call per record would cost a call per record on top of the reading itself. The block lives on
// the stack because a step may run a read-all loop of its own.
#define READ_BLOCK_SIZE 65536

// How the walk presents the records: copied into the caller's record buffer, or (for readers
// that only look at them) where they lie in the block read.
typedef enum _present_mode { PRESENT_COPY, PRESENT_IN_PLACE } present_mode;

// Presents the `got` bytes of block as records: each copied into `record` (in place, a whole
// record is presented where it lies), a short last one zero-padded in `record`. Stops early when
// the step sets *step_rc to an error.
static void present_records(const BYTE* block, ULONG got, void* record, ULONG size, record_step_proc step,
                            void* context, const APIRET* step_rc, present_mode mode) {
  for (ULONG off = 0; off < got && *step_rc == NO_ERROR; off += size) {
    ULONG n = got - off < size ? got - off : size;
    if (mode == PRESENT_IN_PLACE && n == size) {
      step((void*)(block + off), context);
      continue;
    }
    std::memcpy(record, block + off, n);
    if (n < size) std::memset((PBYTE)record + n, 0, size - n);
    step(record, context);
  }
}

// Gets each block read before its records are presented: the block, the bytes read into it (a
// short last record's missing bytes zero in it) and the walk's context.
typedef void (*block_read_proc)(const BYTE* block, ULONG got, void* context);

// A walk of the read-all loop, as its block step sees it.
typedef struct _record_walk {
  void* record;
  ULONG size;
  record_step_proc step;
  void* context;
  const APIRET* step_rc;
  present_mode mode;
  block_read_proc block_read;
  BOOL presented;  // a block has been presented
} record_walk;

static BOOL present_block(BYTE* block, ULONG got, void* context) {
  record_walk* w = (record_walk*)context;
  w->presented = TRUE;
  if (w->block_read != nullptr) w->block_read(block, got, w->context);
  present_records(block, got, w->record, w->size, w->step, w->context, w->step_rc, w->mode);
  return *w->step_rc == NO_ERROR;
}

// Walks the records of the open file hf (or, when `opened` is FALSE, of a missing file) as the
// read-all loop does: the first record is presented to `step` even when the file is empty, a
// short last record is presented zero-padded. The walk stops early when the step sets *step_rc
// to an error. Returns NO_ERROR at the end of the file, else that error or the failed read's.
static APIRET walk_records(HFILE hf, BOOL opened, void* record, ULONG size, record_step_proc step,
                           void* context, const APIRET* step_rc, present_mode mode = PRESENT_COPY,
                           block_read_proc block_read = nullptr) {
  if (size == 0 || size > READ_BLOCK_SIZE) return ERROR_INVALID_PARAMETER;
  BYTE block[READ_BLOCK_SIZE];
  record_walk w = {record, size, step, context, step_rc, mode, block_read, FALSE};
  APIRET rc = NO_ERROR;
  if (opened) rc = read_record_blocks(hf, block, READ_BLOCK_SIZE / size * size, present_block, &w);
  if (!w.presented) {  // an empty or missing file presents one all-zero record
    std::memset(record, 0, size);
    step(record, context);
  }
  return *step_rc != NO_ERROR ? *step_rc : rc;
}

// One record is a batch of one: the batch append holds the file, completes a short last record
// and takes back whatever part of a failed write reached the file.
APIRET append_record(PCSZ file, const void* record, ULONG size) {
  return append_records(file, record, 1, size);
}

// The read-all loop in either mode (see read_all_records and scan_all_records).
static APIRET read_all_in_mode(PCSZ file, void* record, ULONG size, record_step_proc step, void* context,
                               present_mode mode, block_read_proc block_read = nullptr) {
  static const APIRET steps_never_fail = NO_ERROR;
  HFILE hf = 0;
  APIRET rc = open_for_reading(file, &hf);
  if (rc != NO_ERROR) {
    walk_records(0, FALSE, record, size, step, context, &steps_never_fail, mode);
    return file_is_missing(rc) ? NO_ERROR : rc;
  }
  rc = walk_records(hf, TRUE, record, size, step, context, &steps_never_fail, mode, block_read);
  DosClose(hf);
  return rc;
}

APIRET read_all_records(PCSZ file, void* record, ULONG size, record_step_proc step, void* context) {
  return read_all_in_mode(file, record, size, step, context, PRESENT_COPY);
}

APIRET scan_all_records(PCSZ file, void* record, ULONG size, record_step_proc step, void* context) {
  return read_all_in_mode(file, record, size, step, context, PRESENT_IN_PLACE);
}

APIRET open_record_block_scan(PCSZ file, ULONG size, record_block_scan* scan) {
  *scan = {NULLHANDLE, FALSE, size, 0, 0};
  if (size == 0 || size > READ_BLOCK_SIZE) return ERROR_INVALID_PARAMETER;
  APIRET rc = open_for_reading(file, &scan->hf);
  if (rc != NO_ERROR) return rc;
  scan->opened = TRUE;
  FILESTATUS3 status = {};
  if (DosQueryFileInfo(scan->hf, FIL_STANDARD, &status, sizeof status) == NO_ERROR)
    scan->file_bytes = status.cbFile;
  return NO_ERROR;
}

typedef struct _block_scan_walk {
  record_block_scan* scan;
  record_block_step_proc step;
  void* context;
} block_scan_walk;

static BOOL present_scanned_block(BYTE* block, ULONG got, void* context) {
  block_scan_walk* w = (block_scan_walk*)context;
  ULONG size = w->scan->size;
  w->scan->short_bytes = got % size;
  w->step(block, (got + size - 1) / size, w->context);
  return TRUE;
}

APIRET scan_record_blocks(record_block_scan* scan, record_block_step_proc step, void* context) {
  if (!scan->opened) return NO_ERROR;
  BYTE block[READ_BLOCK_SIZE];  // on the stack, as the read-all loop's: a step may scan a file too
  block_scan_walk w = {scan, step, context};
  APIRET rc = read_record_blocks(scan->hf, block, READ_BLOCK_SIZE / scan->size * scan->size,
                                 present_scanned_block, &w);
  close_record_block_scan(scan);
  return rc;
}

void close_record_block_scan(record_block_scan* scan) {
  if (scan->opened) DosClose(scan->hf);
  scan->opened = FALSE;
}

// The noted scan: the notes of a group of records of the block, made when the step reaches the
// group. Noting a group at once lets the note step work on its records side by side (the
// statistics look up a group's courses together, each look-up's memory fetched while the others
// are worked out).
#define NOTE_GROUP 64

typedef struct _noted_walk {
  record_notes_proc note;
  record_noted_step_proc step;
  void* context;
  ULONG size;
  const BYTE* block;   // the block being presented; NULL for the one record of an empty file
  ULONG count;         // its records, a short last one included
  ULONG next;          // the record of the block presented next
  ULONG group, noted;  // notes[i] is the note of record group + i, for i below noted
  void* notes[NOTE_GROUP];
} noted_walk;

static void start_noted_block(const BYTE* block, ULONG got, void* context) {
  noted_walk* w = (noted_walk*)context;
  w->block = block;
  w->count = (got + w->size - 1) / w->size;
  w->next = w->group = w->noted = 0;
}

static void noted_step(void* record, void* context) {
  noted_walk* w = (noted_walk*)context;
  void* note;
  if (w->block == nullptr) {  // the all-zero record of an empty or missing file
    w->note(record, 1, w->size, &note, w->context);
    w->step(record, note, w->context);
    return;
  }
  ULONG at = w->next++;
  if (at >= w->group + w->noted) {
    w->group = at;
    w->noted = w->count - at < NOTE_GROUP ? w->count - at : NOTE_GROUP;
    w->note(w->block + at * w->size, w->noted, w->size, w->notes, w->context);
  }
  w->step(record, w->notes[at - w->group], w->context);
}

APIRET scan_all_records_noted(PCSZ file, void* record, ULONG size, record_notes_proc note,
                              record_noted_step_proc step, void* context) {
  APIRET rc = NO_ERROR;
  if (use_read_ahead && scan_noted_ahead(file, record, size, note, step, context, &rc)) return rc;
  noted_walk w = {note, step, context, size, nullptr, 0, 0, 0, 0, {}};
  return read_all_in_mode(file, record, size, noted_step, &w, PRESENT_IN_PLACE, start_noted_block);
}

// What the rewrite's step needs: the caller's keep test, copy step and context, and the sink of
// NEW.DAT, each slot of which is the second record buffer into which a kept record is copied.
typedef struct _rewrite_state {
  void* record;  // the read buffer of the walk over the old file
  record_keep_proc keep;
  record_copy_proc copy;
  void* context;
  APIRET rc;  // the first failed write, which stops the walk
  record_sink sink;
} rewrite_state;

static void rewrite_step(void* record, void* context) {
  rewrite_state* state = (rewrite_state*)context;
  if (!state->keep(record, state->context)) return;
  BYTE* new_record = record_sink_slot(&state->sink, &state->rc);
  if (new_record != nullptr) state->copy(new_record, record);
}

// The fill of rewrite_file: the records of the held file hf_old (or of a missing file) that pass
// the keep test, written to NEW.DAT.
static APIRET write_kept_records(HFILE hf_old, BOOL opened, HFILE hf_new, void* context, BOOL*) {
  rewrite_state* state = (rewrite_state*)context;
  state->sink.hf_new = hf_new;
  APIRET rc = walk_records(hf_old, opened, state->record, state->sink.size, rewrite_step, state, &state->rc);
  if (rc == NO_ERROR) rc = record_sink_flush(&state->sink);
  return rc;
}

APIRET rewrite_file(PCSZ file, PCSZ backup, void* record, ULONG size, record_keep_proc keep,
                    record_copy_proc copy, void* context) {
  if (size == 0 || size > MAX_RECORD_SIZE) return ERROR_INVALID_PARAMETER;
  static rewrite_state state;  // static: the score keeper keeps its buffers off the heap
  state.record = record;
  state.keep = keep;
  state.copy = copy;
  state.context = context;
  state.rc = NO_ERROR;
  record_sink_start(&state.sink, size);
  return rewrite_through_scratch(file, backup, write_kept_records, &state);
}

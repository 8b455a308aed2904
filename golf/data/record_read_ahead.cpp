// The read-all loop with the file read ahead by a second thread (see record_files.h).
//
// The reading thread fills a ring of blocks, each with the records' notes beside it; the calling
// thread takes the blocks in order and presents their records. A block is handed over whole, so
// the two threads meet once per block, not once per record: each block's flag says whose it is,
// and a thread that finds its next block not yet handed over waits on that flag. When no second
// thread can be started (or memory for the ring is lacking), the plain read-all loop runs, each
// note made just before its step: the records, notes and results are the same either way.
//
// Who notes a block depends on who is behind. The reading thread notes a block only while the
// calling thread is still presenting an earlier one; when that thread has run out of blocks, the
// new one goes to it at once and it notes the block itself. So neither thread waits long for the
// other, whichever of reading or presenting is the slower on the machine at the time.
#include "golf/data/record_files.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "golf/data/record_io.h"
#include "golf/data/records.h"

namespace {

const ULONG kAheadBlockSize = 131072;
const int kRingBlocks = 4;  // read ahead of the block being presented

// How long a thread spins for its next block before it sleeps: about a hundred microseconds.
const int kSpins = 4096;

inline void pause_a_moment() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

struct ahead_block {
  // The whole records of the read, and a short last record completed with zero bytes.
  std::unique_ptr<BYTE[]> bytes;
  std::unique_ptr<void*[]> notes;  // one per record of `bytes`
  ULONG got = 0;                   // bytes read into `bytes`
  APIRET rc = NO_ERROR;            // the read's error
  bool noted = false;              // the reading thread made the notes
  std::atomic<bool> full{false};   // read (and perhaps noted), not yet presented
};

struct ahead_scan {
  HFILE hf;
  ULONG size, whole;  // record size, and whole records' bytes per block
  record_notes_proc note;
  void* context;
  std::atomic<int> waiting{0};  // blocks handed over and not yet presented whole
  ahead_block ring[kRingBlocks];
};

// The number of records (the last one perhaps short) in `got` bytes.
ULONG records_in(ULONG got, ULONG size) { return (got + size - 1) / size; }

// Whether block b is the file's last: its end, or a failed read.
BOOL is_last(const ahead_scan* s, const ahead_block* b) { return b->rc != NO_ERROR || b->got < s->whole; }

// Reads the next block into b and notes its records. Returns TRUE when it was the file's last.
BOOL read_block(ahead_scan* s, ahead_block* b) {
  b->rc = read_record(s->hf, b->bytes.get(), s->whole, &b->got);  // the rest of the block zero
  b->noted = s->waiting.load(std::memory_order_acquire) > 0;
  if (b->noted) s->note(b->bytes.get(), records_in(b->got, s->size), s->size, b->notes.get(), s->context);
  return is_last(s, b);
}

// Waits until b's flag is no longer `old`. The other thread hands a block over every few hundred
// microseconds, so a short spin usually sees it: sleeping and being woken by the system costs more
// than the wait itself, most of all on a virtual machine.
void wait_while(const ahead_block* b, bool old) {
  for (int spin = 0; spin < kSpins; spin++) {
    if (b->full.load(std::memory_order_acquire) != old) return;
    pause_a_moment();
  }
  b->full.wait(old, std::memory_order_acquire);
}

// The reading thread: block after block into the ring, waiting for a free one.
void read_ahead(ahead_scan* s) {
  for (int k = 0;; k = (k + 1) % kRingBlocks) {
    ahead_block* b = &s->ring[k];
    wait_while(b, true);
    BOOL last = read_block(s, b);
    s->waiting.fetch_add(1, std::memory_order_release);
    b->full.store(true, std::memory_order_release);
    b->full.notify_one();
    if (last) return;
  }
}

// Presents the records of block b, noting them first when the reading thread did not.
void present_block(ahead_scan* s, ahead_block* b, record_noted_step_proc step) {
  ULONG count = records_in(b->got, s->size);
  if (!b->noted) s->note(b->bytes.get(), count, s->size, b->notes.get(), s->context);
  for (ULONG i = 0; i < count; i++) step(b->bytes.get() + i * s->size, b->notes[i], s->context);
}

// Makes the ring's blocks; FALSE when memory is lacking.
BOOL make_ring(ahead_scan* s) {
  ULONG notes = records_in(s->whole, s->size);
  for (ahead_block& b : s->ring) {
    b.bytes.reset(new (std::nothrow) BYTE[s->whole]);
    b.notes.reset(new (std::nothrow) void*[notes]);
    if (!b.bytes || !b.notes) return FALSE;
  }
  return TRUE;
}

// Runs the note step inside the step, for a scan without the reading thread.
struct inline_notes {
  record_notes_proc note;
  record_noted_step_proc step;
  ULONG size;
  void* context;
};

void note_and_step(void* record, void* context) {
  const inline_notes* n = (const inline_notes*)context;
  void* note;
  n->note(record, 1, n->size, &note, n->context);
  n->step(record, note, n->context);
}

// The walk over the open file with the reading thread: returns the error of the read that ended
// it, or NO_ERROR. The first block tells whether the file is empty: then one all-zero record is
// presented, from `record`.
APIRET walk_ahead(ahead_scan* s, void* record, record_noted_step_proc step, inline_notes* in_step) {
  APIRET rc = NO_ERROR;
  for (int k = 0, taken = 0;; k = (k + 1) % kRingBlocks, taken++) {
    ahead_block* b = &s->ring[k];
    wait_while(b, false);
    BOOL last = is_last(s, b);
    if (taken == 0 && b->got == 0) {
      std::memset(record, 0, s->size);
      note_and_step(record, in_step);
    } else {
      present_block(s, b, step);
    }
    s->waiting.fetch_sub(1, std::memory_order_release);
    rc = b->rc;
    b->full.store(false, std::memory_order_release);
    b->full.notify_one();
    if (last) return rc;
  }
}

// The ring of the one scan that may run at a time, kept from one scan to the next; NULL when
// memory for it is lacking.
ahead_scan* ring_for(ULONG size) {
  static std::unique_ptr<ahead_scan> scan;
  if (scan && scan->size == size) return scan.get();
  scan.reset(new (std::nothrow) ahead_scan());
  if (!scan) return nullptr;
  scan->size = size;
  scan->whole = kAheadBlockSize / size * size;
  if (!make_ring(scan.get())) scan.reset();
  return scan.get();
}

}  // namespace

APIRET scan_all_records_ahead(PCSZ file, void* record, ULONG size, record_notes_proc note,
                              record_noted_step_proc step, void* context) {
  static bool scanning = false;  // a step that scans a file itself does so without a ring
  inline_notes in_step = {note, step, size, context};
  ahead_scan* s = size == 0 || size > kAheadBlockSize || scanning ? nullptr : ring_for(size);
  if (s == nullptr) return scan_all_records(file, record, size, note_and_step, &in_step);
  HFILE hf = 0;
  APIRET rc = open_for_reading(file, &hf);
  if (rc != NO_ERROR) {  // a missing or unopenable file presents one all-zero record
    std::memset(record, 0, size);
    note_and_step(record, &in_step);
    return file_is_missing(rc) ? NO_ERROR : rc;
  }
  s->hf = hf;
  s->note = note;
  s->context = context;
  for (ahead_block& b : s->ring) b.full = false;
  s->waiting = 0;
  std::thread reader;
  try {
    reader = std::thread(read_ahead, s);
  } catch (const std::system_error&) {  // no second thread: the plain loop
    DosClose(hf);
    return scan_all_records(file, record, size, note_and_step, &in_step);
  }
  scanning = true;
  rc = walk_ahead(s, record, step, &in_step);
  scanning = false;
  reader.join();
  DosClose(hf);
  return rc;
}

// The noted scan with the file read ahead by a second thread (see record_read_ahead.h).
//
// Why a second thread: the statistics spend about as long reading ROUNDS.DA2 and looking up each
// round's course (the notes) as counting the rounds (the steps). With the reading and noting of
// the next blocks done beside the counting of the present one, the two halves overlap on a
// machine of two cores: see FIGURES below. Everything here is this one trick; the
// one-thread scan in record_files.cpp is the portable path, taken whenever this one cannot run
// and chosen by use_read_ahead, and the tests run the scans both ways.
//
// THE PROTOCOL
//
// Two threads share a ring of kRingBlocks blocks: the reading thread (the reader), started for
// one scan and joined at its end, and the thread that called the scan (the presenter). The reader
// fills the blocks in ring order, 0, 1, ... kRingBlocks-1, 0, ...; the presenter takes them in the
// same order. They meet once per block (128 KiB, about 690 rounds), never once per record.
//
// A block is in one of two states, held in its atomic `state`:
//
//   FREE  The reader owns it. The reader may write `bytes`, `got`, `rc`, `noted` and `notes`.
//         The presenter touches none of them.
//   FULL  The presenter owns it. The presenter reads `bytes`, `got`, `rc` and `noted`, and
//         reads `notes`, writing them first itself when `noted` is FALSE. The reader touches
//         none of them.
//
// Transitions, each made only by the thread that owns the block:
//
//   FREE -> FULL  by the reader, when it has read the block and perhaps noted it: a release
//                 store. The presenter sees FULL with an acquire load, so every write of the
//                 reader to the block happens before every read of the presenter.
//   FULL -> FREE  by the presenter, when the last step of the block has returned (the steps get
//                 pointers into `bytes` and must not keep them): a release store. The reader
//                 sees FREE with an acquire load before it reads into the block again, so every
//                 read and write of the presenter to the block happens before the reader's next
//                 writes to it.
//
// Each store is followed by a notify of the other thread, which may be asleep on the state (see
// WAITING). The reader stops after handing over the file's last block (the end of the file, or a
// failed read); the presenter stops after presenting it. The presenter never stops early (the
// steps of a noted scan cannot fail), so the reader always runs to its end and the join at the
// end of the scan never waits on a thread that waits for a block.
//
// What the threads share outside the blocks:
//   - `hf`, `size`, `whole`, `note`, `context`: written by the presenter before it starts the
//     reader, read-only afterwards. Starting a thread orders the writes before the thread's reads.
//   - `busy`: the number of blocks handed over (FULL) and not yet presented whole. It only
//     decides who notes a block (below), a decision that travels to the presenter in `noted`,
//     inside the block, under the block's own release and acquire; so `busy` itself carries no
//     data, and its loads and updates are relaxed.
//   - The ring lives from one scan to the next. Only one scan of this kind may run at a time in
//     the process: `in_use` is taken (an atomic exchange, acquire) at the scan's start and given
//     back (release) at its end. A scan that finds it taken (a step that scans a file itself, or a
//     scan on another thread) runs on one thread instead.
//
// Who notes a block: the reader notes a block only while the presenter is still busy with an
// earlier one (`busy` above zero): noting it then costs the presenter nothing. When the presenter
// has run out of blocks it would only wait for the notes, so the block goes to it at once and it
// notes the block itself. Neither thread waits long for the other, whichever of reading or
// counting is the slower at the time. The notes are the same whoever makes them, so the results
// are.
//
// WAITING: a thread that finds its next block in the other's hands spins for a while, then
// sleeps on the state (a futex) until the other's notify. The other hands a block over every few
// tens of microseconds, so a short spin usually sees the change; falling asleep and being woken
// costs more than that wait, most of all on a virtual machine, where the wake-up goes through the
// host. The spin is kSpins pause instructions (the pause lets the other core's hyper-thread, if
// any, have the core, and costs no bus traffic, as the load sees the cache line until the other
// thread's store comes).
//
// FIGURES (two-core virtual machine, quiet; medians of three runs of the figures of `make bench`,
// each side timed in turns with the other on one Release build):
//   statistics read ahead: 0.62 x one_thread (100,000 rounds: about 5.3 ms against 8.7 ms).
//   The same with no spin (sleeping at once): 0.67 x one_thread, 6.1 ms.
//   4,096 pause instructions take about 80 µs here (median of 201; the slowest of them, when
//   the host takes the core away, up to 1.6 ms).
#include "golf/data/record_read_ahead.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "golf/data/record_io.h"

BOOL use_read_ahead = TRUE;

namespace {

const ULONG kBlockSize = 131072;
const int kRingBlocks = 4;  // read ahead of the block being presented
const int kSpins = 4096;    // see WAITING

enum block_state { FREE = 0, FULL = 1 };

inline void pause_a_moment() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  __asm__ __volatile__("yield");
#endif
}

struct ahead_block {
  // The whole records of the read, and a short last record completed with zero bytes.
  std::unique_ptr<BYTE[]> bytes;
  std::unique_ptr<void*[]> notes;  // one per record of `bytes`
  ULONG got = 0;                   // bytes read into `bytes`
  APIRET rc = NO_ERROR;            // the read's error
  bool noted = false;              // the reader made the notes
  std::atomic<int> state{FREE};    // an int, so that waiting on it is a futex of its own
};

struct ahead_scan {
  HFILE hf = 0;
  ULONG size = 0, whole = 0;  // record size, and whole records' bytes per block
  record_notes_proc note = nullptr;
  void* context = nullptr;
  std::atomic<int> busy{0};
  ahead_block ring[kRingBlocks];
};

std::atomic<bool> in_use{false};

// The number of records (the last one perhaps short) in `got` bytes.
ULONG records_in(ULONG got, ULONG size) { return (got + size - 1) / size; }

// Whether block b is the file's last: its end, or a failed read.
bool is_last(const ahead_scan* s, const ahead_block* b) { return b->rc != NO_ERROR || b->got < s->whole; }

// Waits until b's state is no longer `old`, and acquires what its owner wrote.
void wait_while(ahead_block* b, int old) {
  for (int spin = 0; spin < kSpins; spin++) {
    if (b->state.load(std::memory_order_acquire) != old) return;
    pause_a_moment();
  }
  while (b->state.load(std::memory_order_acquire) == old) b->state.wait(old, std::memory_order_acquire);
}

// Hands b over to the other thread.
void hand_over(ahead_block* b, int to) {
  b->state.store(to, std::memory_order_release);
  b->state.notify_one();
}

// The reader: block after block into the ring, each as soon as the presenter has freed it.
void read_ahead(ahead_scan* s) {
  for (int k = 0;; k = (k + 1) % kRingBlocks) {
    ahead_block* b = &s->ring[k];
    wait_while(b, FULL);
    b->rc = read_record(s->hf, b->bytes.get(), s->whole, &b->got);  // the rest of the block zero
    b->noted = s->busy.load(std::memory_order_relaxed) > 0;
    if (b->noted) s->note(b->bytes.get(), records_in(b->got, s->size), s->size, b->notes.get(), s->context);
    bool last = is_last(s, b);
    s->busy.fetch_add(1, std::memory_order_relaxed);
    hand_over(b, FULL);  // b is the presenter's from here on: read nothing of it after this
    if (last) return;
  }
}

// The presenter's part of one block: its records with their notes, noted here when the reader
// did not.
void present_block(ahead_scan* s, ahead_block* b, record_noted_step_proc step) {
  ULONG count = records_in(b->got, s->size);
  if (!b->noted) s->note(b->bytes.get(), count, s->size, b->notes.get(), s->context);
  for (ULONG i = 0; i < count; i++) step(b->bytes.get() + i * s->size, b->notes[i], s->context);
}

// The one all-zero record of an empty or missing file, noted on its own.
void present_zero_record(void* record, ULONG size, record_notes_proc note, record_noted_step_proc step,
                         void* context) {
  void* its_note = nullptr;
  std::memset(record, 0, size);
  note(record, 1, size, &its_note, context);
  step(record, its_note, context);
}

// The presenter: the blocks in ring order until the file's last. Returns the error of the read
// that ended the file, or NO_ERROR. An empty file presents its one all-zero record from `record`.
APIRET present_all(ahead_scan* s, void* record, record_noted_step_proc step) {
  for (int k = 0, taken = 0;; k = (k + 1) % kRingBlocks, taken++) {
    ahead_block* b = &s->ring[k];
    wait_while(b, FREE);
    if (taken == 0 && b->got == 0)
      present_zero_record(record, s->size, s->note, step, s->context);
    else
      present_block(s, b, step);
    s->busy.fetch_sub(1, std::memory_order_relaxed);
    bool last = is_last(s, b);
    APIRET rc = b->rc;
    hand_over(b, FREE);  // b is the reader's from here on
    if (last) return rc;
  }
}

// The ring, kept from one scan to the next; NULL when memory for it is lacking.
ahead_scan* ring_for(ULONG size) {
  static std::unique_ptr<ahead_scan> scan;
  if (scan && scan->size == size) return scan.get();
  scan.reset(new (std::nothrow) ahead_scan());
  if (!scan) return nullptr;
  scan->size = size;
  scan->whole = kBlockSize / size * size;
  ULONG notes = records_in(scan->whole, size);
  for (ahead_block& b : scan->ring) {
    b.bytes.reset(new (std::nothrow) BYTE[scan->whole]);
    b.notes.reset(new (std::nothrow) void*[notes]);
    if (!b.bytes || !b.notes) {
      scan.reset();
      break;
    }
  }
  return scan.get();
}

// The scan over the open file hf with the ring s; FALSE when no second thread could be started.
BOOL scan_with_reader(ahead_scan* s, HFILE hf, void* record, record_notes_proc note,
                      record_noted_step_proc step, void* context, APIRET* rc) {
  s->hf = hf;
  s->note = note;
  s->context = context;
  s->busy.store(0, std::memory_order_relaxed);
  for (ahead_block& b : s->ring) b.state.store(FREE, std::memory_order_relaxed);
  std::thread reader;
  try {
    reader = std::thread(read_ahead, s);
  } catch (const std::system_error&) {
    return FALSE;
  }
  *rc = present_all(s, record, step);
  reader.join();
  return TRUE;
}

}  // namespace

BOOL scan_noted_ahead(PCSZ file, void* record, ULONG size, record_notes_proc note,
                      record_noted_step_proc step, void* context, APIRET* rc) {
  if (size == 0 || size > kBlockSize) return FALSE;
  if (in_use.exchange(true, std::memory_order_acquire)) return FALSE;
  ahead_scan* s = ring_for(size);
  BOOL ran = FALSE;
  HFILE hf = 0;
  if (s != nullptr) {
    APIRET open_rc = open_for_reading(file, &hf);
    if (open_rc != NO_ERROR) {  // a missing or unopenable file presents one all-zero record
      present_zero_record(record, size, note, step, context);
      *rc = file_is_missing(open_rc) ? NO_ERROR : open_rc;
      ran = TRUE;
    } else {
      ran = scan_with_reader(s, hf, record, note, step, context, rc);
      DosClose(hf);
    }
  }
  in_use.store(false, std::memory_order_release);
  return ran;
}

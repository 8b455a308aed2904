// The steps that the read-all loops and scans of the data files hand their records to. A header
// of its own, so that the scans' own files (record_files.h for the callers, record_read_ahead.h
// inside golf/data) name the same types without including one another.
#pragma once

#include "os2def.h"

// Processing step of the read-all loop: gets the record buffer and the caller's context.
typedef void (*record_step_proc)(void* record, void* context);

// Note step of the noted scan: gets `count` records of `size` bytes from `records`, in file order,
// and writes one note per record into notes[0] to notes[count - 1]; the step then gets each record
// with its note. Noting several records at once lets the note step work on them side by side. It
// may run on another thread than the step (see use_read_ahead), while the step takes earlier
// records: it may only read the records and what stays unchanged while the loop runs.
typedef void (*record_notes_proc)(const void* records, ULONG count, ULONG size, void** notes, void* context);
// Step of the noted scan: the record, as scan_all_records presents it, and its note.
typedef void (*record_noted_step_proc)(void* record, void* note, void* context);

// Step of the block scan: gets `count` records of the scan's size at `records`, back to back in
// file order, and the caller's context. A short last record of the file is the last of them,
// completed with zero bytes (the scan notes it, see record_block_scan). The records lie in the
// scan's block: the step may not keep their address.
typedef void (*record_block_step_proc)(const void* records, ULONG count, void* context);

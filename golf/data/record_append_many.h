// Many records added at once, for a program that brings in a batch of records, which must land
// whole or not at all, at the cost of one flush: the batch append of records held in memory, and
// the addition by a rewrite of records made as they are read (tevora's import).
#pragma once

#include "doscalls.h"

// Appends the `count` records of `size` bytes at `records` to the end of `file` as one step of
// the append procedure (append_record): the file is created when missing and held denying other
// writers; a short last record is first completed with zero bytes; everything is written and
// then flushed once. Returns NO_ERROR when every record is on the disk. On any failure the file
// is cut back to its old size (a file this call created is deleted again) and the error is
// returned: either all the records are added or none. `size` must be 1..MAX_RECORD_SIZE, else
// ERROR_INVALID_PARAMETER; a count of 0 changes nothing.
APIRET append_records(PCSZ file, const void* records, ULONG count, ULONG size);

// Where the records of an addition go (add_records_by_rewrite): record_sink_put takes `count`
// records of the addition's size, in order. Returns NO_ERROR, or the error of a failed write,
// which the source returns to abandon the addition.
typedef struct _record_sink record_sink;
APIRET record_sink_put(record_sink* sink, const void* records, ULONG count);

// The source of an addition's records: puts them into `sink` as it makes them (it may read them
// from elsewhere meanwhile) and returns NO_ERROR; any other result abandons the addition and is
// what add_records_by_rewrite returns.
typedef APIRET (*record_source_proc)(record_sink* sink, void* context);

// Adds records at the end of `file` by a rewrite, for a batch too large to hold in memory, or
// one that must land whole even if the program is killed: NEW.DAT gets the file's bytes as they
// are (a short last record completed with zero bytes, as the readers present it) and then the
// records that `source` puts; it is flushed and put in place of the file in one step, keeping the
// previous file as `backup` (as rewrite_file does, whose holds, links and failures it shares).
// The data file is the complete old or the complete new file at every instant. Returns NO_ERROR
// when the records are in place; when the source put none, nothing changes. On any failure, or an
// error of the source, NEW.DAT is deleted, the file and the backup are untouched, and the error is
// returned. `size` must be 1..MAX_RECORD_SIZE, else ERROR_INVALID_PARAMETER.
APIRET add_records_by_rewrite(PCSZ file, PCSZ backup, ULONG size, record_source_proc source, void* context);

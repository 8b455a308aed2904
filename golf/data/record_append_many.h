// The append procedure for many records at once: for a program that brings in a batch of records
// (tevora's import), which must land whole or not at all, and at the cost of one flush.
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

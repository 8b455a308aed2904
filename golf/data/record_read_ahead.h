// The noted scan with the file read ahead by a second thread (record_read_ahead.cpp). Internal to
// golf/data: readers call scan_all_records_noted, which takes this path when it can.
#pragma once

#include "golf/data/record_steps.h"

// Runs the noted scan of `file` with a second thread that reads the blocks ahead and notes their
// records while this thread presents the earlier ones. The records, notes, steps and result are
// those of the one-thread scan. Returns FALSE, with no record presented and *rc untouched, when it
// cannot run: memory for its blocks is lacking, no second thread can be started, the record size
// does not fit a block, or a scan of this kind is running already (a step that scans a file
// itself). Otherwise TRUE, with the scan's result in *rc.
BOOL scan_noted_ahead(PCSZ file, void* record, ULONG size, record_notes_proc note,
                      record_noted_step_proc step, void* context, APIRET* rc);

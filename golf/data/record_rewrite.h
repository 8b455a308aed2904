// The frame of every rewrite of a data file: NEW.DAT filled, flushed and put in the file's place
// in one step, with the file and NEW.DAT held against other writers meanwhile. Internal to
// golf/data: rewrite_file (record_files.h) and add_records_by_rewrite (record_append_many.h) are
// the rewrites built on it.
#pragma once

#include "doscalls.h"

// The fill of a rewrite: writes what NEW.DAT is to hold through hf_new, from the held data file
// hf_old (`opened` FALSE: the file does not exist) and its own `context`. Returns NO_ERROR, or an
// error that abandons the rewrite. Setting *unchanged to TRUE abandons it without an error: the
// file stays as it was.
typedef APIRET (*rewrite_fill_proc)(HFILE hf_old, BOOL opened, HFILE hf_new, void* context, BOOL* unchanged);

// The frame of every rewrite (see rewrite_file in record_files.h): holds `file` (or the file it
// links to) against writers, empties or makes NEW.DAT and holds it, lets `fill` write it,
// flushes it and puts it in place of the file in one step, keeping the previous file as `backup`
// (NULL: none). On any failure NEW.DAT is deleted, the file and the backup are untouched, and the
// error is returned.
APIRET rewrite_through_scratch(PCSZ file, PCSZ backup, rewrite_fill_proc fill, void* context);

// The frame of every rewrite of a data file: NEW.DAT filled, flushed and put in the file's place
// in one step, with the file and NEW.DAT held against other writers meanwhile. Internal to
// golf/data: rewrite_file (record_files.h) and add_records_by_rewrite (record_append_many.h) are
// the rewrites built on it.
#pragma once

#include "doscalls.h"

// The names a rewrite (or the conversion of the old round file) works with. A data file that the
// user made a link to a file elsewhere (data kept in a synced folder) stays a link: the file it
// leads to is replaced in its own folder, through the scratch file there, with the backup beside
// it. Otherwise the names are those given.
typedef struct _linked_names {
  CHAR file[CCHMAXPATH], scratch[CCHMAXPATH], backup[CCHMAXPATH];
} linked_names;

// Fills *names for data file `file`, its scratch file `scratch` and its `backup` (NULL: none, and
// names->backup is empty). Returns NO_ERROR, ERROR_PATH_NOT_FOUND when `file` is a link that leads
// nowhere, or ERROR_FILENAME_EXCED_RANGE when a name beside the linked file is too long.
APIRET linked_file_names(PCSZ file, PCSZ scratch, PCSZ backup, linked_names* names);

// The fill of a rewrite: writes what NEW.DAT is to hold through hf_new, from the held data file
// hf_old (`opened` FALSE: the file does not exist) and its own `context`. Returns NO_ERROR, or an
// error that abandons the rewrite. Setting *unchanged to TRUE abandons it without an error: the
// file stays as it was.
typedef APIRET (*rewrite_fill_proc)(HFILE hf_old, BOOL opened, HFILE hf_new, void* context, BOOL* unchanged);

// The frame of every rewrite (see rewrite_file in record_files.h): holds `file` (or the file it
// links to) against writers, made empty when it does not exist yet so that its name is held too,
// empties or makes NEW.DAT and holds it, lets `fill` write it, flushes it and puts it in place of
// the file in one step, keeping the previous file as `backup` (NULL: none; when the file did not
// exist, the backup is deleted, as there is no previous contents to keep). On any failure NEW.DAT
// is deleted, the file and the backup are as they were (a file made for the hold is deleted
// again), and the error is returned.
APIRET rewrite_through_scratch(PCSZ file, PCSZ backup, rewrite_fill_proc fill, void* context);

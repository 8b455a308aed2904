// A small file of the data folder that is not of records (tevora's course details), rewritten as a
// whole the way the data files are: the rewrite frame of record_rewrite.h holds the file against a
// second writer, makes NEW.DAT, puts it in place in one step and keeps the previous file as the
// backup, so that the file is the complete old or the complete new one at every instant.
#pragma once

#include "doscalls.h"

// Makes the new contents of the file from its present ones (`old_size` bytes at `old_bytes`;
// `existed` FALSE: there was no file, and no bytes). Sets *new_bytes and *new_size to the new
// contents, which must stay valid until rewrite_whole_file returns, and returns NO_ERROR; with
// *new_bytes NULL the file is left as it is. Any other result abandons the rewrite and is what
// rewrite_whole_file returns.
typedef APIRET (*whole_file_make_proc)(const BYTE* old_bytes, ULONG old_size, BOOL existed, void* context,
                                       const BYTE** new_bytes, ULONG* new_size);

// Reads `file` (or the file it links to) whole while holding it against writers, lets `make` make
// its new contents, and puts them in its place through NEW.DAT, keeping the previous file as
// `backup`. Returns NO_ERROR when done or when `make` left the file as it is. On any failure (the
// file held by another program, unreadable, a failed write, a full disk, ERROR_NOT_ENOUGH_MEMORY
// for a file too large to hold, an error of `make`) NEW.DAT is deleted, the file and the backup are
// as they were, and the error is returned.
APIRET rewrite_whole_file(PCSZ file, PCSZ backup, whole_file_make_proc make, void* context);

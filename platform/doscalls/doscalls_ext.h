// Layer extensions of the base services that the original platform never had, for what a Linux
// host needs beyond the original calls.
#pragma once

#include "os2def.h"
#include "doscalls/doscalls.h"

// Gives the file open as hfTo the execute permission that the file open as hfFrom has (for the
// owner, group and others, as the process's file mode mask allows), so that a copied program can
// still be started on a host that marks programs by that permission rather than by their name.
// Other permissions stay. Result: NO_ERROR, ERROR_INVALID_HANDLE, or the error of the host call.
APIRET TvxCopyExecutePermission(HFILE hfFrom, HFILE hfTo);

#define ERROR_NOT_SUPPORTED 50

// Copies the rest of the file open as hfFrom (from its position to its end) to the file open as
// hfTo at its position, inside the host's kernel (no copy through the program), and moves both
// positions past the bytes copied. *pcbCopied gets the number of bytes copied. Errors: the read
// side fails with ERROR_READ_FAULT (or its own error), the write side with ERROR_WRITE_FAULT or
// ERROR_DISK_FULL; ERROR_NOT_SUPPORTED, with nothing copied, where the host cannot copy between
// these two files (then the caller copies through a buffer with DosRead and DosWrite).
APIRET TvxCopyFileData(HFILE hfFrom, HFILE hfTo, PULONG pcbCopied);

// As DosReplaceFile without a backup, except that the directory is not flushed: pszTarget names
// the old or the new complete file at every instant, and after a crash before the directory is
// flushed it may still name the old one. For many files of one folder: one TvxFlushDirectory
// after the last instead of one flush per file.
APIRET TvxReplaceFileUnflushed(PCSZ pszNew, PCSZ pszTarget);
// Flushes the directory's entries (renames and new names in it) to the disk.
APIRET TvxFlushDirectory(PCSZ pszDir);

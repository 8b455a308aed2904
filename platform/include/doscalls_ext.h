// Extensions of the base services: calls the original platform never had, which the layer adds
// for the programs. Their names carry the prefix Tvx so that nobody takes them for platform calls.
#pragma once

#include "doscalls.h"

// Puts the complete, flushed file pszNew in the place of
// pszTarget in one step, so that pszTarget names the old or the new file at every instant, never
// nothing. When pszBackup is given and pszTarget existed, pszBackup then names the old contents
// (an earlier pszBackup is replaced). When a handle has pszTarget open for writing or holds it
// denying others (deny-write included), nothing changes and ERROR_SHARING_VIOLATION comes back;
// a read-only pszTarget gives ERROR_ACCESS_DENIED.
APIRET TvxReplaceFile(PCSZ pszNew, PCSZ pszTarget, PCSZ pszBackup);

// TvxReplaceFile for a caller that holds pszTarget open itself as hfTarget, for instance for
// reading while denying writers, so that nobody appends to the file between the caller's first
// read and the replacement: that handle is no obstacle, every other handle is as above. The
// handle stays open and then names the old file (the backup). With NULLHANDLE, or a handle of
// another file, it is TvxReplaceFile.
APIRET TvxReplaceHeldFile(PCSZ pszNew, PCSZ pszTarget, PCSZ pszBackup, HFILE hfTarget);

// Exit codes of the command processor that DosExecPgm starts for "CMD.EXE" (codeResult of its
// RESULTCODES), so that a program can tell the user why a command failed.
#define TVX_CMD_EXIT_OK     0
#define TVX_CMD_EXIT_USAGE  1  // no /C, an unknown command or a missing argument
#define TVX_CMD_EXIT_NOFILE 2  // the file named in the command does not exist or cannot be read
#define TVX_CMD_EXIT_NOTOOL 3  // no host program to do the work (player, spooler) was found on PATH
#define TVX_CMD_EXIT_FAILED 4  // the host program failed or could not be started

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

// Deletes pszFile, which the caller holds open as hfHeld (denying writers, say, from the moment
// it made the file until it is done with it), so that no other program can open the file between
// the caller's last use and its removal. The handle stays open, to be closed by the caller.
// Errors as DosDelete; ERROR_INVALID_HANDLE when hfHeld is not a handle of that file.
APIRET TvxDeleteHeldFile(PCSZ pszFile, HFILE hfHeld);

// The file that pszFile stands for: when pszFile is a symbolic link (a data file the user keeps
// in a synced folder, say), the absolute host path of the file the links lead to, else pszFile
// as it is. A replacement of a linked file works in that file's folder, so that the link stays.
// Errors: ERROR_PATH_NOT_FOUND when the link leads nowhere, TVX_ERROR_LINK_LOOP when it leads round
// in a loop of links, ERROR_BUFFER_OVERFLOW when the path does not fit into cbTarget bytes.
APIRET TvxQueryLinkedFile(PCSZ pszFile, PSZ pszTarget, ULONG cbTarget);

// The error of a call on a path that leads round in a loop of symbolic links (which the platform
// never had): every base service that follows a path gives it, not ERROR_PATH_NOT_FOUND, so that
// a user is told of the loop and not of a missing folder. A number of the layer's own.
#define TVX_ERROR_LINK_LOOP 0x7C02

// Exit codes of the command processor that DosExecPgm starts for "CMD.EXE" (codeResult of its
// RESULTCODES), so that a program can tell the user why a command failed.
#define TVX_CMD_EXIT_OK     0
#define TVX_CMD_EXIT_USAGE  1  // no /C, an unknown command or a missing argument
#define TVX_CMD_EXIT_NOFILE 2  // the file named in the command does not exist or cannot be read
#define TVX_CMD_EXIT_NOTOOL 3  // no host program to do the work (player, spooler) was found on PATH
#define TVX_CMD_EXIT_FAILED 4  // the host program failed or could not be started

#ifndef ERROR_TIMEOUT
#define ERROR_TIMEOUT 640
#endif

// DosExecPgm with EXEC_SYNC, waiting at most msLimit milliseconds. The program runs in a process
// group of its own, and whatever of that group still runs when the call returns (the program past
// the limit, or a helper it left behind) is ended: a program that never ends cannot freeze its
// caller, and nothing it started outlives the call. Past the limit the result is ERROR_TIMEOUT
// (pRes not filled); otherwise as DosExecPgm. A command processor started this way also ends,
// with its helpers, when the calling program dies.
APIRET TvxExecPgmWithin(PCHAR pObjname, LONG cbObjname, PCSZ pArg, PCSZ pEnv, PRESULTCODES pRes, PCSZ pName,
                        ULONG msLimit);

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

// As TvxReplaceFile without a backup, except that the directory is not flushed: pszTarget names
// the old or the new complete file at every instant, and after a crash before the directory is
// flushed it may still name the old one. For many files of one folder: one TvxFlushDirectory
// after the last instead of one flush per file.
APIRET TvxReplaceFileUnflushed(PCSZ pszNew, PCSZ pszTarget);
// Flushes the directory's entries (renames and new names in it) to the disk.
APIRET TvxFlushDirectory(PCSZ pszDir);

// ---- the code page of texts ----------------------------------------------------------------------
// The programs' texts (the data files' names, the window texts) are bytes of one single-byte code
// page: the one that the environment variable OS2_CODEPAGE names ("850" means CP850; any name
// iconv knows, such as "ISO-8859-1"), or 437 when it is unset or names one that the host cannot
// convert. It is read once per process. These calls convert between it and UTF-8 for a program
// that reads or writes UTF-8 text; the window services convert by the same table.

#ifndef ERROR_INVALID_DATA
#define ERROR_INVALID_DATA 13
#endif
#define TVX_ERROR_NOT_IN_CODE_PAGE 0x7C01  // a number of the layer's own, beyond the platform's
#define TVX_CP_FORM_MAX            4       // bytes of the longest UTF-8 form of a code-page byte

// The iconv name of the code page in use: "CP437", "CP850", "ISO-8859-1". Never fails.
PCSZ TvxQueryCpName(VOID);

// Copies the UTF-8 form of byte b of the code page (at most TVX_CP_FORM_MAX bytes, no terminator)
// to pchUtf8 and returns its length. A byte that the code page does not map has no form, and
// neither has byte 0, which ends a text: then 0 comes back and nothing is copied.
ULONG TvxQueryCpByteForm(UCHAR b, PCHAR pchUtf8);

// Converts the cchUtf8 bytes of UTF-8 text at pchUtf8 into code-page bytes at pchBytes, one byte
// per character (so cchUtf8 bytes of room always suffice), and sets *pcbBytes to their number.
// The text's characters are those that TvxQueryCpByteForm gives; a character that two bytes show
// becomes the lower one. Errors, at the first character that has one (pchBytes then holds an
// unspecified part, *pcbBytes is not set): ERROR_INVALID_DATA when the text is not well-formed
// UTF-8, TVX_ERROR_NOT_IN_CODE_PAGE when it holds a character that no byte shows (NUL among
// them), ERROR_BUFFER_OVERFLOW when cbBytes bytes of room are too few.
APIRET TvxCpFromUtf8(const CHAR* pchUtf8, ULONG cchUtf8, PCHAR pchBytes, ULONG cbBytes, PULONG pcbBytes);

// Shell services of the OS/2 layer: the task's suggested window position, and profile (INI)
// files.
//
// A profile is a text INI file at the host path that the OS/2 file name maps to (as DosOpen maps
// it): one "[application]" line per application, then one "key=value" line per key. Names and
// values are strings of the programs' code page (437 unless OS2_CODEPAGE names another); the file
// holds them as UTF-8, so that any INI reader (Python's configparser with interpolation off and
// case-preserving keys, glib's key files, ...) reads back exactly the text that was written.
// Lines the layer did not write (comments, blank lines, other applications) are kept as they are.
//
// Text that an INI line cannot carry is written in an escaped form, @Bytes(...) holding the
// code-page bytes percent-encoded (%0A for a line feed): a value with control characters (line
// ends, tabs), with leading or trailing blanks, or itself starting with "@Bytes("; an application
// name with '[' or ']'; a key with '=' or ':' or starting with '[', '#' or ';'; an empty name.
// Other readers then see the escaped text; the layer reads it back exactly.
//
// Every write rewrites the file through a temporary file renamed over it, so a profile is always
// either the old or the new file, never a mix.
#pragma once

#include "os2def.h"
#include "pmwin.h"

// Fills pswp with the position and size the shell suggests for the program's main window (the
// middle three quarters of the screen, SWP_MOVE | SWP_SIZE); idProcess is not used. Result: 0, or
// an error number without a record.
ULONG WinQueryTaskSizePos(HAB hab, ULONG idProcess, PSWP pswp);

// Opens the profile file pszFileName (an OS/2 path), creating an empty one when it does not
// exist. Fails (NULLHANDLE) when the name is missing, its directory does not exist, or the file
// is not a text profile (it holds NUL bytes, as the binary profiles of the original system do):
// such a file is never changed.
HINI PrfOpenProfile(HAB hab, PCSZ pszFileName);

// Writes pszData under application pszApp and key pszKey. pszData NULL deletes the key; pszKey
// NULL deletes the application with all its keys. FALSE for a bad handle, a missing application
// name, or a file that cannot be read or written (then the file is unchanged).
BOOL PrfWriteProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszData);

// Closes the profile; FALSE for a handle that is not open.
BOOL PrfCloseProfile(HINI hini);

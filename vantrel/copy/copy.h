// Copying the file groups of the script: script paths and their prefixes, directories,
// the packed .BM$ form, the disk prompt and the copy error dialog, and the result codes.
#pragma once

#include "os2.h"
#include "vantrel/packed/packed_form.h"

#include <string>
#include <vector>

// Copy result codes besides 0 (success) and the system's error numbers.
#define COPY_NOT_FOUND    2   // no match, or a source cannot be opened (a disk is missing)
#define COPY_NO_MEMORY    8   // no buffer, or a packed file too large
#define COPY_WRITE_FAULT  29  // the destination cannot be made or written
#define COPY_READ_FAULT   30  // a source was not read in full
#define COPY_STOP_BEFORE  18  // the user stopped before a file
#define COPY_STOP_AFTER   1   // the user stopped after a file
#define COPY_NO_DIRECTORY (-1)
#define COPY_PATH_REFUSED 3  // a path climbs above its drive's root

#define COPY_BUFFER 61440

// ---- paths (paths.cpp) ---------------------------------------------------------------------------
// A script path as a path: "L:", "D:", "0:" and [disks] characters resolved.
std::string resolve_path(const std::string& text);
// The directory text extended by the name (see the file).
std::string join_path(const std::string& dir, const std::string& name);
// The path without its last component; a drive root keeps its backslash.
std::string directory_part(const std::string& path);
// Makes the directory with its missing parents: 0, or -1 on failure (a path that climbs above its
// drive's root included).
int create_directory(const std::string& path);
// True when a ".." of the path climbs above the root of its drive (a relative path counts from
// the installer's source directory).
bool path_climbs_above_root(const std::string& path);

// ---- packed files (unpack.cpp) ------------------------------------------------------------------
// Unpacks `packed` (size bytes) into *out. Result 0; COPY_NO_MEMORY when the packed or the
// unpacked size exceeds PACKED_MAX; COPY_READ_FAULT when the packed data are too short for their
// header or end before the unpacked size is reached (the file lies about its size).
int unpack_bm(const BYTE* packed, ULONG size, std::vector<BYTE>* out);
// True when the name ends with ".BM$" (B and M in either case).
bool is_packed_name(const std::string& name);

// ---- copying (copy_files.cpp) --------------------------------------------------------------------
// Copies the files matching the source pattern (wildcards allowed) into directory dest.
// Every file is written beside its destination and renamed into place only when complete and
// flushed: a failure never destroys the previous file nor leaves a file that looks complete.
// Result 0 or a copy code; *failed gets the path the error concerns.
int copy_files(const std::string& source, const std::string& dest, std::string* failed);

// ---- groups (copy_groups.cpp) --------------------------------------------------------------------
// Copies every selected group of section `tree` (normally "app.tree"). TRUE when all were copied.
BOOL copy_file_groups(PCSZ tree);
// Copies one group to the destination path: 0 or the code that ended it.
int copy_group(const std::string& group, const std::string& dest_path);

// ---- dialogs (copy_dialogs.cpp) ----------------------------------------------------------------------
// The disk prompt for disk character x: TRUE for OK (the source directory may have changed).
BOOL disk_prompt(char x);
// The copy error dialog: 2 retry, 1 skip, 0 exit (confirmed).
ULONG copy_error(int code, const std::string& file);
// The copy error text for code and file name.
std::string copy_error_text(int code, const std::string& file);
MRESULT EXPENTRY DiskDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY CopyErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Shared internals of the base services: path mapping, error numbers, share locks, file status,
// date conversion and the fault hooks, as the call files use them. Not for the programs.
#pragma once

#include "doscalls.h"

#include <memory>
#include <string>
#include <sys/stat.h>
#include <time.h>

// ---- fault hooks (fault_hooks.cpp) -------------------------------------------------------------
// Every public call starts with dos_enter(), and every write asks dos_write_allowance() how much it
// may write and charges what it wrote with dos_write_charge() (every read the same, with
// dos_read_allowance() and dos_read_charge()). Without hooks (in the programs)
// they let everything through; the test-only library doscalls/faults installs hooks that count
// calls, kill the process at a chosen call, or make writes fail part-way as on a full disk.
struct DosFaultHooks {
  void (*enter)();
  unsigned long (*write_allowance)(unsigned long cb, APIRET* rcFault);
  void (*write_charge)(unsigned long n);
  // TRUE with *bytes set when a test decides the free space of every drive.
  bool (*free_space)(unsigned long long* bytes);
  unsigned long (*read_allowance)(unsigned long cb, APIRET* rcFault);
  void (*read_charge)(unsigned long n);
};
extern const DosFaultHooks* dos_fault_hooks;  // NULL unless the test library installed its hooks

inline void dos_enter() {
  if (dos_fault_hooks) dos_fault_hooks->enter();
}
// A point between the steps of a call that changes several files (the replacement of a data
// file and its backup): counted as a call, so that a kill test can stop the program there too.
inline void dos_step() { dos_enter(); }
// How many of cb bytes a write may write now; sets *rcFault when the write must then fail.
inline unsigned long dos_write_allowance(unsigned long cb, APIRET* rcFault) {
  *rcFault = NO_ERROR;
  return dos_fault_hooks ? dos_fault_hooks->write_allowance(cb, rcFault) : cb;
}
// Charges n written bytes to the write budget.
inline void dos_write_charge(unsigned long n) {
  if (dos_fault_hooks) dos_fault_hooks->write_charge(n);
}
// The same for reads: how many of cb bytes a read may read now, and the bytes read.
inline unsigned long dos_read_allowance(unsigned long cb, APIRET* rcFault) {
  *rcFault = NO_ERROR;
  return dos_fault_hooks ? dos_fault_hooks->read_allowance(cb, rcFault) : cb;
}
inline void dos_read_charge(unsigned long n) {
  if (dos_fault_hooks) dos_fault_hooks->read_charge(n);
}

// ---- error numbers (errors.cpp) -----------------------------------------------------------------
// The platform's error number for a host errno value; ERROR_GEN_FAILURE for unknown ones.
APIRET dos_error_from_errno(int err);
// As dos_error_from_errno, but ENOENT becomes ERROR_FILE_NOT_FOUND when the directory of
// hostPath exists and ERROR_PATH_NOT_FOUND when it does not.
APIRET dos_error_for_path(int err, const std::string& hostPath);

// ---- drives and paths (drives.cpp, paths.cpp) ---------------------------------------------------
// Host directory of drive 1 (A:) to 26 (Z:); false when the drive has no mapping. With create,
// the default directory of C: is made when missing.
bool dos_drive_root(ULONG drive, std::string* root, bool create);
// The drive (1..26) whose directory holds the current directory, and the current directory below
// it with '/' separators and no leading one. Z: when no other mapping holds it. *realRoot gets
// the drive's directory with links resolved (the prefix of the current directory). 0, with both
// texts empty, when the process has no current directory (it was removed).
ULONG dos_current_drive(std::string* below, std::string* realRoot = nullptr);

#define DOS_PATH_WILDLAST 0x1  // the last component is a search pattern: keep it, allow * and ?

// Maps an OS/2 or host path to a host path, finding existing components whatever their case.
// Missing components are kept as given. Errors: ERROR_INVALID_PARAMETER (null),
// ERROR_PATH_NOT_FOUND (empty), ERROR_INVALID_DRIVE, ERROR_FILENAME_EXCED_RANGE,
// ERROR_INVALID_NAME (wildcards where none belong).
APIRET dos_host_path(PCSZ path, std::string* host, unsigned flags);
// The directory part of a host path ("/" for "/x").
std::string dos_dirname(const std::string& host);
// The last component of a host path.
std::string dos_basename(const std::string& host);

// ---- share modes (sharelock.cpp) ----------------------------------------------------------------
// Claims the share marks of a freshly opened handle: its access (OPEN_ACCESS_*) and share mode
// (OPEN_SHARE_*). ERROR_SHARING_VIOLATION when another handle (of any of our processes) holds
// the file in a way that excludes this one; the marks taken are then released. With canLock
// false (descriptor not readable) only the check is made.
APIRET dos_share_claim(int fd, ULONG access, ULONG share, bool canLock);
// True while a rename or delete of the file is under way (the opener must reopen the path).
bool dos_share_replacing(int fd);
// Marks the file at hostPath as being renamed or deleted and checks that no handle has it open
// for writing or denies others. On success *holdFd keeps the mark (-1 when the file does not
// exist or cannot be opened); release it with dos_share_release once the change is done.
APIRET dos_share_claim_path(const std::string& hostPath, int* holdFd);
void dos_share_release(int holdFd);
// The same for a file that this caller holds open as heldFd (for instance denying writers while
// it rewrites the file): the held handle's own marks are no conflict. Release the mark with
// dos_share_release_held, which leaves the handle open.
APIRET dos_share_claim_held(int heldFd, int* holdFd);
void dos_share_release_held(int heldFd);

// ---- file status and dates (fileinfo.cpp, datetime.cpp) -----------------------------------------
// Host status of a file: struct stat plus the birth time when the file system knows it.
struct dos_stat {
  struct stat st;
  struct timespec birth;
};
// Status of a path (following links) or of an open descriptor; false with errno set on failure.
bool dos_stat_path(const std::string& hostPath, dos_stat* out);
bool dos_stat_fd(int fd, dos_stat* out);
// True when the file counts as read-only (no write permission bit at all).
bool dos_is_readonly(const struct stat& st);
// OS/2 attributes of a file with the given last name component.
ULONG dos_attributes(const struct stat& st, const std::string& name);
// The FIL_STANDARD record of a file.
void dos_fill_status(const dos_stat& ds, const std::string& name, FILESTATUS3* fs);

// Local-time date and time of a host time (clamped to 1980..2107).
void dos_time_to_fdate(time_t t, FDATE* date, FTIME* time);
// Host time of a local date and time; false when the fields are out of range.
bool dos_fdate_to_time(FDATE date, FTIME time, time_t* t);

// ---- file handles (files.cpp, fileio.cpp) -------------------------------------------------------
#define DOS_READ_BUFFER 65536  // bytes of the read buffer of a handle

// One open handle. A plain file is read and written at the handle's own position through a read
// buffer; a stream (terminal, pipe, device, the standard handles) goes straight to the descriptor.
struct dos_file {
  bool used = false;
  int fd = -1;
  bool stream = false;
  bool keepFd = false;          // the standard handles: DosClose leaves the descriptor open
  ULONG access = 0;             // OPEN_ACCESS_*
  dev_t dev = 0;                // the file, so that a write can reach the buffers of other
  ino_t ino = 0;                // handles of the same file
  unsigned long long pos = 0;   // file position of a plain file
  std::unique_ptr<char[]> buf;  // read buffer, made by the first read
  unsigned long long bufStart = 0;
  size_t bufLen = 0;  // bytes of the file from bufStart held in buf
};
// The open handle hf, or null when hf is no open handle.
dos_file* dos_file_get(HFILE hf);
// Every open handle (DosResetBuffer of all files).
void dos_file_each(void (*fn)(dos_file*));
// Drops the read buffers of the other handles of the same file after a write through f.
void dos_file_forget_others(const dos_file* f);

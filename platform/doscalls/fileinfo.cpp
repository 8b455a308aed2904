// File information at level FIL_STANDARD: DosQueryPathInfo, DosQueryFileInfo and DosSetFileInfo.
//
// Dates and times are local time. The creation date is the file's birth time where the file
// system keeps one, else its last-write time; it cannot be set. FILE_READONLY stands for a file
// without any write permission bit, FILE_HIDDEN for a name that starts with a dot.
#include "doscalls_internal.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <cstring>

namespace {

// Fills out from a statx result.
void info_from_statx(const struct statx& sx, dos_stat* out) {
  memset(out, 0, sizeof *out);
  out->st.st_mode = sx.stx_mode;
  out->st.st_size = (off_t)sx.stx_size;
  out->st.st_blocks = (blkcnt_t)sx.stx_blocks;
  out->st.st_ino = sx.stx_ino;
  out->st.st_atim = {(time_t)sx.stx_atime.tv_sec, (long)sx.stx_atime.tv_nsec};
  out->st.st_mtim = {(time_t)sx.stx_mtime.tv_sec, (long)sx.stx_mtime.tv_nsec};
  out->st.st_ctim = {(time_t)sx.stx_ctime.tv_sec, (long)sx.stx_ctime.tv_nsec};
  if (sx.stx_mask & STATX_BTIME)
    out->birth = {(time_t)sx.stx_btime.tv_sec, (long)sx.stx_btime.tv_nsec};
  else
    out->birth = out->st.st_mtim;
}

// Status through statx: dirfd and path as statx takes them.
bool info_statx(int dirfd, const char* path, int flags, dos_stat* out) {
  struct statx sx;
  if (statx(dirfd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return false;
  info_from_statx(sx, out);
  return true;
}

// Validates the buffer of a FIL_STANDARD call.
APIRET info_check(ULONG level, PVOID buf, ULONG cb) {
  if (level != FIL_STANDARD) return ERROR_INVALID_LEVEL;
  if (!buf) return ERROR_INVALID_PARAMETER;
  if (cb < sizeof(FILESTATUS3)) return ERROR_BUFFER_OVERFLOW;
  return NO_ERROR;
}

// The host time of a date and time pair; UTIME_OMIT when both are zero (leave it as it is).
bool info_time(FDATE d, FTIME t, struct timespec* ts) {
  FDATE zd = {};
  FTIME zt = {};
  if (!memcmp(&d, &zd, sizeof d) && !memcmp(&t, &zt, sizeof t)) {
    *ts = {0, UTIME_OMIT};
    return true;
  }
  time_t when;
  if (!dos_fdate_to_time(d, t, &when)) return false;
  *ts = {when, 0};
  return true;
}

}  // namespace

bool dos_stat_path(const std::string& hostPath, dos_stat* out) {
  return info_statx(AT_FDCWD, hostPath.c_str(), 0, out);
}

bool dos_stat_fd(int fd, dos_stat* out) { return info_statx(fd, "", AT_EMPTY_PATH, out); }

bool dos_is_readonly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

ULONG dos_attributes(const struct stat& st, const std::string& name) {
  ULONG attr = FILE_NORMAL;
  if (S_ISDIR(st.st_mode)) attr |= FILE_DIRECTORY;
  if (dos_is_readonly(st)) attr |= FILE_READONLY;
  if (!name.empty() && name[0] == '.' && name != "." && name != "..") attr |= FILE_HIDDEN;
  return attr;
}

void dos_fill_status(const dos_stat& ds, const std::string& name, FILESTATUS3* fs) {
  memset(fs, 0, sizeof *fs);
  dos_time_to_fdate(ds.birth.tv_sec, &fs->fdateCreation, &fs->ftimeCreation);
  dos_time_to_fdate(ds.st.st_atim.tv_sec, &fs->fdateLastAccess, &fs->ftimeLastAccess);
  dos_time_to_fdate(ds.st.st_mtim.tv_sec, &fs->fdateLastWrite, &fs->ftimeLastWrite);
  bool dir = S_ISDIR(ds.st.st_mode);
  unsigned long long size = dir ? 0 : (unsigned long long)ds.st.st_size;
  unsigned long long alloc = dir ? 0 : (unsigned long long)ds.st.st_blocks * 512;
  fs->cbFile = (ULONG)std::min<unsigned long long>(size, ULONG_MAX);
  fs->cbFileAlloc = (ULONG)std::min<unsigned long long>(alloc, ULONG_MAX);
  fs->attrFile = dos_attributes(ds.st, name);
}

APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  dos_enter();
  APIRET rc = info_check(ulInfoLevel, pInfoBuf, cbInfoBuf);
  std::string host;
  if (rc == NO_ERROR) rc = dos_host_path(pszPathName, &host, 0);
  if (rc != NO_ERROR) return rc;
  dos_stat ds;
  if (!dos_stat_path(host, &ds)) return dos_error_for_path(errno, host);
  FILESTATUS3 fs;
  dos_fill_status(ds, dos_basename(host), &fs);
  memcpy(pInfoBuf, &fs, sizeof fs);
  return NO_ERROR;
}

APIRET DosQueryFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  dos_enter();
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  APIRET rc = info_check(ulInfoLevel, pInfoBuf, cbInfoBuf);
  if (rc != NO_ERROR) return rc;
  dos_stat ds;
  if (!dos_stat_fd(f->fd, &ds)) return dos_error_from_errno(errno);
  FILESTATUS3 fs;
  dos_fill_status(ds, "", &fs);
  memcpy(pInfoBuf, &fs, sizeof fs);
  return NO_ERROR;
}

// Sets the last-write and last-access dates and times (a pair of zeros leaves one unchanged) and
// the read-only attribute. The handle must allow writing. Sizes and the creation date are not
// changed.
APIRET DosSetFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  dos_enter();
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  APIRET rc = info_check(ulInfoLevel, pInfoBuf, cbInfoBuf);
  if (rc == ERROR_BUFFER_OVERFLOW) rc = ERROR_INVALID_PARAMETER;
  if (rc != NO_ERROR) return rc;
  if (f->access == OPEN_ACCESS_READONLY) return ERROR_ACCESS_DENIED;
  FILESTATUS3 fs;
  memcpy(&fs, pInfoBuf, sizeof fs);
  struct timespec times[2];
  if (!info_time(fs.fdateLastAccess, fs.ftimeLastAccess, &times[0]) ||
      !info_time(fs.fdateLastWrite, fs.ftimeLastWrite, &times[1]))
    return ERROR_INVALID_PARAMETER;
  if (futimens(f->fd, times) != 0) return dos_error_from_errno(errno);
  struct stat st;
  if (fstat(f->fd, &st) != 0) return dos_error_from_errno(errno);
  bool wantReadonly = fs.attrFile & FILE_READONLY;
  if (wantReadonly != dos_is_readonly(st)) {
    mode_t mode = wantReadonly ? (st.st_mode & ~(mode_t)0222) : (st.st_mode | S_IWUSR);
    if (fchmod(f->fd, mode & 07777) != 0) return dos_error_from_errno(errno);
  }
  return NO_ERROR;
}

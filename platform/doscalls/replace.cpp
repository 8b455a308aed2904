// TvxReplaceFile: puts a complete new file in the place of a data file in one step, keeping the
// old contents under a backup name.
//
// Order of work, so that the target names the old or the new complete file at every instant:
// flush the new file; make the backup name a second name of the old target (a hard link, or a
// flushed copy where the file system has no links); rename the new file over the target (one
// atomic step); flush the directory so the rename itself survives a crash.
#include "doscalls_ext.h"
#include "doscalls_internal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Flushes a file or directory to the disk.
APIRET replace_sync(const std::string& host, int flags) {
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return dos_error_for_path(errno, host);
  int failed = fsync(fd);
  int err = errno;
  close(fd);
  return failed && err != EINVAL ? (err == EIO ? ERROR_WRITE_FAULT : dos_error_from_errno(err)) : NO_ERROR;
}

// Copies the file from to the new file to and flushes it; nothing is left at to on failure.
APIRET replace_copy(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return dos_error_for_path(errno, from);
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  int err = out < 0 ? errno : 0;
  static char buf[65536];
  ssize_t n = 0;
  while (!err && (n = read(in, buf, sizeof buf)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || write(out, buf, (size_t)n) != n) err = n < 0 || errno ? errno : ENOSPC;
  }
  if (!err && fsync(out) != 0) err = errno;
  close(in);
  if (out >= 0 && close(out) != 0 && !err) err = errno;
  if (err && out >= 0) unlink(to.c_str());
  return err ? dos_error_from_errno(err) : NO_ERROR;
}

// Makes backup a name of the current target, replacing an earlier backup. The earlier backup goes
// only once the new one is complete: the new one is made under a scratch name beside it
// (<backup>.$$$, a link there is removed, never followed) and renamed over it in one step, so a
// stop at any instant leaves one complete backup.
// The rule, chosen: the backup is rotated before the new file is renamed into place, because the
// old contents have a name of their own only until then. A stop between the two leaves the target
// unchanged and the backup a second name of it: complete, while the backup before it is gone. That
// backup held contents older than the file as it still stands, which a replacement that did not
// happen owes nobody; the other order would instead risk the backup of the replacement that did.
APIRET replace_backup(const std::string& target, const std::string& backup) {
  std::string scratch = backup + ".$$$";
  if (unlink(scratch.c_str()) != 0 && errno != ENOENT) return dos_error_for_path(errno, scratch);
  dos_step();
  APIRET rc = NO_ERROR;
  if (link(target.c_str(), scratch.c_str()) != 0) {
    int err = errno;
    if (err == EPERM || err == EXDEV || err == EOPNOTSUPP || err == EMLINK || err == ENOSYS)
      rc = replace_copy(target, scratch);  // no links here: a copy does as well
    else
      rc = dos_error_for_path(err, scratch);
  }
  if (rc != NO_ERROR) return rc;
  dos_step();
  if (rename(scratch.c_str(), backup.c_str()) != 0) rc = dos_error_for_path(errno, backup);
  // Also after a rename that did nothing: when the backup was a name of the target already (a
  // stop between the two renames of an earlier replacement), both names stayed.
  unlink(scratch.c_str());
  return rc;
}

// Checks the new file and the target before anything changes.
APIRET replace_check(const std::string& src, const std::string& target, bool* targetExists) {
  struct stat st;
  // The new file is the caller's own, made afresh: never a link to a file elsewhere.
  if (lstat(src.c_str(), &st) != 0) return dos_error_for_path(errno, src);
  if (!S_ISREG(st.st_mode)) return ERROR_ACCESS_DENIED;
  *targetExists = stat(target.c_str(), &st) == 0;
  if (*targetExists && (S_ISDIR(st.st_mode) || dos_is_readonly(st))) return ERROR_ACCESS_DENIED;
  if (!*targetExists && errno != ENOENT) return dos_error_for_path(errno, target);
  return NO_ERROR;
}

// The descriptor of hfHeld when it is an open handle of the very file at target, else -1.
int replace_held_fd(HFILE hfHeld, const std::string& target) {
  dos_file* f = hfHeld ? dos_file_get(hfHeld) : nullptr;
  struct stat st;
  if (f == nullptr || f->stream || stat(target.c_str(), &st) != 0) return -1;
  return st.st_dev == f->dev && st.st_ino == f->ino ? f->fd : -1;
}

// The backup and the rename, with the target marked as being replaced so that no writer opens
// the old file meanwhile (sharelock.cpp). The caller's own handle heldFd (-1: none) on the target
// does not stand in the way.
APIRET replace_swap(const std::string& src, const std::string& target, const std::string& backup,
                    bool targetExists, int heldFd) {
  int hold;
  APIRET rc = heldFd >= 0 ? dos_share_claim_held(heldFd, &hold) : dos_share_claim_path(target, &hold);
  if (rc == NO_ERROR && targetExists && !backup.empty() && backup != target)
    rc = replace_backup(target, backup);
  if (rc == NO_ERROR) dos_step();
  if (rc == NO_ERROR && rename(src.c_str(), target.c_str()) != 0) rc = dos_error_for_path(errno, target);
  if (heldFd >= 0)
    dos_share_release_held(hold);
  else
    dos_share_release(hold);
  return rc;
}

}  // namespace

APIRET TvxReplaceFile(PCSZ pszNew, PCSZ pszTarget, PCSZ pszBackup) {
  return TvxReplaceHeldFile(pszNew, pszTarget, pszBackup, NULLHANDLE);
}

APIRET TvxReplaceHeldFile(PCSZ pszNew, PCSZ pszTarget, PCSZ pszBackup, HFILE hfTarget) {
  dos_enter();
  std::string src, target, backup;
  APIRET rc = dos_host_path(pszNew, &src, 0);
  if (rc == NO_ERROR) rc = dos_host_path(pszTarget, &target, 0);
  if (rc == NO_ERROR && pszBackup && *pszBackup) rc = dos_host_path(pszBackup, &backup, 0);
  bool targetExists = false;
  if (rc == NO_ERROR) rc = replace_check(src, target, &targetExists);
  if (rc == NO_ERROR) rc = replace_sync(src, 0);
  if (rc == NO_ERROR) rc = replace_swap(src, target, backup, targetExists, replace_held_fd(hfTarget, target));
  if (rc == NO_ERROR) rc = replace_sync(dos_dirname(target), O_DIRECTORY);
  if (rc == NO_ERROR && !backup.empty() && dos_dirname(backup) != dos_dirname(target))
    rc = replace_sync(dos_dirname(backup), O_DIRECTORY);
  return rc;
}

// As TvxReplaceFile without a backup, leaving the flush of the directory to TvxFlushDirectory
// (doscalls_ext.h): the target is the old or the new complete file at every instant all the same.
APIRET TvxReplaceFileUnflushed(PCSZ pszNew, PCSZ pszTarget) {
  dos_enter();
  std::string src, target;
  APIRET rc = dos_host_path(pszNew, &src, 0);
  if (rc == NO_ERROR) rc = dos_host_path(pszTarget, &target, 0);
  bool targetExists = false;
  if (rc == NO_ERROR) rc = replace_check(src, target, &targetExists);
  if (rc == NO_ERROR) rc = replace_sync(src, 0);
  if (rc == NO_ERROR) rc = replace_swap(src, target, "", targetExists, -1);
  return rc;
}

APIRET TvxDeleteHeldFile(PCSZ pszFile, HFILE hfHeld) {
  dos_enter();
  std::string host;
  APIRET rc = dos_host_path(pszFile, &host, 0);
  if (rc != NO_ERROR) return rc;
  int heldFd = replace_held_fd(hfHeld, host);
  if (heldFd < 0) return ERROR_INVALID_HANDLE;
  int hold;
  rc = dos_share_claim_held(heldFd, &hold);
  if (rc != NO_ERROR) return rc;
  if (unlink(host.c_str()) != 0) rc = dos_error_for_path(errno, host);
  dos_share_release_held(hold);
  return rc;
}

APIRET TvxQueryLinkedFile(PCSZ pszFile, PSZ pszTarget, ULONG cbTarget) {
  dos_enter();
  if (!pszFile || !pszTarget) return ERROR_INVALID_PARAMETER;
  std::string host, found = pszFile;
  APIRET rc = dos_host_path(pszFile, &host, 0);
  if (rc != NO_ERROR) return rc;
  struct stat st;
  if (lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (!realpath(host.c_str(), real)) return errno == ELOOP ? TVX_ERROR_LINK_LOOP : ERROR_PATH_NOT_FOUND;
    found = real;
  }
  if (found.size() >= cbTarget) return ERROR_BUFFER_OVERFLOW;
  memcpy(pszTarget, found.c_str(), found.size() + 1);
  return NO_ERROR;
}

APIRET TvxFlushDirectory(PCSZ pszDir) {
  dos_enter();
  std::string dir;
  APIRET rc = dos_host_path(pszDir, &dir, 0);
  return rc == NO_ERROR ? replace_sync(dir, O_DIRECTORY) : rc;
}

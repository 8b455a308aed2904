// Share modes between handles and between our processes.
//
// Every handle marks how it holds its file with shared open-file-description locks (fcntl
// F_OFD_SETLK) on marker bytes far beyond any real file size: one byte for "open for writing",
// one for "open for reading", one for "denies writing", one for "denies reading", and one that a
// rename or delete holds while it replaces the file. Such locks belong to the open file, so other
// handles of the same process count as others, and they vanish when the handle is closed or the
// process dies. A new handle first takes its own marks and then looks for conflicting marks of
// other handles (F_OFD_GETLK): of two handles opened at the same instant at least one sees the
// other, so no conflict is ever missed (both may fail; the caller may try again).
#include "doscalls_internal.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const off_t SHARE_BASE = (off_t)1 << 62;  // far beyond any real file size
enum share_mark { MARK_WRITE, MARK_READ, MARK_DENYWRITE, MARK_DENYREAD, MARK_REPLACE };

// Takes (F_RDLCK) or drops (F_UNLCK) this handle's mark; false when the lock call fails.
bool share_set(int fd, share_mark mark, short type) {
  struct flock fl = {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = SHARE_BASE + mark;
  fl.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// True when another open file (of this or another process) holds the mark.
bool share_held(int fd, share_mark mark) {
  struct flock fl = {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = SHARE_BASE + mark;
  fl.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
  return fl.l_type != F_UNLCK;
}

// Drops every access and deny mark of the handle.
void share_drop_all(int fd) {
  share_set(fd, MARK_WRITE, F_UNLCK);
  share_set(fd, MARK_READ, F_UNLCK);
  share_set(fd, MARK_DENYWRITE, F_UNLCK);
  share_set(fd, MARK_DENYREAD, F_UNLCK);
}

}  // namespace

APIRET dos_share_claim(int fd, ULONG access, ULONG share, bool canLock) {
  bool wantRead = access != OPEN_ACCESS_WRITEONLY;
  bool wantWrite = access != OPEN_ACCESS_READONLY;
  bool denyWrite = share == OPEN_SHARE_DENYWRITE || share == OPEN_SHARE_DENYREADWRITE;
  bool denyRead = share == OPEN_SHARE_DENYREAD || share == OPEN_SHARE_DENYREADWRITE;
  if (canLock) {
    bool ok = (!wantWrite || share_set(fd, MARK_WRITE, F_RDLCK)) &&
              (!wantRead || share_set(fd, MARK_READ, F_RDLCK)) &&
              (!denyWrite || share_set(fd, MARK_DENYWRITE, F_RDLCK)) &&
              (!denyRead || share_set(fd, MARK_DENYREAD, F_RDLCK));
    if (!ok) {
      int err = errno;
      share_drop_all(fd);
      return err == EAGAIN ? ERROR_SHARING_VIOLATION : dos_error_from_errno(err);
    }
  }
  bool conflict = (wantWrite && share_held(fd, MARK_DENYWRITE)) ||
                  (wantRead && share_held(fd, MARK_DENYREAD)) || (denyWrite && share_held(fd, MARK_WRITE)) ||
                  (denyRead && share_held(fd, MARK_READ));
  if (!conflict) return NO_ERROR;
  if (canLock) share_drop_all(fd);
  return ERROR_SHARING_VIOLATION;
}

bool dos_share_replacing(int fd) { return share_held(fd, MARK_REPLACE); }

APIRET dos_share_claim_path(const std::string& hostPath, int* holdFd) {
  *holdFd = -1;
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return NO_ERROR;  // missing or unreadable: the change itself will tell
  share_set(fd, MARK_REPLACE, F_RDLCK);
  if (share_held(fd, MARK_WRITE) || share_held(fd, MARK_DENYWRITE) || share_held(fd, MARK_DENYREAD)) {
    close(fd);
    return ERROR_SHARING_VIOLATION;
  }
  *holdFd = fd;
  return NO_ERROR;
}

APIRET dos_share_claim_held(int heldFd, int* holdFd) {
  *holdFd = -1;
  if (!share_set(heldFd, MARK_REPLACE, F_RDLCK)) return dos_error_from_errno(errno);
  // Checked through the held handle: its own marks do not count, every other handle's do.
  if (share_held(heldFd, MARK_WRITE) || share_held(heldFd, MARK_DENYWRITE) ||
      share_held(heldFd, MARK_DENYREAD)) {
    share_set(heldFd, MARK_REPLACE, F_UNLCK);
    return ERROR_SHARING_VIOLATION;
  }
  *holdFd = heldFd;
  return NO_ERROR;
}

void dos_share_release_held(int heldFd) {
  if (heldFd >= 0) share_set(heldFd, MARK_REPLACE, F_UNLCK);
}

void dos_share_release(int holdFd) {
  if (holdFd >= 0) close(holdFd);
}

// TvxCopyExecutePermission: a copied program keeps its execute permission (doscalls_ext.h).
#include "doscalls_ext.h"
#include "doscalls_internal.h"

#include <cerrno>
#include <sys/stat.h>

// Gives the target the source's execute bits, less those the umask withholds, through both
// handles' open descriptors; its other mode bits stay.
APIRET TvxCopyExecutePermission(HFILE hfFrom, HFILE hfTo) {
  dos_enter();
  dos_file* from = dos_file_get(hfFrom);
  dos_file* to = dos_file_get(hfTo);
  if (!from || !to) return ERROR_INVALID_HANDLE;
  struct stat src, dst;
  if (fstat(from->fd, &src) != 0 || fstat(to->fd, &dst) != 0) return dos_error_from_errno(errno);
  // umask can be read only by setting it, so the second call restores it.
  mode_t mask = umask(0);
  umask(mask);
  mode_t exec = src.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH) & ~mask;
  if ((dst.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == exec) return NO_ERROR;
  // With source 0755, target 0600 and umask 077, exec is 0100 and mode 0700.
  mode_t mode = (dst.st_mode & 07777 & ~(mode_t)(S_IXUSR | S_IXGRP | S_IXOTH)) | exec;
  return fchmod(to->fd, mode) == 0 ? NO_ERROR : dos_error_from_errno(errno);
}

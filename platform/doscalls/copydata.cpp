// TvxCopyFileData: the rest of one file appended to another in the kernel (doscalls_ext.h).
#include "doscalls_ext.h"
#include "doscalls_internal.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Whether errno of copy_file_range says the host cannot copy between these files at all.
bool copydata_unsupported(int err) {
  return err == EXDEV || err == ENOSYS || err == EOPNOTSUPP || err == EINVAL || err == EBADF;
}

// The error of a failed copy: ENOSPC and EFBIG are the write side's, the rest counts as reading.
APIRET copydata_error(int err) {
  if (err == ENOSPC || err == EFBIG || err == EDQUOT) return ERROR_DISK_FULL;
  if (err == EIO) return ERROR_READ_FAULT;
  return dos_error_from_errno(err);
}

}  // namespace

APIRET TvxCopyFileData(HFILE hfFrom, HFILE hfTo, PULONG pcbCopied) {
  dos_enter();
  dos_file* from = dos_file_get(hfFrom);
  dos_file* to = dos_file_get(hfTo);
  if (!pcbCopied) return ERROR_INVALID_PARAMETER;
  *pcbCopied = 0;
  if (!from || !to) return ERROR_INVALID_HANDLE;
  if (from->stream || to->stream) return ERROR_NOT_SUPPORTED;
  if (to->access == OPEN_ACCESS_READONLY || from->access == OPEN_ACCESS_WRITEONLY) return ERROR_ACCESS_DENIED;
  unsigned long long copied = 0;
  APIRET rc = NO_ERROR;
  for (;;) {
    APIRET fault = NO_ERROR;
    size_t allowed = dos_write_allowance(1UL << 30, &fault);  // the test hooks' write budget
    loff_t in = (loff_t)from->pos, out = (loff_t)to->pos;
    ssize_t n = allowed ? copy_file_range(from->fd, &in, to->fd, &out, allowed, 0) : 0;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && copied == 0 && copydata_unsupported(errno)) return ERROR_NOT_SUPPORTED;
    if (n < 0) {
      rc = copydata_error(errno);
      break;
    }
    dos_write_charge((unsigned long)n);
    from->pos += (unsigned long long)n;
    to->pos += (unsigned long long)n;
    copied += (unsigned long long)n;
    if (n == 0) {
      rc = fault;
      break;
    }
  }
  to->bufLen = 0;  // what it read before is old now, in this handle and every other one
  dos_file_forget_others(to);
  *pcbCopied = copied > 0xFFFFFFFFull ? 0xFFFFFFFFu : (ULONG)copied;
  return rc;
}

// Error numbers: host errno values turned into the platform's error numbers, and DosError.
#include "doscalls_internal.h"
#include "doscalls_ext.h"

#include <cerrno>
#include <sys/stat.h>

// The platform's error number for a host errno value.
APIRET dos_error_from_errno(int err) {
  switch (err) {
    case 0: return NO_ERROR;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case ELOOP: return TVX_ERROR_LINK_LOOP;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EAGAIN:
    case ETXTBSY:
    case EBUSY: return ERROR_SHARING_VIOLATION;
    case EIO: return ERROR_GEN_FAILURE;
    case ESPIPE: return ERROR_SEEK_ON_DEVICE;
    default: return ERROR_GEN_FAILURE;
  }
}

// ENOENT tells a missing file from a missing directory, as the platform does.
APIRET dos_error_for_path(int err, const std::string& hostPath) {
  if (err != ENOENT) return dos_error_from_errno(err);
  struct stat st;
  std::string dir = dos_dirname(hostPath);
  if (stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return ERROR_FILE_NOT_FOUND;
  return ERROR_PATH_NOT_FOUND;
}

namespace {
ULONG dos_error_mode = FERR_ENABLEHARDERR | FERR_ENABLEEXCEPTION;
}

// Hard-error pop-ups do not exist here; the mode is remembered so that callers may set it.
APIRET DosError(ULONG error) {
  dos_enter();
  if (error & ~(ULONG)(FERR_ENABLEHARDERR | FERR_DISABLEEXCEPTION)) return ERROR_INVALID_PARAMETER;
  dos_error_mode = error;
  return NO_ERROR;
}

// Directory entries: DosDelete, DosMove and DosCreateDir.
//
// As on the platform, a file that another handle has open for writing, or holds denying others,
// is neither deleted nor moved (ERROR_SHARING_VIOLATION); a read-only file is not deleted and a
// directory is not deleted by DosDelete (ERROR_ACCESS_DENIED); DosMove never replaces an existing
// target (ERROR_ACCESS_DENIED).
#include "doscalls_internal.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Renames old to new unless new exists, in one step where the file system allows it.
int dirops_rename_noreplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat st;
  if (lstat(to.c_str(), &st) == 0) {  // file system without RENAME_NOREPLACE: check first
    errno = EEXIST;
    return -1;
  }
  return rename(from.c_str(), to.c_str());
}

// True when both host paths name the same file (a move that only changes letter case).
bool dirops_same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return lstat(a.c_str(), &sa) == 0 && lstat(b.c_str(), &sb) == 0 && sa.st_ino == sb.st_ino &&
         sa.st_dev == sb.st_dev;
}

// The host path a move goes to: the target as found, or, when the target is the source itself
// under another letter case, the target name exactly as given.
APIRET dirops_target(PCSZ pszNew, const std::string& from, std::string* to) {
  APIRET rc = dos_host_path(pszNew, to, 0);
  if (rc != NO_ERROR || !dirops_same_file(from, *to)) return rc;
  std::string given;
  rc = dos_host_path(pszNew, &given, DOS_PATH_WILDLAST);  // the last name as given
  if (rc == NO_ERROR) *to = dos_dirname(*to) + "/" + dos_basename(given);
  return rc;
}

}  // namespace

APIRET DosDelete(PCSZ pszFile) {
  dos_enter();
  std::string host;
  APIRET rc = dos_host_path(pszFile, &host, 0);
  if (rc != NO_ERROR) return rc;
  struct stat st;
  if (lstat(host.c_str(), &st) != 0) return dos_error_for_path(errno, host);
  if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && dos_is_readonly(st))) return ERROR_ACCESS_DENIED;
  int hold;
  rc = dos_share_claim_path(host, &hold);
  if (rc != NO_ERROR) return rc;
  int failed = unlink(host.c_str());
  int err = errno;
  dos_share_release(hold);
  return failed ? dos_error_for_path(err, host) : NO_ERROR;
}

APIRET DosMove(PCSZ pszOld, PCSZ pszNew) {
  dos_enter();
  std::string from, to;
  APIRET rc = dos_host_path(pszOld, &from, 0);
  if (rc == NO_ERROR) rc = dirops_target(pszNew, from, &to);
  if (rc != NO_ERROR) return rc;
  struct stat st;
  if (lstat(from.c_str(), &st) != 0) return dos_error_for_path(errno, from);
  if (to == from) return NO_ERROR;
  int hold;
  rc = dos_share_claim_path(from, &hold);
  if (rc != NO_ERROR) return rc;
  bool caseOnly = dirops_same_file(from, to);
  int failed = caseOnly ? rename(from.c_str(), to.c_str()) : dirops_rename_noreplace(from, to);
  int err = errno;
  dos_share_release(hold);
  if (!failed) return NO_ERROR;
  if (err == EEXIST || err == ENOTEMPTY) return ERROR_ACCESS_DENIED;
  if (err == ENOENT) return ERROR_PATH_NOT_FOUND;  // the source exists: the target's directory is missing
  return dos_error_from_errno(err);
}

APIRET DosCreateDir(PCSZ pszDirName, PEAOP2 /*peaop2: no extended attributes*/) {
  dos_enter();
  std::string host;
  APIRET rc = dos_host_path(pszDirName, &host, 0);
  if (rc != NO_ERROR) return rc;
  if (mkdir(host.c_str(), 0777) == 0) return NO_ERROR;
  if (errno == EEXIST) return ERROR_ACCESS_DENIED;  // as the platform answers for an existing name
  return errno == ENOENT ? ERROR_PATH_NOT_FOUND : dos_error_from_errno(errno);
}

// The safe store of profile files: read whole, write through a temporary file that is flushed and
// renamed over the old one, so that a crash at any instant leaves the old or the new profile.
#include "pmshapi/pmshapi_internal.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all of text to fd; false on a write error.
bool prf_write_all(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= (size_t)n;
  }
  return true;
}

// The path to replace: the file a symbolic link points to, so that the link stays a link.
std::string prf_real_target(const std::string& host) {
  char real[PATH_MAX];
  return realpath(host.c_str(), real) ? std::string(real) : host;
}

// Flushes the directory entry of a renamed file to the disk (best effort).
void prf_sync_dir(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

// Reads the whole file; a missing file reads as empty. False when it cannot be read.
bool prf_load(const std::string& host, std::string* text) {
  text->clear();
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  char buf[16384];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return n == 0;
    }
    text->append(buf, (size_t)n);
  }
}

// Replaces the file with text; on failure the old file is untouched and false comes back.
bool prf_save(const std::string& host, const std::string& text) {
  std::string target = prf_real_target(host);
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "." +
                     target.substr(slash + 1) + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  mode_t mode = stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  bool ok = fchmod(fd, mode) == 0 && prf_write_all(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  prf_sync_dir(dir);
  return true;
}

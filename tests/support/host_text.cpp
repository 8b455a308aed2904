// A file's bytes read and written, and a command's output, for tests and benchmarks.
#include "support/host_text.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads from `fd` to its end into *out; false on a read error (a folder gives EISDIR).
bool read_all(int fd, std::string* out) {
  struct stat st;
  if (fstat(fd, &st) == 0 && st.st_size > 0) out->reserve((size_t)st.st_size);
  char buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n == 0) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    out->append(buf, (size_t)n);
  }
}

// Writes all of `bytes` to `fd`; false on a write error.
bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += (size_t)n;
  }
  return true;
}

}  // namespace

const std::string missing = "<missing>";

std::optional<std::string> read_host_file(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  bool read = read_all(fd, &bytes);
  close(fd);
  if (!read) return std::nullopt;
  return bytes;
}

std::string file_text(const std::string& path) { return read_host_file(path).value_or(std::string()); }

std::string file_bytes(const std::string& path) { return read_host_file(path).value_or(missing); }

bool file_there(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool put_file(const std::string& path, const std::string& bytes) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;  // a folder that cannot be made fails the open below
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = write_all(fd, bytes);
  return close(fd) == 0 && written;
}

std::string command_output(const std::string& command, int* status) {
  std::string out;
  int code = -1;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int wait = pclose(p);
    if (wait != -1 && WIFEXITED(wait)) code = WEXITSTATUS(wait);
  }
  if (status) *status = code;
  return out;
}

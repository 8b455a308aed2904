// The `print` command: `print FILE` sends the file's text to the default printer through the CUPS
// command `lp`, fed on its standard input.
//
// Print files are text padded with NUL bytes to fixed block sizes; the NUL bytes are dropped and
// every other byte (line ends and form feeds included) reaches the spooler as it is.
#include "cmd/cmd_internal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes all n bytes to fd; false on a write error.
bool cmd_write_all(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Copies file descriptor `in` to `out` without NUL bytes. Result: 0, or the errno of the failure
// and whether it was the reading side in `read_failed`.
int cmd_copy_text(int in, int out, bool& read_failed) {
  char buf[65536];
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    read_failed = n < 0;
    if (n <= 0) return n < 0 ? errno : 0;
    size_t kept = 0;
    for (ssize_t i = 0; i < n; i++)
      if (buf[i] != '\0') buf[kept++] = buf[i];
    if (!cmd_write_all(out, buf, kept)) return errno;
  }
}

// Feeds the open file `in` to a started `lp` and waits for it; the exit code of the command.
int cmd_feed_spooler(int in, const std::string& lp, const std::string& name) {
  int pipefd[2];
  if (pipe2(pipefd, O_CLOEXEC) != 0) return cmd_fail(CMD_EXIT_FAILED, "print: cannot start lp");
  int pid = cmd_start(lp, {"lp"}, pipefd[0]);
  close(pipefd[0]);
  if (pid < 0) {
    close(pipefd[1]);
    return cmd_fail(CMD_EXIT_FAILED, "print: cannot start " + lp);
  }
  bool read_failed = false;
  int err = cmd_copy_text(in, pipefd[1], read_failed);
  close(pipefd[1]);
  int code = cmd_wait(pid);
  if (err != 0 && read_failed)
    return cmd_fail(CMD_EXIT_NOFILE, "print: cannot read " + name + ": " + strerror(err));
  if (code != 0) return cmd_fail(CMD_EXIT_FAILED, "print: lp failed with exit code " + std::to_string(code));
  if (err != 0) return cmd_fail(CMD_EXIT_FAILED, std::string("print: lp stopped reading: ") + strerror(err));
  return CMD_EXIT_OK;
}

}  // namespace

// Prints the file and waits for the spooler. Exit codes: CMD_EXIT_USAGE without exactly one FILE,
// CMD_EXIT_NOFILE when it does not exist or cannot be read, CMD_EXIT_NOTOOL without `lp`,
// CMD_EXIT_FAILED when `lp` fails; each with its reason on standard error.
int cmd_print(const std::vector<std::string>& args) {
  if (args.size() != 1) return cmd_fail(CMD_EXIT_USAGE, "print: usage: print FILE");
  std::string file = cmd_host_file(args[0]);
  if (file.empty()) return cmd_fail(CMD_EXIT_NOFILE, "print: file not found: " + args[0]);
  std::string lp = cmd_find_on_path({"lp"});
  if (lp.empty()) return cmd_fail(CMD_EXIT_NOTOOL, "print: no print spooler found (lp on PATH)");
  int in = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return cmd_fail(CMD_EXIT_NOFILE, "print: cannot read " + args[0] + ": " + strerror(errno));
  int code = cmd_feed_spooler(in, lp, args[0]);
  close(in);
  return code;
}

// Helpers of the command processor: messages, finding host programs on PATH, starting them and
// waiting for them, and naming the files that commands work on.
//
// Programs start with posix_spawn and their arguments one by one: no text ever reaches a shell.
#include "cmd/cmd_internal.h"

#include "doscalls/doscalls_internal.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Writes "cmd: " and the text as one line to standard error; returns code.
int cmd_fail(int code, const std::string& text) {
  fprintf(stderr, "cmd: %s\n", text.c_str());
  return code;
}

// Case-insensitive comparison of ASCII words.
bool cmd_word_is(const std::string& word, const char* expected) {
  return strcasecmp(word.c_str(), expected) == 0;
}

namespace {

// True when `path` is a regular file that we may run.
bool cmd_is_program(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

// The first of `names` found as an executable file in a directory of PATH; "" when none is.
std::string cmd_find_on_path(const std::vector<std::string>& names) {
  const char* env = getenv("PATH");
  std::string path = env ? env : "";
  for (const std::string& name : names) {
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(':', start);
      if (end == std::string::npos) end = path.size();
      std::string dir = path.substr(start, end - start);
      start = end + 1;
      // An empty PATH entry means the current directory; we leave it out on purpose, so that a
      // file lying in the data folder is never taken for the player or the spooler.
      if (!dir.empty() && cmd_is_program(dir + "/" + name)) return dir + "/" + name;
    }
  }
  return "";
}

// Starts program `path` with arguments argv and standard input from stdin_fd (-1: inherited).
// Result: the process id, or -1 when it could not be started.
int cmd_start(const std::string& path, const std::vector<std::string>& argv, int stdin_fd) {
  std::vector<char*> list;
  for (const std::string& a : argv) list.push_back(const_cast<char*>(a.c_str()));
  list.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdin_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stdin_fd, 0);
  // The tool gets SIGPIPE back at its default, which we ignore for ourselves.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  int err = posix_spawn(&pid, path.c_str(), &actions, &attr, list.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return err == 0 ? pid : -1;
}

// Waits for process pid: its exit code, 128 + signal number after a signal, -1 on failure.
int cmd_wait(int pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

// The absolute host path of an existing file named by OS/2 path `name`, mapped as DosOpen maps
// it (drive letters, backslashes, any letter case); "" when there is no such file.
std::string cmd_host_file(const std::string& name) {
  std::string host;
  if (dos_host_path(name.c_str(), &host, 0) != NO_ERROR) return "";
  struct stat st;
  if (stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  char real[PATH_MAX];
  if (!realpath(host.c_str(), real)) return "";
  return real;
}

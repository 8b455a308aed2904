// Running the built tevora (see tevora_fixture.h): a child process whose standard output and
// error go to files, read back when it has ended.
#include "tevora_fixture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "support/host_text.h"

extern char** environ;

namespace {

// Starts tevora with `args`, standard input empty, standard output and error to the given files
// (`err_path` may name a terminal). Returns its process, or 0.
pid_t start_tevora(const std::vector<std::string>& args, int out_fd, const char* err_path, int err_fd) {
  static const std::string program = TEVORA_BINARY_DIR "/bin/tevora";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  if (err_path != nullptr)
    posix_spawn_file_actions_addopen(&actions, 2, err_path, O_RDWR | O_NOCTTY, 0);
  else
    posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
  std::vector<char*> argv{(char*)program.c_str()};
  for (const std::string& a : args) argv.push_back((char*)a.c_str());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int exit_code_of(pid_t pid) {
  int status = 0;
  if (pid == 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

Outcome tevora(const std::vector<std::string>& args) {
  char out_path[] = "/tmp/tevora_out.XXXXXX", err_path[] = "/tmp/tevora_err.XXXXXX";
  int out_fd = mkstemp(out_path), err_fd = mkstemp(err_path);
  Outcome run{exit_code_of(start_tevora(args, out_fd, nullptr, err_fd)), "", ""};
  close(out_fd);
  close(err_fd);
  run.out = file_text(out_path);
  run.err = file_text(err_path);
  unlink(out_path);
  unlink(err_path);
  return run;
}

Outcome tevora_on_terminal(const std::vector<std::string>& args, const std::function<void()>& while_running) {
  char out_path[] = "/tmp/tevora_out.XXXXXX";
  int out_fd = mkstemp(out_path);
  int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  Outcome run{-1, "", ""};
  if (terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0) {
    std::string side = ptsname(terminal);
    pid_t pid = start_tevora(args, out_fd, side.c_str(), -1);
    while_running();
    run.code = exit_code_of(pid);
    // What the terminal got: read until it has no more (EIO once tevora's side is closed).
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    char bytes[4096];
    for (ssize_t n; (n = read(terminal, bytes, sizeof bytes)) > 0;) run.err.append(bytes, (std::size_t)n);
  }
  if (terminal >= 0) close(terminal);
  close(out_fd);
  run.out = file_text(out_path);
  unlink(out_path);
  return run;
}

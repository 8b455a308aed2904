// Running the built tevora (see tevora_fixture.h): a child process whose standard output and
// error go to files, read back when it has ended.
#include "tevora_fixture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "support/host_text.h"

extern char** environ;

namespace {

// Starts tevora with `args`, standard input from `in_fd` (empty when it is -1), standard output and
// error to the given files (`err_path` may name a terminal). Returns its process, or 0.
pid_t start_tevora(const std::vector<std::string>& args, int out_fd, const char* err_path, int err_fd,
                   int in_fd = -1) {
  static const std::string program = TEVORA_BINARY_DIR "/bin/tevora";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (in_fd >= 0)
    posix_spawn_file_actions_adddup2(&actions, in_fd, 0);
  else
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

// Runs tevora with standard input from `in_fd` (see start_tevora); `while_running` runs meanwhile.
Outcome run_tevora(const std::vector<std::string>& args, int in_fd,
                   const std::function<void()>& while_running) {
  char out_path[] = "/tmp/tevora_out.XXXXXX", err_path[] = "/tmp/tevora_err.XXXXXX";
  int out_fd = mkstemp(out_path), err_fd = mkstemp(err_path);
  pid_t pid = start_tevora(args, out_fd, nullptr, err_fd, in_fd);
  while_running();
  Outcome run{exit_code_of(pid), "", ""};
  close(out_fd);
  close(err_fd);
  run.out = file_text(out_path);
  run.err = file_text(err_path);
  unlink(out_path);
  unlink(err_path);
  return run;
}

}  // namespace

Outcome tevora(const std::vector<std::string>& args) {
  return run_tevora(args, -1, [] {});
}

Outcome tevora_fed(const std::vector<std::string>& args, const std::string& input) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return {-1, "", ""};  // tevora holds the reading end alone
  // A tevora that stops reading early ends the writing, not this process.
  void (*was)(int) = signal(SIGPIPE, SIG_IGN);
  Outcome run = run_tevora(args, pipe_fds[0], [&] {
    close(pipe_fds[0]);
    for (std::size_t at = 0; at < input.size();) {
      ssize_t n = write(pipe_fds[1], input.data() + at, input.size() - at);
      if (n <= 0) break;  // tevora stopped reading
      at += (std::size_t)n;
    }
    close(pipe_fds[1]);
  });
  signal(SIGPIPE, was);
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

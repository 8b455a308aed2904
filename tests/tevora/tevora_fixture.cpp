// Running the built tevora (see tevora_fixture.h): a child process whose standard output and
// error go to files, read back when it has ended.
#include "tevora_fixture.h"

#include "support/host_text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

Outcome tevora(const std::vector<std::string>& args) {
  static const std::string program = TEVORA_BINARY_DIR "/bin/tevora";
  char out_path[] = "/tmp/tevora_out.XXXXXX", err_path[] = "/tmp/tevora_err.XXXXXX";
  int out_fd = mkstemp(out_path), err_fd = mkstemp(err_path);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
  std::vector<char*> argv{(char*)program.c_str()};
  for (const std::string& a : args) argv.push_back((char*)a.c_str());
  argv.push_back(nullptr);
  pid_t pid = 0;
  Outcome run{-1, "", ""};
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(out_fd);
  close(err_fd);
  run.out = file_text(out_path);
  run.err = file_text(err_path);
  unlink(out_path);
  unlink(err_path);
  return run;
}

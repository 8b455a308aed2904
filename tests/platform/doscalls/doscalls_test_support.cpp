// Test support for the base services (see doscalls_test_support.h).
#include "doscalls_test_support.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "doscalls/faults/doscalls_faults.h"

// Sets up and clears the temporary folder around each test and supplies helpers for folders,
// opening files and child processes. The folder must exist before host paths and drive variables
// can be derived from it.
void DosTest::SetUp() {
  ASSERT_TRUE(folder_.make("doscalls"));
  make_dir(host("drive_d"));
  make_dir(host("xdg"));
  set_env("OS2_DRIVE_D", host("drive_d"));
  set_env("XDG_DATA_HOME", host("xdg"));
  unset_env("OS2_DRIVE_C");
  unset_env("OS2_DRIVE_E");
  unset_env("OS2_DRIVE_Z");
  ASSERT_TRUE(folder_.enter());
  TvxTestResetFaults();
}

void DosTest::TearDown() {
  TvxTestResetFaults();
  ASSERT_TRUE(folder_.remove());
}

void make_dir(const std::string& path) {
  std::string cmd = "mkdir -p '" + path + "'";
  ASSERT_EQ(system(cmd.c_str()), 0);
}

HFILE open_file(const char* name, ULONG flags, ULONG mode, APIRET* rc, ULONG* action) {
  HFILE hf = 0;
  ULONG act = 0;
  *rc = DosOpen(name, &hf, &act, 0, FILE_NORMAL, flags, mode, nullptr);
  if (action) *action = act;
  return *rc == NO_ERROR ? hf : 0;
}

int in_child(int (*fn)(void*), void* arg) {
  // Unflushed output would be copied into the child and could appear twice.
  fflush(nullptr);
  pid_t pid = fork();
  // _exit skips the exit handlers inherited from the parent, and only the low eight bits of the
  // result survive.
  if (pid == 0) _exit(fn(arg));
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

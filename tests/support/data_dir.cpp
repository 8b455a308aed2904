// Test support for the data files (see data_dir.h).
#include "support/data_dir.h"

#include <cstring>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "doscalls/faults/doscalls_faults.h"
#include "support/records.h"

// Gives each test an empty working directory with the fault settings reset, and forks helper
// processes that hold a file open or are killed at a chosen call. Parent and holding child keep in
// step through pipes, so a held file must be handed back with release_held.
void DataDirTest::SetUp() {
  // In memory where there is /dev/shm: the procedures flush every file they write, and the
  // kill tests run hundreds of them.
  ASSERT_TRUE(folder_.make("golfdata", true));
  ASSERT_TRUE(folder_.enter());
  TvxTestResetFaults();
}

void DataDirTest::TearDown() {
  TvxTestResetFaults();
  EXPECT_TRUE(folder_.remove());
}

held_file hold_deny_write(const char* name) {
  int ready[2], release[2];
  EXPECT_EQ(pipe(ready), 0);
  EXPECT_EQ(pipe(release), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    // The child must drop its own copy of the write end, or its read below would never see the end
    // of the pipe.
    close(release[1]);
    HFILE hf = 0;
    ULONG action = 0;
    APIRET rc =
        DosOpen(name, &hf, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, nullptr);
    char c = rc == NO_ERROR ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    if (read(release[0], &c, 1) < 0) _exit(1);
    DosClose(hf);
    // _exit skips the exit handlers and stream buffers copied from the test process.
    _exit(0);
  }
  close(ready[1]);
  close(release[0]);
  char c = 0;
  EXPECT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y') << "the child could not open " << name;
  close(ready[0]);
  return held_file{pid, release[1]};
}

void release_held(held_file held) {
  // Closing comes first: the child waits for it, so waiting for the child before would never end.
  close(held.release_fd);
  int status = 0;
  waitpid(held.pid, &status, 0);
}

bool run_killed_at(unsigned long n, void (*work)()) {
  pid_t pid = fork();
  if (pid == 0) {
    // The child inherits the parent's fault state, so it is cleared before the new call number is
    // set.
    TvxTestResetFaults();
    TvxTestKillAtCall(n);
    work();
    _exit(0);
  }
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return true;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return false;
}

void put_stats_worked_example() {
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", "444444444444444444"));
  put_file("ROUNDS.DA2",
           round_record("Ann Lee", "Lakeside", "04/03/05", "555555555555555555", "222222222222222222") +
               round_record("Ann Lee", "Lakeside", "04/03/06", "444444444", "222222222"));
}

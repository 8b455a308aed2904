// Test support for the data files (see data_test_support.h).
#include "data_test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "doscalls/testhooks.h"

// Gives data-file tests a scratch folder, record images and child processes. The fixture makes a
// fresh folder the working directory, so the plain file names that tests use resolve inside it,
// and removes it afterwards. The record builders start from zero bytes and lay text at fixed
// offsets, so unused bytes compare as zero. Two helpers fork: one keeps a file open in another
// process until released, the other runs work that may be killed midway.
const std::string missing = "<missing>";

void DataDirTest::SetUp() {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  old_cwd_ = cwd;
  // In memory where there is /dev/shm: the procedures flush every file they write, and the
  // kill tests run hundreds of them.
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  // mkdtemp writes the chosen name over the X characters in place, so dir_ must be taken from tmpl
  // after the call.
  std::string tmpl = (base / "golfdata.XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  dir_ = tmpl;
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  DosTestResetFaults();
}

void DataDirTest::TearDown() {
  DosTestResetFaults();
  // Leaves the folder before it is deleted, so the process is not left in a directory that no
  // longer exists.
  EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
  std::filesystem::remove_all(dir_);
}

std::string file_bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  // Tells an absent file from an empty one, which gives "".
  if (!in) return missing;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put_file(const char* name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), (std::streamsize)bytes.size());
}

bool file_there(const char* name) { return std::filesystem::exists(name); }

// Puts `text` into the `size`-byte field at `offset` of `record`.
static void set_field(std::string& record, size_t offset, size_t size, const char* text) {
  size_t length = std::strlen(text);
  EXPECT_LE(length, size) << text;
  // Replaces as many bytes as it inserts, so the record keeps its size; a text that fills the
  // field leaves no zero byte after it.
  record.replace(offset, length, text, length);
}

// Puts one character per hole from `holes` into 18 fields of 3 bytes from `offset`.
static void set_holes(std::string& record, size_t offset, const char* holes) {
  // A blank leaves its hole zero but still uses up a position: in "5 4" the 4 goes to offset + 6.
  for (size_t hole = 0; hole < 18 && holes[hole]; hole++)
    if (holes[hole] != ' ') record[offset + 3 * hole] = holes[hole];
}

std::string golfer_record(const char* name) {
  std::string record(35, '\0');
  set_field(record, 0, 35, name);
  return record;
}

std::string course_record(const char* name, const char* rating, const char* slope, const char* length,
                          const char* pars) {
  // 40 + 3 + 4 + 5 bytes of text, then 18 pars of 2 bytes from 52; the last par starts at 86.
  std::string record(88, '\0');
  set_field(record, 0, 40, name);
  set_field(record, 40, 3, rating);
  set_field(record, 43, 4, slope);
  set_field(record, 47, 5, length);
  for (size_t hole = 0; hole < 18 && pars[hole]; hole++)
    if (pars[hole] != ' ') record[52 + 2 * hole] = pars[hole];
  return record;
}

std::string round_record(const char* name, const char* course, const char* date, const char* scores,
                         const char* putts) {
  std::string record(191, '\0');
  set_field(record, 0, 35, name);
  set_field(record, 35, 30, course);
  set_field(record, 65, 10, date);
  set_holes(record, 75, scores);
  set_holes(record, 133, putts);
  return record;
}

std::string old_round_record(const char* name, const char* course, const char* date, const char* scores,
                             const char* total) {
  // Keeps what lies before the putts; the scores end at 75 + 54 = 129, leaving 4 bytes for the
  // total.
  std::string record = round_record(name, course, date, scores, "").substr(0, 133);
  set_field(record, 129, 4, total);
  return record;
}

std::string converted_round(const std::string& old_round) { return old_round + std::string(191 - 133, '\0'); }

held_file hold_deny_write(const char* name) {
  int ready[2], release[2];
  EXPECT_EQ(pipe(ready), 0);
  EXPECT_EQ(pipe(release), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    // Without this the child would hold a write end of its own pipe, and its read below would
    // never see the end of file.
    close(release[1]);
    HFILE hf = 0;
    ULONG action = 0;
    APIRET rc =
        DosOpen(name, &hf, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, nullptr);
    char c = rc == NO_ERROR ? 'y' : 'n';
    // Sent only after DosOpen has returned, so the parent goes on knowing the outcome of the open.
    if (write(ready[1], &c, 1) != 1) _exit(1);
    if (read(release[0], &c, 1) < 0) _exit(1);
    DosClose(hf);
    _exit(0);
  }
  // With the parent's copy closed, a child that dies before writing makes the read below return 0
  // instead of blocking.
  close(ready[1]);
  close(release[0]);
  char c = 0;
  EXPECT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y') << "the child could not open " << name;
  close(ready[0]);
  return held_file{pid, release[1]};
}

void release_held(held_file held) {
  // Closing the pipe ends the child's read with 0; waiting then ensures the child has exited
  // before the test touches the file again.
  close(held.release_fd);
  int status = 0;
  waitpid(held.pid, &status, 0);
}

// Returns true if the child died by SIGKILL, false if the work ran to its end, so a caller can
// raise n from 1 until it gets false.
bool run_killed_at(unsigned long n, void (*work)()) {
  pid_t pid = fork();
  if (pid == 0) {
    DosTestResetFaults();
    DosTestKillAtCall(n);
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

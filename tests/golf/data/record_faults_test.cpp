// The append and rewrite procedures when the disk fails them: a write that fails part-way, a
// full disk, a file held by another process, and the program killed at every call of a rewrite.
// Nothing the user had may be lost, and the caller learns of every failure.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "support/data_dir.h"
#include "doscalls/faults/doscalls_faults.h"

namespace {

struct write_fault {
  unsigned long budget;  // bytes that may still be written before the failing write
  APIRET rc;
};

// Budgets: nothing at all, inside the first record, inside a later record.
const write_fault append_faults[] = {
    {0, ERROR_DISK_FULL},
    {1, ERROR_DISK_FULL},
    {20, ERROR_WRITE_FAULT},
    {34, ERROR_DISK_FULL},
};

class AppendFaults : public DataDirTest {};

TEST_F(AppendFaults, AFailedWriteLeavesTheFileAsItWasAndIsReported) {
  std::string before = golfer_record("Al One") + golfer_record("Bo Two");
  for (const write_fault& f : append_faults) {
    put_file("GOLFER.DAT", before);
    std::string record = golfer_record("Cy Three");
    TvxTestFailWrites(f.budget, f.rc);
    EXPECT_EQ(append_record("GOLFER.DAT", record.data(), 35), f.rc) << "budget " << f.budget;
    TvxTestResetFaults();
    EXPECT_EQ(file_bytes("GOLFER.DAT"), before) << "budget " << f.budget;
  }
}

TEST_F(AppendFaults, AFailedFirstAppendLeavesNoFile) {
  for (const write_fault& f : append_faults) {
    std::string record = golfer_record("Cy Three");
    TvxTestFailWrites(f.budget, f.rc);
    EXPECT_EQ(append_record("GOLFER.DAT", record.data(), 35), f.rc) << "budget " << f.budget;
    TvxTestResetFaults();
    EXPECT_FALSE(file_there("GOLFER.DAT")) << "budget " << f.budget;
  }
}

TEST_F(AppendFaults, AFileHeldByAnotherProcessIsNotWritten) {
  std::string before = golfer_record("Al One");
  put_file("GOLFER.DAT", before);
  held_file held = hold_deny_write("GOLFER.DAT");
  std::string record = golfer_record("Cy Three");
  EXPECT_EQ(append_record("GOLFER.DAT", record.data(), 35), (APIRET)ERROR_SHARING_VIOLATION);
  release_held(held);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), before);
  EXPECT_EQ(append_record("GOLFER.DAT", record.data(), 35), NO_ERROR);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), before + record);
}

// Five rounds; the rewrite drops the third and writes four (764 bytes to NEW.DAT).
std::string five_rounds() {
  std::string bytes;
  const char* names[] = {"Al One", "Bo Two", "Cy Three", "Di Four", "Ed Five"};
  for (const char* name : names)
    bytes += round_record(name, "Pine Valley", "24/05/01", "545434543454345434", "2");
  return bytes;
}
std::string five_rounds_without_third() {
  std::string all = five_rounds();
  return all.substr(0, 2 * 191) + all.substr(3 * 191);
}
BOOL keep_not_cy(const void* record, void*) {
  return !field_equals_text(((const roundstype*)record)->name, 35, "Cy Three");
}
APIRET rewrite_rounds() {
  return rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, 191, keep_not_cy, copy_round_record, nullptr);
}

const write_fault rewrite_faults[] = {
    {0, ERROR_DISK_FULL},   {100, ERROR_DISK_FULL}, {191, ERROR_WRITE_FAULT},
    {500, ERROR_DISK_FULL}, {763, ERROR_DISK_FULL},
};

// ---- killed during adds ----------------------------------------------------------------------

// The adds of a session: golfers, courses and rounds in turn, each record distinct. After each
// add that reports success, its number goes down a pipe to the test, as the dialog closing
// would tell the user.
struct add_step {
  const char* file;
  std::string record;
};
std::vector<add_step> session_adds() {
  std::vector<add_step> adds;
  for (int i = 0; i < 4; i++) {
    std::string n = std::to_string(i);
    adds.push_back({"GOLFER.DAT", golfer_record(("Golfer " + n).c_str())});
    adds.push_back(
        {"COURSE.DAT", course_record(("Course " + n).c_str(), "70", "113", "6000", "444444444444444444")});
    adds.push_back({"ROUNDS.DA2", round_record(("Golfer " + n).c_str(), ("Course " + n).c_str(), "24/05/01",
                                               "545434543454345434", "2")});
  }
  return adds;
}
int reported_fd = -1;
void add_session_work() {
  std::vector<add_step> adds = session_adds();
  for (size_t i = 0; i < adds.size(); i++) {
    if (append_record(adds[i].file, adds[i].record.data(), (ULONG)adds[i].record.size()) != NO_ERROR)
      continue;
    unsigned char done = (unsigned char)i;
    if (write(reported_fd, &done, 1) != 1) _exit(3);
  }
}

// How often each add's record stands in its file; -1 when a file is not made of whole records.
std::vector<int> records_found(const std::vector<add_step>& adds) {
  std::vector<int> found(adds.size(), 0);
  for (const char* file : {"GOLFER.DAT", "COURSE.DAT", "ROUNDS.DA2"}) {
    std::string bytes = file_bytes(file);
    if (bytes == missing) continue;
    size_t size = std::string(file) == "GOLFER.DAT" ? 35 : std::string(file) == "COURSE.DAT" ? 88 : 191;
    if (bytes.size() % size != 0) return std::vector<int>(adds.size(), -1);
    for (size_t at = 0; at < bytes.size(); at += size)
      for (size_t i = 0; i < adds.size(); i++)
        if (adds[i].file == std::string(file) && bytes.compare(at, size, adds[i].record) == 0) found[i]++;
  }
  return found;
}

class AddFaults : public DataDirTest {};

// Killed at any call of a session of adds: every add that reported success is in its file once,
// no add is there twice, and no file holds part of a record.
TEST_F(AddFaults, AKillAtAnyCallKeepsEveryReportedRecordOnce) {
  std::vector<add_step> adds = session_adds();
  bool completed = false;
  int kills = 0;
  for (unsigned long n = 1; n < 2000 && !completed; n++) {
    for (const char* file : {"GOLFER.DAT", "COURSE.DAT", "ROUNDS.DA2"}) std::remove(file);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    reported_fd = fds[1];
    completed = !run_killed_at(n, add_session_work);
    close(fds[1]);
    std::vector<bool> reported(adds.size(), false);
    unsigned char done;
    while (read(fds[0], &done, 1) == 1) reported[done] = true;
    close(fds[0]);
    kills += completed ? 0 : 1;
    std::vector<int> found = records_found(adds);
    for (size_t i = 0; i < adds.size(); i++) {
      EXPECT_LE(found[i], 1) << "kill at call " << n << ": add " << i << " found " << found[i] << " times";
      if (reported[i]) {
        EXPECT_EQ(found[i], 1) << "kill at call " << n << ": reported add " << i << " lost";
      }
    }
    // The session goes on after the kill: a next add lands whole after what is there.
    std::string next = golfer_record("After Kill");
    std::string before = file_bytes("GOLFER.DAT");
    EXPECT_EQ(append_record("GOLFER.DAT", next.data(), 35), NO_ERROR);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), (before == missing ? "" : before) + next) << "kill at call " << n;
  }
  EXPECT_TRUE(completed);
  EXPECT_GT(kills, 20);
}

class RewriteFaults : public DataDirTest {};

TEST_F(RewriteFaults, AFailedWriteChangesNothingAndIsReported) {
  std::string old_backup = golfer_record("Backup Bytes");
  for (const write_fault& f : rewrite_faults) {
    put_file("ROUNDS.DA2", five_rounds());
    put_file("ROUNDS.BAK", old_backup);
    TvxTestFailWrites(f.budget, f.rc);
    EXPECT_EQ(rewrite_rounds(), f.rc) << "budget " << f.budget;
    TvxTestResetFaults();
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), five_rounds()) << "budget " << f.budget;
    EXPECT_EQ(file_bytes("ROUNDS.BAK"), old_backup) << "budget " << f.budget;
    EXPECT_FALSE(file_there("NEW.DAT")) << "budget " << f.budget;
  }
  // With room on the disk again, the same rewrite goes through.
  EXPECT_EQ(rewrite_rounds(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), five_rounds_without_third());
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), five_rounds());
}

TEST_F(RewriteFaults, AFileHeldByAnotherProcessStaysAsItIs) {
  std::string old_backup = golfer_record("Backup Bytes");
  put_file("ROUNDS.DA2", five_rounds());
  put_file("ROUNDS.BAK", old_backup);
  held_file held = hold_deny_write("ROUNDS.DA2");
  EXPECT_EQ(rewrite_rounds(), (APIRET)ERROR_SHARING_VIOLATION);
  release_held(held);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), five_rounds());
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), old_backup);
  EXPECT_FALSE(file_there("NEW.DAT"));
}

TEST_F(RewriteFaults, ANewDatHeldByAnotherRewriteIsLeftToIt) {
  put_file("ROUNDS.DA2", five_rounds());
  held_file held = hold_deny_write("NEW.DAT");
  EXPECT_EQ(rewrite_rounds(), (APIRET)ERROR_SHARING_VIOLATION);
  EXPECT_TRUE(file_there("NEW.DAT"));
  release_held(held);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), five_rounds());
  EXPECT_FALSE(file_there("ROUNDS.BAK"));
}

void rewrite_rounds_work() { rewrite_rounds(); }

TEST_F(RewriteFaults, AKillAtAnyCallLeavesTheCompleteOldOrNewFile) {
  std::string old_backup = golfer_record("Backup Bytes");
  bool completed = false;
  int kills = 0;
  for (unsigned long n = 1; n < 1000 && !completed; n++) {
    put_file("ROUNDS.DA2", five_rounds());
    put_file("ROUNDS.BAK", old_backup);
    completed = !run_killed_at(n, rewrite_rounds_work);
    kills += completed ? 0 : 1;
    std::string now = file_bytes("ROUNDS.DA2");
    EXPECT_TRUE(now == five_rounds() || now == five_rounds_without_third())
        << "killed at call " << n << ": ROUNDS.DA2 holds " << now.size() << " bytes";
    // There is a complete backup at every instant: the earlier one until the new one is in place.
    std::string backup = file_bytes("ROUNDS.BAK");
    EXPECT_TRUE(backup == old_backup || backup == five_rounds())
        << "killed at call " << n << ": ROUNDS.BAK holds " << (backup == missing ? "nothing" : backup);
    // Whatever the kill left, the next rewrite works and finds the rounds complete.
    EXPECT_EQ(rewrite_rounds(), NO_ERROR) << "after a kill at call " << n;
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), five_rounds_without_third()) << "call " << n;
    EXPECT_FALSE(file_there("NEW.DAT"));
    EXPECT_FALSE(file_there("ROUNDS.BAK.$$$")) << "call " << n;
  }
  EXPECT_TRUE(completed);
  EXPECT_GT(kills, 5);
}

}  // namespace

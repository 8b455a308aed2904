// The append and rewrite procedures when the disk fails them: a write that fails part-way, a
// full disk, a file held by another process, and the program killed at every call of a rewrite.
// Nothing the user had may be lost, and the caller learns of every failure.
#include <gtest/gtest.h>

#include <string>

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

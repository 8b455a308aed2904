// Appending a batch of records: all of them land, in order, after a short last record is
// completed; a batch that fails anywhere leaves the file as it was, so a batch is whole or absent.
// The same for records added by a rewrite, which also holds when the program is killed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doscalls/faults/doscalls_faults.h"
#include "golf/data/record_append_many.h"
#include "support/data_dir.h"

namespace {

class AppendMany : public DataDirTest {};

TEST_F(AppendMany, EveryRecordInOrder) {
  std::string batch = golfer_record("Bo Park") + golfer_record("Cy Dee") + golfer_record("Di Eve");
  struct Case {
    const char* what;
    std::string before;  // `missing` for no file
    std::string after;
  } cases[] = {
      {"no file", missing, batch},
      {"an empty file", "", batch},
      {"whole records", golfer_record("Ann Lee"), golfer_record("Ann Lee") + batch},
      {"a short last record", "Ann", golfer_record("Ann") + batch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove("GOLFER.DAT");
    if (c.before != missing) put_file("GOLFER.DAT", c.before);
    EXPECT_EQ(append_records("GOLFER.DAT", batch.data(), 3, 35), NO_ERROR);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), c.after);
  }
}

TEST_F(AppendMany, NothingToAppendAndBadSizes) {
  std::string record = golfer_record("Bo Park");
  EXPECT_EQ(append_records("GOLFER.DAT", record.data(), 0, 35), NO_ERROR);
  EXPECT_FALSE(file_there("GOLFER.DAT"));
  EXPECT_EQ(append_records("GOLFER.DAT", record.data(), 1, 0), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(append_records("GOLFER.DAT", record.data(), 1, 192), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(file_there("GOLFER.DAT"));
}

TEST_F(AppendMany, AFailedWriteAnywhereLeavesTheFileAsItWas) {
  // A batch larger than one write, failing in the completion of the short record, in the first
  // record, in a later record and in a later write.
  std::string batch;
  for (int i = 0; i < 40000; i++) batch += golfer_record(("Golfer " + std::to_string(i)).c_str());
  for (unsigned long budget : {0ul, 20ul, 32ul + 35 * 7, 32ul + (1ul << 20) + 3}) {
    SCOPED_TRACE(budget);
    for (bool existed : {true, false}) {
      std::remove("GOLFER.DAT");
      if (existed) put_file("GOLFER.DAT", golfer_record("Ann Lee") + "Bo");
      TvxTestFailWrites(budget, ERROR_DISK_FULL);
      EXPECT_EQ(append_records("GOLFER.DAT", batch.data(), 40000, 35), (APIRET)ERROR_DISK_FULL);
      TvxTestResetFaults();
      if (existed)
        EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee") + "Bo");
      else
        EXPECT_FALSE(file_there("GOLFER.DAT"));
    }
  }
}

TEST_F(AppendMany, AFileHeldByAnotherProcessIsNotWritten) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  held_file held = hold_deny_write("GOLFER.DAT");
  std::string record = golfer_record("Bo Park");
  EXPECT_EQ(append_records("GOLFER.DAT", record.data(), 1, 35), (APIRET)ERROR_SHARING_VIOLATION);
  release_held(held);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee"));
}

// A source that puts its records in the given groups, or fails after them with `rc`.
struct given_source {
  std::string records;
  std::vector<ULONG> groups;  // records per put
  APIRET rc = NO_ERROR;
};
APIRET put_given(record_sink* sink, void* context) {
  given_source* g = (given_source*)context;
  const char* at = g->records.data();
  for (ULONG n : g->groups) {
    APIRET rc = record_sink_put(sink, at, n);
    if (rc != NO_ERROR) return rc;
    at += n * 35;
  }
  return g->rc;
}

class AddByRewrite : public DataDirTest {};

TEST_F(AddByRewrite, EveryRecordInOrderAfterTheFilesOwn) {
  std::string batch = golfer_record("Bo Park") + golfer_record("Cy Dee") + golfer_record("Di Eve");
  // More than one block of the sink (64 KiB) and of the copy of the old file.
  std::string many, old_many;
  for (int i = 0; i < 4000; i++) many += golfer_record(("Golfer " + std::to_string(i)).c_str());
  for (int i = 0; i < 3000; i++) old_many += golfer_record(("Old " + std::to_string(i)).c_str());
  struct Case {
    const char* what;
    std::string before;  // `missing` for no file
    given_source source;
    std::string after;
  } cases[] = {
      {"no file", missing, {batch, {3}}, batch},
      {"an empty file", "", {batch, {1, 2}}, batch},
      {"whole records", golfer_record("Ann Lee"), {batch, {2, 0, 1}}, golfer_record("Ann Lee") + batch},
      {"a short last record", "Ann", {batch, {3}}, golfer_record("Ann") + batch},
      {"many on many", old_many, {many, {1, 3998, 1}}, old_many + many},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove("GOLFER.DAT");
    std::remove("GOLFER.BAK");
    if (c.before != missing) put_file("GOLFER.DAT", c.before);
    EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_given, &c.source), NO_ERROR);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), c.after);
    EXPECT_EQ(file_bytes("GOLFER.BAK"), c.before) << "the previous file is the backup";
    EXPECT_FALSE(file_there("NEW.DAT"));
  }
}

TEST_F(AddByRewrite, NothingAddedOrASourceThatFailsChangesNothing) {
  std::string batch = golfer_record("Bo Park") + golfer_record("Cy Dee");
  struct Case {
    const char* what;
    given_source source;
    APIRET rc;
  } cases[] = {
      {"no records", {batch, {}}, NO_ERROR},
      {"a fault before any record", {batch, {}, ERROR_BAD_FORMAT}, ERROR_BAD_FORMAT},
      {"a fault after the records", {batch, {2}, ERROR_BAD_FORMAT}, ERROR_BAD_FORMAT},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("GOLFER.DAT", golfer_record("Ann Lee"));
    put_file("GOLFER.BAK", "the backup");
    EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_given, &c.source), c.rc);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee"));
    EXPECT_EQ(file_bytes("GOLFER.BAK"), "the backup");
    EXPECT_FALSE(file_there("NEW.DAT"));
  }
  given_source none{batch, {2}};
  EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 0, put_given, &none),
            (APIRET)ERROR_INVALID_PARAMETER);
}

TEST_F(AddByRewrite, AFailedWriteOrAHeldFileChangesNothing) {
  given_source source;
  for (int i = 0; i < 4000; i++) source.records += golfer_record(("Golfer " + std::to_string(i)).c_str());
  source.groups = {4000};
  for (unsigned long budget : {0ul, 20ul, 35ul * 2000}) {
    SCOPED_TRACE(budget);
    put_file("GOLFER.DAT", golfer_record("Ann Lee") + "Bo");
    TvxTestFailWrites(budget, ERROR_DISK_FULL);
    EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_given, &source),
              (APIRET)ERROR_DISK_FULL);
    TvxTestResetFaults();
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee") + "Bo");
    EXPECT_FALSE(file_there("GOLFER.BAK"));
    EXPECT_FALSE(file_there("NEW.DAT"));
  }
  held_file held = hold_deny_write("GOLFER.DAT");
  EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_given, &source),
            (APIRET)ERROR_SHARING_VIOLATION);
  release_held(held);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee") + "Bo");
}

// A source that saves a golfer as the score keeper does (an append) while the addition is under way.
struct racing_source {
  given_source given;
  APIRET append_rc;
};
APIRET put_while_a_save_comes(record_sink* sink, void* context) {
  racing_source* race = (racing_source*)context;
  std::string saved = golfer_record("Saved Meanwhile");
  race->append_rc = append_record("GOLFER.DAT", saved.data(), 35);
  return put_given(sink, &race->given);
}

// A save that comes while an addition is under way is refused as "in use", whether the file was
// there or not (the addition holds its name from the start): no record reported saved is lost.
TEST_F(AddByRewrite, ASaveDuringTheAdditionIsRefusedWithOrWithoutAFile) {
  const std::string batch = golfer_record("Bo Park") + golfer_record("Cy Dee");
  for (const std::string& before : {missing, golfer_record("Ann Lee")}) {
    SCOPED_TRACE(before == missing ? "no file" : "a file");
    for (const char* name : {"GOLFER.DAT", "GOLFER.BAK"}) std::remove(name);
    if (before != missing) put_file("GOLFER.DAT", before);
    racing_source race{{batch, {2}}, NO_ERROR};
    EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_while_a_save_comes, &race),
              NO_ERROR);
    EXPECT_EQ(race.append_rc, (APIRET)ERROR_SHARING_VIOLATION);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), (before == missing ? "" : before) + batch);
    EXPECT_EQ(file_bytes("GOLFER.BAK"), before);
    EXPECT_FALSE(file_there("NEW.DAT"));
  }
}

// An addition to a file that does not exist, abandoned, leaves no file behind: the empty file it
// held the name with goes again.
TEST_F(AddByRewrite, AnAbandonedAdditionToNoFileLeavesNone) {
  given_source failing{golfer_record("Bo Park"), {1}, ERROR_BAD_FORMAT};
  EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_given, &failing),
            (APIRET)ERROR_BAD_FORMAT);
  for (const char* name : {"GOLFER.DAT", "GOLFER.BAK", "NEW.DAT"}) EXPECT_FALSE(file_there(name)) << name;
}

given_source kill_source;
void add_by_rewrite_work() {
  add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_given, &kill_source);
}

TEST_F(AddByRewrite, AKillAtAnyCallLeavesTheWholeOldOrNewFile) {
  const std::string before = golfer_record("Ann Lee"), backup = "the backup";
  kill_source = {};
  for (int i = 0; i < 3000; i++)
    kill_source.records += golfer_record(("Golfer " + std::to_string(i)).c_str());
  kill_source.groups = {1000, 1000, 1000};
  bool completed = false;
  int kills = 0;
  for (unsigned long n = 1; n < 1000 && !completed; n++) {
    // Files made afresh: a kill may leave the file and its backup as two names of one file.
    for (const char* name : {"GOLFER.DAT", "GOLFER.BAK", "NEW.DAT"}) std::remove(name);
    put_file("GOLFER.DAT", before);
    put_file("GOLFER.BAK", backup);
    completed = !run_killed_at(n, add_by_rewrite_work);
    kills += completed ? 0 : 1;
    std::string now = file_bytes("GOLFER.DAT");
    EXPECT_TRUE(now == before || now == before + kill_source.records)
        << "killed at call " << n << ": GOLFER.DAT holds " << now.size() << " bytes";
    std::string kept = file_bytes("GOLFER.BAK");
    EXPECT_TRUE(kept == backup || kept == before) << "killed at call " << n;
    // Whatever the kill left, the next addition works and adds to what is there.
    given_source one{golfer_record("After Kill"), {1}};
    EXPECT_EQ(add_records_by_rewrite("GOLFER.DAT", "GOLFER.BAK", 35, put_given, &one), NO_ERROR);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), now + one.records) << "after a kill at call " << n;
    EXPECT_FALSE(file_there("NEW.DAT"));
  }
  EXPECT_TRUE(completed);
  EXPECT_GT(kills, 5);
}

}  // namespace

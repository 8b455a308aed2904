// Appending a batch of records: all of them land, in order, after a short last record is
// completed; a batch that fails anywhere leaves the file as it was, so a batch is whole or absent.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace

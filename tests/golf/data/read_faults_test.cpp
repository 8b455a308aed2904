// Reads that fail part-way, as on a failing disk: every reader of the data files hands the read's
// error on (also across the reading thread of the noted scan), having presented only the records
// read before it, and a rewrite stopped by one writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "doscalls/faults/doscalls_faults.h"
#include "golf/data/course_index.h"
#include "support/data_dir.h"

namespace {

class ReadFaults : public DataDirTest {
 protected:
  void TearDown() override {
    TvxTestResetFaults();
    use_read_ahead = TRUE;
    DataDirTest::TearDown();
  }
};

// 3,000 golfers: more than one block of every reader.
std::string many_golfers() {
  std::string bytes;
  for (int i = 0; i < 3000; i++) bytes += golfer_record(("Golfer " + std::to_string(i)).c_str());
  return bytes;
}

void count_record(void*, void* context) { ++*(unsigned long*)context; }
void no_notes(const void*, ULONG count, ULONG, void** notes, void*) {
  for (ULONG i = 0; i < count; i++) notes[i] = nullptr;
}
void count_noted(void*, void*, void* context) { ++*(unsigned long*)context; }
void count_block(const void*, ULONG count, void* context) { *(unsigned long*)context += count; }

// Each reader, with reads failing after `budget` bytes: its result and the records it presented.
struct Read {
  APIRET rc;
  unsigned long records;
};
Read read_all(unsigned long budget) {
  golfertype buffer;
  unsigned long n = 0;
  TvxTestFailReads(budget, ERROR_READ_FAULT);
  APIRET rc = read_all_records(GOLFER_FILE, &buffer, sizeof buffer, count_record, &n);
  TvxTestResetFaults();
  return {rc, n};
}
Read noted_scan(unsigned long budget, BOOL ahead) {
  golfertype buffer;
  unsigned long n = 0;
  use_read_ahead = ahead;
  TvxTestFailReads(budget, ERROR_READ_FAULT);
  APIRET rc = scan_all_records_noted(GOLFER_FILE, &buffer, sizeof buffer, no_notes, count_noted, &n);
  TvxTestResetFaults();
  use_read_ahead = TRUE;
  return {rc, n};
}
Read block_scan(unsigned long budget) {
  record_block_scan scan;
  unsigned long n = 0;
  EXPECT_EQ(open_record_block_scan(GOLFER_FILE, sizeof(golfertype), &scan), NO_ERROR);
  TvxTestFailReads(budget, ERROR_READ_FAULT);
  APIRET rc = scan_record_blocks(&scan, count_block, &n);
  TvxTestResetFaults();
  return {rc, n};
}

TEST_F(ReadFaults, EveryReaderHandsTheErrorOnWithTheRecordsBeforeIt) {
  put_file(GOLFER_FILE, many_golfers());
  for (unsigned long budget : {0ul, 35ul * 10 + 3, 35ul * 2500}) {
    SCOPED_TRACE(budget);
    const unsigned long most = budget / 35 + 1;  // whole records read, and perhaps the one cut short
    struct Case {
      const char* reader;
      Read got;
    } cases[] = {
        {"read-all loop", read_all(budget)},
        {"noted scan, one thread", noted_scan(budget, FALSE)},
        {"noted scan, reading thread", noted_scan(budget, TRUE)},
        {"block scan", block_scan(budget)},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.reader);
      EXPECT_EQ(c.got.rc, (APIRET)ERROR_READ_FAULT);
      EXPECT_LE(c.got.records, most);
    }
  }
}

TEST_F(ReadFaults, TheCourseIndexTellsTheReadThatStoppedIt) {
  std::string courses;
  for (int i = 0; i < 2000; i++)
    courses +=
        course_record(("Course " + std::to_string(i)).c_str(), "70", "113", "6500", "444444444444444444");
  put_file(COURSE_FILE, courses);
  TvxTestFailReads(88 * 100, ERROR_READ_FAULT);
  EXPECT_EQ(course_index_load(), (APIRET)ERROR_READ_FAULT);
  TvxTestResetFaults();
  EXPECT_LT(course_index_entries(), 2000u);
  EXPECT_EQ(course_index_load(), NO_ERROR);  // the disk back: the whole file
  EXPECT_EQ(course_index_entries(), 2000u);
}

BOOL keep_all(const void*, void*) { return TRUE; }
void copy_golfer(void* target, const void* source) { *(golfertype*)target = *(const golfertype*)source; }

TEST_F(ReadFaults, ARewriteStoppedByAReadWritesNothing) {
  const std::string golfers = many_golfers();
  put_file(GOLFER_FILE, golfers);
  put_file(GOLFER_BACKUP, "the previous golfers");
  golfertype buffer;
  TvxTestFailReads(35 * 1000, ERROR_READ_FAULT);
  EXPECT_EQ(rewrite_file(GOLFER_FILE, GOLFER_BACKUP, &buffer, sizeof buffer, keep_all, copy_golfer, nullptr),
            (APIRET)ERROR_READ_FAULT);
  TvxTestResetFaults();
  EXPECT_EQ(file_bytes(GOLFER_FILE), golfers);
  EXPECT_EQ(file_bytes(GOLFER_BACKUP), "the previous golfers");
  EXPECT_FALSE(file_there(REWRITE_SCRATCH_FILE));
}

}  // namespace

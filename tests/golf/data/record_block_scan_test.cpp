// The block scan: the records the read-all loop presents, a block of whole records at a time,
// with the file's size known at the start and a short last record said; an empty or missing file
// presents nothing, and a file that cannot be opened says why.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/data_dir.h"

namespace {

// What a block scan presented: its blocks' records joined, and how many records each block held.
struct scanned {
  ULONG size;
  std::string bytes;
  std::vector<ULONG> counts;
};
void collect_block(const void* records, ULONG count, void* context) {
  scanned* s = (scanned*)context;
  s->bytes.append((const char*)records, (size_t)count * s->size);
  s->counts.push_back(count);
}

// The records the read-all loop presents, joined.
void join_record(void* record, void* context) {
  scanned* s = (scanned*)context;
  s->bytes.append((const char*)record, s->size);
}

class BlockScan : public DataDirTest {};

TEST_F(BlockScan, PresentsTheReadAllLoopsRecordsInBlocksOfWholeRecords) {
  // Blocks hold 343 rounds or 1,872 golfers: files that end inside a block, at a block's end, and
  // a short last record after several blocks.
  struct Case {
    const char* file;
    ULONG size;
    std::string bytes;
  } cases[] = {
      {"GOLFER.DAT", 35, golfer_record("Al One") + golfer_record("Bo Two")},
      {"GOLFER.DAT", 35, golfer_record("Al One") + "Bo"},
      {"ROUNDS.DA2", 191, round_record("Al One", "Pine", "24/05/01", "545434543454345434", "")},
      {"ROUNDS.DA2", 191, std::string(343 * 191, 'r')},
      {"ROUNDS.DA2", 191, std::string(344 * 191, 'r')},
      {"ROUNDS.DA2", 191, std::string(1000 * 191 + 190, 'r')},
      {"ROUNDS.DA2", 191, std::string(686 * 191 + 1, 'r')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    put_file(c.file, c.bytes);
    record_block_scan scan;
    ASSERT_EQ(open_record_block_scan(c.file, c.size, &scan), NO_ERROR);
    EXPECT_EQ(scan.file_bytes, c.bytes.size());
    scanned blocks{c.size, {}, {}};
    EXPECT_EQ(scan_record_blocks(&scan, collect_block, &blocks), NO_ERROR);
    EXPECT_EQ(scan.short_bytes, c.bytes.size() % c.size);
    static BYTE record[MAX_RECORD_SIZE];
    scanned all{c.size, {}, {}};
    ASSERT_EQ(read_all_records(c.file, record, c.size, join_record, &all), NO_ERROR);
    EXPECT_EQ(blocks.bytes, all.bytes);
    ULONG records = (ULONG)(c.bytes.size() + c.size - 1) / c.size, per_block = 65536 / c.size;
    EXPECT_EQ(blocks.counts.size(), (records + per_block - 1) / per_block) << "one step per block";
  }
}

TEST_F(BlockScan, AnEmptyOrMissingFilePresentsNothing) {
  put_file("EMPTY.DAT", "");
  struct Case {
    const char* file;
    APIRET open_rc;
  } cases[] = {{"EMPTY.DAT", NO_ERROR}, {"NOTHERE.DAT", ERROR_FILE_NOT_FOUND}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    record_block_scan scan;
    APIRET rc = open_record_block_scan(c.file, 35, &scan);
    EXPECT_TRUE(rc == c.open_rc || (c.open_rc == ERROR_FILE_NOT_FOUND && rc == ERROR_OPEN_FAILED)) << rc;
    EXPECT_EQ(scan.file_bytes, 0u);
    scanned blocks{35, {}, {}};
    EXPECT_EQ(scan_record_blocks(&scan, collect_block, &blocks), NO_ERROR);
    EXPECT_TRUE(blocks.counts.empty());
    EXPECT_EQ(scan.short_bytes, 0u);
  }
}

TEST_F(BlockScan, AFileThatCannotBeOpenedOrASizeItCannotHoldIsRefused) {
  mkdir("GOLFER.DAT", 0755);  // a folder where the file should be
  put_file("COURSE.DAT", "x");
  struct Case {
    const char* file;
    ULONG size;
    APIRET rc;
  } cases[] = {{"GOLFER.DAT", 35, ERROR_ACCESS_DENIED},
               {"COURSE.DAT", 0, ERROR_INVALID_PARAMETER},
               {"COURSE.DAT", 65537, ERROR_INVALID_PARAMETER}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    record_block_scan scan;
    EXPECT_EQ(open_record_block_scan(c.file, c.size, &scan), c.rc);
    EXPECT_FALSE(scan.opened);
    scanned blocks{35, {}, {}};
    EXPECT_EQ(scan_record_blocks(&scan, collect_block, &blocks), NO_ERROR);
    EXPECT_TRUE(blocks.counts.empty());
  }
}

TEST_F(BlockScan, AScanEndedUnreadPresentsNothing) {
  put_file("GOLFER.DAT", golfer_record("Al One"));
  record_block_scan scan;
  ASSERT_EQ(open_record_block_scan("GOLFER.DAT", 35, &scan), NO_ERROR);
  close_record_block_scan(&scan);
  EXPECT_FALSE(scan.opened);
  scanned blocks{35, {}, {}};
  EXPECT_EQ(scan_record_blocks(&scan, collect_block, &blocks), NO_ERROR);
  EXPECT_TRUE(blocks.counts.empty());
  close_record_block_scan(&scan);  // a second end is harmless
}

}  // namespace

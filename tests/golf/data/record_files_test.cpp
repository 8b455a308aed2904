// The append procedure, the read-all loop and the rewrite procedure when nothing fails: the
// bytes of the data file, of its backup, and the records presented.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/data_dir.h"
#include "doscalls/faults/doscalls_faults.h"

namespace {

// Read-all step that collects the presented records.
struct collected {
  std::vector<std::string> records;
  // Must be set before a scan starts: the steps get a bare pointer to the record and take its
  // length from here.
  ULONG size;
};
// Copies the record, because the buffer it stands in is used again for later ones. The explicit
// length keeps the zero bytes inside a record.
void collect_step(void* record, void* context) {
  collected* c = (collected*)context;
  c->records.push_back(std::string((const char*)record, c->size));
}

// The note of the noted scan: a sum of the record's bytes, which the step checks against the
// record it gets with it.
void* note_of(const void* record, void* context) {
  // The factor 31 makes the sum depend on the order of the bytes: 1, 2 gives 1 * 31 + 2 = 33,
  // while 2, 1 gives 63. Overflow just wraps, as the type is unsigned. The result only travels as
  // a pointer and must never be dereferenced.
  uintptr_t sum = 0;
  for (ULONG i = 0; i < ((collected*)context)->size; i++) sum = sum * 31 + ((const UCHAR*)record)[i];
  return (void*)sum;
}
// Notes a whole group in one call, stepping by size, while note_of takes the length from the
// context. The two must agree, or the notes would cover other bytes than the step checks.
void notes_of(const void* records, ULONG count, ULONG size, void** notes, void* context) {
  for (ULONG i = 0; i < count; i++) notes[i] = note_of((const char*)records + i * size, context);
}
// Works the note out again from the record it was handed, so a note that slipped to a neighbouring
// record shows up even when the records themselves are right.
void collect_noted_step(void* record, void* note, void* context) {
  EXPECT_EQ(note, note_of(record, context)) << "the note of another record";
  collect_step(record, context);
}

// The records the read-all loop presents; the loop that presents them in place, and the one that
// notes them a group at a time, present the same.
std::vector<std::string> read_all(const char* file, void* buffer, ULONG size) {
  // One collection for each way of reading, all with the same record size. The plain loop's result
  // is the reference the others are held against, so each test that calls this checks all the
  // loops at once.
  collected c{{}, size}, scanned{{}, size}, noted{{}, size};
  EXPECT_EQ(read_all_records(file, buffer, size, collect_step, &c), NO_ERROR);
  EXPECT_EQ(scan_all_records(file, buffer, size, collect_step, &scanned), NO_ERROR);
  EXPECT_EQ(scanned.records, c.records) << "presented in place";
  for (BOOL ahead : {TRUE, FALSE}) {
    // A switch shared by the whole program, not an argument of the scan. It is put back to TRUE
    // after the loop so that later tests do not run with the setting of the last pass.
    use_read_ahead = ahead;
    // The collection serves both passes; without this the second pass would append to the records
    // of the first and the comparison would fail.
    noted.records.clear();
    EXPECT_EQ(scan_all_records_noted(file, buffer, size, notes_of, collect_noted_step, &noted), NO_ERROR);
    EXPECT_EQ(noted.records, c.records) << (ahead ? "noted, read ahead" : "noted, one thread");
  }
  use_read_ahead = TRUE;
  return c.records;
}

// Keep tests of the kind the deletion dialogs use; the context is the name to drop.
BOOL keep_other_golfers(const void* record, void* context) {
  return !field_equals_text(((const golfertype*)record)->name, 35, (PCSZ)context);
}
BOOL keep_other_courses(const void* record, void* context) {
  return !field_equals_text(((const coursetype*)record)->coursename, 40, (PCSZ)context);
}
// Also drops a record whose name is empty, whatever the context says. That is what makes the
// all-zero record of a missing file disappear here, while keep_other_golfers lets it through.
BOOL keep_named_rounds_of_others(const void* record, void* context) {
  const roundstype* round = (const roundstype*)record;
  return round->name[0] != 0 && !field_equals_text(round->name, 35, (PCSZ)context);
}
BOOL keep_all(const void*, void*) { return TRUE; }

// The names repeat after six records, and a shorter file is the beginning of a longer one. So
// rounds_file(2).substr(191) is just the second record, the round of "Bo Two".
std::string rounds_file(int count) {
  const char* names[] = {"Al One", "Bo Two", "Cy Three", "Di Four", "Ed Five", "Fay Six"};
  std::string bytes;
  for (int i = 0; i < count; i++)
    bytes += round_record(names[i % 6], "Pine Valley", "24/05/01", "545434543454345434", "");
  return bytes;
}

class AppendRecord : public DataDirTest {};

TEST_F(AppendRecord, CreatesAMissingFileWithExactlyOneRecord) {
  // All 35 bytes go to the file, so the ones behind the name have to be cleared first: 7 letters
  // of "Jo Smit" and 28 zero bytes are expected.
  std::memset(&golferinfo, 0, sizeof golferinfo);
  std::strcpy(golferinfo.name, "Jo Smit");
  EXPECT_EQ(append_record("GOLFER.DAT", &golferinfo, sizeof golferinfo), NO_ERROR);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), std::string("Jo Smit") + std::string(28, '\0'));
}

TEST_F(AppendRecord, AddsRecordsAtTheEndInTheOrderOfAddition) {
  std::string first = course_record("Pine Valley", "72", "135", "6500", "443545344434543445");
  std::string second = course_record("Augusta", "71", "137", "7400", "454343454443545345");
  EXPECT_EQ(append_record("COURSE.DAT", first.data(), 88), NO_ERROR);
  EXPECT_EQ(append_record("COURSE.DAT", second.data(), 88), NO_ERROR);
  std::string bytes = file_bytes("COURSE.DAT");
  ASSERT_EQ(bytes.size(), 176u);
  // The length 8 takes in the zero byte after the seven letters; without it the string would stop
  // at the terminator.
  EXPECT_EQ(bytes.substr(88, 8), std::string("Augusta\0", 8));  // second name at byte 88
  EXPECT_EQ(bytes, first + second);
}

TEST_F(AppendRecord, AnEmptyPuttFieldIsThreeZeroBytes) {
  std::string round =
      round_record("Jo Smith", "Pine Valley", "24/05/01", "545434543454345434", "2221 2212221212122");
  EXPECT_EQ(append_record("ROUNDS.DA2", round.data(), 191), NO_ERROR);
  std::string bytes = file_bytes("ROUNDS.DA2");
  ASSERT_EQ(bytes.size(), 191u);
  // The blank in the putts text stands at its fifth place. Putt fields are three bytes wide, so
  // the fourth one, "1", starts at byte 142 and the empty fifth one at byte 145.
  EXPECT_EQ(bytes.substr(145, 3), std::string(3, '\0'));
  EXPECT_EQ(bytes.substr(142, 1), "1");
}

// A damaged or foreign file whose last record is cut short: the new record starts at the next
// whole-record boundary, the short one completed with zero bytes as the readers present it, so
// neither it nor any later record is read back shifted.
TEST_F(AppendRecord, AShortLastRecordIsCompletedBeforeTheNewOne) {
  struct {
    const char* file;
    std::string whole, added;
  } const files[] = {
      {"GOLFER.DAT", golfer_record("Al One"), golfer_record("Zed Zee")},
      {"COURSE.DAT", course_record("Augusta", "71", "137", "7400", "454343454443545345"),
       course_record("Pine Valley", "72", "135", "6500", "443545344434543445")},
      {"ROUNDS.DA2", rounds_file(1), rounds_file(2).substr(191)},
  };
  for (const auto& f : files) {
    size_t size = f.whole.size();
    // One byte of the record, half of it, and all but one byte. For a golfer cut at 17 the file
    // has 35 + 17 = 52 bytes, 18 zero bytes complete it to 70, and the new record starts there.
    for (size_t cut : {(size_t)1, size / 2, size - 1}) {
      std::string before = f.whole + f.whole.substr(0, cut);
      put_file(f.file, before);
      EXPECT_EQ(append_record(f.file, f.added.data(), (ULONG)size), NO_ERROR);
      std::string completed = f.whole.substr(0, cut) + std::string(size - cut, '\0');
      EXPECT_EQ(file_bytes(f.file), f.whole + completed + f.added) << f.file << " cut at " << cut;
      put_file(f.file, before);  // a failed append still leaves the file exactly as it was
      // The budget covers the zero bytes that complete the short record and three bytes more, so
      // the append cannot finish. For a golfer cut at 17 that is 18 + 3 = 21 of the 53 bytes
      // needed. Even the completion must then be undone.
      TvxTestFailWrites((ULONG)(size - cut) + 3, ERROR_DISK_FULL);
      EXPECT_EQ(append_record(f.file, f.added.data(), (ULONG)size), (APIRET)ERROR_DISK_FULL);
      // The next round of the loop expects its first append to succeed, so the fault must not
      // outlast this one.
      TvxTestResetFaults();
      EXPECT_EQ(file_bytes(f.file), before) << f.file << " cut at " << cut;
    }
  }
}

class ReadAllRecords : public DataDirTest {};

TEST_F(ReadAllRecords, AnEmptyOrMissingFilePresentsOneAllZeroRecord) {
  put_file("EMPTY.DAT", "");
  for (const char* file : {"EMPTY.DAT", "NOTHERE.DAT"}) {
    // The buffer starts out full of 'x', so the zeros expected below have to come from the loop
    // and cannot be left over from an earlier test.
    std::memset(&golferinfo, 'x', sizeof golferinfo);
    std::vector<std::string> records = read_all(file, &golferinfo, sizeof golferinfo);
    ASSERT_EQ(records.size(), 1u) << file;
    EXPECT_EQ(records[0], std::string(35, '\0')) << file;
  }
}

TEST_F(ReadAllRecords, PresentsEveryRecordInFileOrder) {
  std::string first = course_record("Pine Valley", "72", "135", "6500", "443545344434543445");
  std::string second = course_record("Augusta", "71", "137", "7400", "454343454443545345");
  put_file("COURSE.DAT", first + second);
  std::vector<std::string> records = read_all("COURSE.DAT", &courseinfo, sizeof courseinfo);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], first);
  EXPECT_EQ(records[1], second);
}

TEST_F(ReadAllRecords, AShortLastRecordIsPaddedWithZeros) {
  std::string bytes;
  // The alphabet does not repeat in step with the 35-byte record: each record starts 9 letters
  // further on than the one before, so a shifted or repeated record would differ. The 200 bytes
  // make 5 whole records and 25 bytes, which leaves 10 to fill with zeros.
  for (int i = 0; i < 200; i++) bytes += (char)('A' + i % 26);
  put_file("GOLFER.DAT", bytes);
  std::vector<std::string> records = read_all("GOLFER.DAT", &golferinfo, sizeof golferinfo);
  ASSERT_EQ(records.size(), 6u);
  for (int i = 0; i < 5; i++) EXPECT_EQ(records[i], bytes.substr(35 * i, 35));
  EXPECT_EQ(records[5], bytes.substr(175) + std::string(10, '\0'));
}

// The all-zero record belongs to an empty file only; reaching the end exactly after the third
// record must not add a fourth.
TEST_F(ReadAllRecords, AFileOfWholeRecordsEndsWithoutAnExtraRecord) {
  put_file("ROUNDS.DA2", rounds_file(3));
  EXPECT_EQ(read_all("ROUNDS.DA2", &roundinfo, sizeof roundinfo).size(), 3u);
}

TEST_F(ReadAllRecords, FilesLongerThanOneReadBlockArePresentedWhole) {
  // Records are read in blocks of about 64 KiB, and noted in groups of 64: records that straddle
  // a block, a file that ends at a block's end, and a short last record after several blocks come
  // out as they stand in the file, each with its own note.
  struct Case {
    // 343 records take 65,513 bytes, the most that fit whole in 65,536; the 344th crosses that
    // limit. 686, 1029 and 2744 are 2, 3 and 8 times 343, and 687 and 3431 are one more than such
    // a multiple.
    int rounds;
    ULONG extra;  // bytes of a damaged last record
  } cases[] = {{343, 0},  {344, 0},  {686, 0},  {687, 0},   {700, 100},
               {1029, 1}, {2744, 0}, {3431, 0}, {4000, 190}};
  for (const Case& c : cases) {
    std::string bytes = rounds_file(c.rounds) + std::string(c.extra, 'x');
    put_file("ROUNDS.DA2", bytes);
    std::vector<std::string> records = read_all("ROUNDS.DA2", &roundinfo, sizeof roundinfo);
    // A damaged tail counts as one more record: 700 rounds and 100 bytes give 701, the last one
    // filled up with 91 zero bytes.
    ASSERT_EQ(records.size(), (size_t)c.rounds + (c.extra ? 1 : 0)) << c.rounds;
    std::string joined;
    for (const std::string& r : records) joined += r;
    EXPECT_EQ(joined, bytes + std::string(c.extra ? 191 - c.extra : 0, '\0')) << c.rounds;
  }
}

// A step of the noted scan that scans another file itself: both loops present every record of
// their file, in order, with its own note.
struct nested_read {
  // The inner scan needs its own buffer because the outer one is still using roundinfo. A
  // roundstype is larger than the golfers read into it.
  collected outer, inner;
  roundstype inner_buffer;
};
void read_golfers_too(void* record, void* note, void* context) {
  nested_read* n = (nested_read*)context;
  // The noted step and note_of take their context for a collected, so they get the outer member
  // and not the nested_read itself.
  collect_noted_step(record, note, &n->outer);
  // Starts empty for each outer record and then replaces the earlier result. The test therefore
  // compares the golfers found by the last step, while the notes and return code are checked in
  // every one.
  collected inner{{}, sizeof(golfertype)};
  EXPECT_EQ(scan_all_records_noted("GOLFER.DAT", &n->inner_buffer, sizeof(golfertype), notes_of,
                                   collect_noted_step, &inner),
            NO_ERROR);
  n->inner = inner;
}
// The scan hands the same context to the note function and to the step. This picks the collection
// out of the nested_read, which notes_of could not read directly.
void notes_of_outer(const void* records, ULONG count, ULONG size, void** notes, void* context) {
  notes_of(records, count, size, notes, &((nested_read*)context)->outer);
}

TEST_F(ReadAllRecords, AStepMayScanAnotherFileItself) {
  // 1500 rounds are 286,500 bytes, more than four blocks of 64 KiB, so inner scans run while the
  // outer one still has blocks to read.
  put_file("ROUNDS.DA2", rounds_file(1500));
  put_file("GOLFER.DAT", golfer_record("Al One") + golfer_record("Bo Two"));
  static nested_read n;
  n.outer = {{}, sizeof(roundstype)};
  ASSERT_EQ(scan_all_records_noted("ROUNDS.DA2", &roundinfo, sizeof roundinfo, notes_of_outer,
                                   read_golfers_too, &n),
            NO_ERROR);
  // The references are read only after the nested scan has ended, since read_all uses roundinfo as
  // its buffer too.
  EXPECT_EQ(n.outer.records, read_all("ROUNDS.DA2", &roundinfo, sizeof roundinfo));
  EXPECT_EQ(n.inner.records, read_all("GOLFER.DAT", &golferinfo, sizeof golferinfo));
}

class RewriteFile : public DataDirTest {};

TEST_F(RewriteFile, KeepingEveryRecordGivesTheSameFileAndBackup) {
  std::string golfers = golfer_record("Al One") + golfer_record("Bo Two") + golfer_record("Cy");
  std::string courses = course_record("Pine Valley", "72", "135", "6500", "443545344434543445") +
                        course_record("Augusta", "71", "137", "7400", "454343454443545345");
  put_file("GOLFER.DAT", golfers);
  put_file("COURSE.DAT", courses);
  put_file("ROUNDS.DA2", rounds_file(4));
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, 35, keep_all, copy_golfer_fields, nullptr),
            NO_ERROR);
  EXPECT_EQ(rewrite_file("COURSE.DAT", "COURSE.BAK", &courseinfo, 88, keep_all, copy_course_fields, nullptr),
            NO_ERROR);
  EXPECT_EQ(rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, 191, keep_all, copy_round_record, nullptr),
            NO_ERROR);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfers);
  EXPECT_EQ(file_bytes("GOLFER.BAK"), golfers);
  EXPECT_EQ(file_bytes("COURSE.DAT"), courses);
  EXPECT_EQ(file_bytes("COURSE.BAK"), courses);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds_file(4));
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), rounds_file(4));
  EXPECT_FALSE(file_there("NEW.DAT"));
}

TEST_F(RewriteFile, DropsTheRecordsThatFailTheKeepTestAndKeepsTheOrder) {
  std::string all = rounds_file(5);
  put_file("ROUNDS.DA2", all);
  EXPECT_EQ(rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, 191, keep_named_rounds_of_others,
                         copy_round_record, (void*)"Cy Three"),
            NO_ERROR);
  // "Cy Three" is the third name, so its record takes bytes 382 to 572; what stands before and
  // after it is joined.
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), all.substr(0, 2 * 191) + all.substr(3 * 191));
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), all);
}

TEST_F(RewriteFile, DropsEveryRecordOfTheNameAndNoOther) {
  // "Jo Smit" is the beginning of "Jo Smith": only whole names match.
  std::string golfers = golfer_record("Jo Smit") + golfer_record("Jo Smith") + golfer_record("Jo Smit") +
                        golfer_record("jo smit");
  put_file("GOLFER.DAT", golfers);
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, 35, keep_other_golfers, copy_golfer_fields,
                         (void*)"Jo Smit"),
            NO_ERROR);
  // The first and third records go. "jo smit" stays because the comparison heeds upper and lower
  // case.
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Jo Smith") + golfer_record("jo smit"));
}

TEST_F(RewriteFile, ALeftoverNewDatDoesNotShowInTheResult) {
  // The leftover is 70 bytes long and the result only 35, so writing over it without cutting it
  // off would leave "Left Again" behind the kept golfer.
  put_file("NEW.DAT", golfer_record("Left Over") + golfer_record("Left Again"));
  put_file("GOLFER.DAT", golfer_record("Al One") + golfer_record("Bo Two"));
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, 35, keep_other_golfers, copy_golfer_fields,
                         (void*)"Bo Two"),
            NO_ERROR);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Al One"));
  EXPECT_FALSE(file_there("NEW.DAT"));
}

TEST_F(RewriteFile, TheBackupHoldsTheStateBeforeTheLastRewrite) {
  std::string a = course_record("Aa", "70", "120", "6000", "444444444444444444");
  std::string b = course_record("Bb", "71", "121", "6100", "555555555555555555");
  std::string c = course_record("Cc", "72", "122", "6200", "333333333333333333");
  put_file("COURSE.DAT", a + b + c);
  EXPECT_EQ(rewrite_file("COURSE.DAT", "COURSE.BAK", &courseinfo, 88, keep_other_courses, copy_course_fields,
                         (void*)"Aa"),
            NO_ERROR);
  // The first rewrite leaves b + c in the file and a + b + c in the backup. This one must replace
  // that backup with b + c, the state it started from.
  EXPECT_EQ(rewrite_file("COURSE.DAT", "COURSE.BAK", &courseinfo, 88, keep_other_courses, copy_course_fields,
                         (void*)"Cc"),
            NO_ERROR);
  EXPECT_EQ(file_bytes("COURSE.DAT"), b);
  EXPECT_EQ(file_bytes("COURSE.BAK"), b + c);
}

TEST_F(RewriteFile, GolfersAndCoursesAreCopiedFieldByField) {
  std::string dirty = golfer_record("Al One");
  // The name ends at byte 6, so byte 30 is inside the field but not part of the text. The
  // rewritten file loses it because only the text is copied, whereas the backup holds the previous
  // file byte for byte.
  dirty[30] = 'x';  // behind the terminator
  put_file("GOLFER.DAT", dirty + golfer_record("Bo Two"));
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, 35, keep_all, copy_golfer_fields, nullptr),
            NO_ERROR);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Al One") + golfer_record("Bo Two"));
  EXPECT_EQ(file_bytes("GOLFER.BAK"), dirty + golfer_record("Bo Two"));
}

TEST_F(RewriteFile, AShortLastRecordIsWrittenBackAtFullSize) {
  std::string rounds = rounds_file(2);
  // 291 bytes, one whole round and 100 bytes of the next. The rewrite works on the records as they
  // are presented, so the second comes back with its 91 missing bytes as zeros.
  put_file("ROUNDS.DA2", rounds.substr(0, 191 + 100));
  EXPECT_EQ(rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, 191, keep_all, copy_round_record, nullptr),
            NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds.substr(0, 191 + 100) + std::string(91, '\0'));
}

TEST_F(RewriteFile, AMissingFileBecomesWhatTheAllZeroPassKept) {
  // The all-zero record of the missing file passes a golfer test and fails a rounds test.
  put_file("GOLFER.BAK", golfer_record("Very Old"));
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, 35, keep_other_golfers, copy_golfer_fields,
                         (void*)"Al One"),
            NO_ERROR);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), std::string(35, '\0'));
  EXPECT_FALSE(file_there("GOLFER.BAK"));  // there was no previous file to keep

  EXPECT_EQ(rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, 191, keep_named_rounds_of_others,
                         copy_round_record, (void*)"Al One"),
            NO_ERROR);
  // The all-zero record was dropped, so nothing is written, yet the file is created: an empty
  // string here means a file of no bytes.
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), "");
  EXPECT_FALSE(file_there("ROUNDS.BAK"));
  EXPECT_FALSE(file_there("NEW.DAT"));
}

TEST_F(RewriteFile, TheKeepTestSeesTheRecordBufferAndTheContext) {
  put_file("GOLFER.DAT", golfer_record("Al One") + golfer_record("Bo Two"));
  struct seen {
    std::vector<std::string> names;
    const void* buffer = nullptr;
  } s;
  // Without captures the lambda converts to the plain function pointer rewrite_file takes, so what
  // it sees can only leave through the context.
  auto keep = [](const void* record, void* context) -> BOOL {
    seen* s = (seen*)context;
    s->buffer = record;
    s->names.push_back(((const golfertype*)record)->name);
    return TRUE;
  };
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, 35, keep, copy_golfer_fields, &s),
            NO_ERROR);
  // The keep test gets the caller's own buffer, not a copy, so golferinfo holds the record under
  // test while it runs.
  EXPECT_EQ(s.buffer, &golferinfo);
  EXPECT_EQ(s.names, (std::vector<std::string>{"Al One", "Bo Two"}));
}

TEST_F(RewriteFile, RejectsARecordSizeItCannotHold) {
  put_file("GOLFER.DAT", golfer_record("Al One"));
  // Larger than either size tried, so the refusal comes from the size itself. 192 is one byte more
  // than the 191-byte round, which the tests above rewrite without trouble.
  char big[400];
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", big, 192, keep_all, copy_round_record, nullptr),
            (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(rewrite_file("GOLFER.DAT", "GOLFER.BAK", big, 0, keep_all, copy_round_record, nullptr),
            (APIRET)ERROR_INVALID_PARAMETER);
  // The refusal comes before anything is touched: the data file is unchanged and no backup has
  // appeared.
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Al One"));
  EXPECT_FALSE(file_there("GOLFER.BAK"));
}

}  // namespace

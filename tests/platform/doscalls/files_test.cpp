// Files: open actions, access modes, initial size, read-only files, reading through the buffer,
// writing, seeking, flushing and the errors of each call.
#include "doscalls_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include "doscalls/faults/doscalls_faults.h"

// Exercises the file calls from open to close, comparing what they report with the bytes on the
// host's disk. A test puts files in place, opens them by name through the layer, reads, writes or
// seeks on the handle, and then looks at the file directly. Several tests aim at the read buffer:
// data read earlier must not hide later writes, size changes or writes through another handle. The
// fault hooks are state shared by the calls that follow them, so they have to be reset after use.
class FilesTest : public DosTest {};

namespace {
// A mode joins an access part and a share part. Leaving out the share part is an error, as the bad
// argument table below shows.
const ULONG RW_DENYNONE = OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE;
const ULONG RO_DENYNONE = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE;
const ULONG WO_DENYWRITE = OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE;

// Writes text through a handle; the bytes written.
ULONG write_text(HFILE hf, const std::string& text) {
  // The return code is dropped, so a failed write shows up as a count smaller than the text; zero
  // is the answer if the call never sets the count.
  ULONG done = 0;
  DosWrite(hf, text.data(), (ULONG)text.size(), &done);
  return done;
}

// Reads n bytes through a handle.
std::string read_n(HFILE hf, ULONG n) {
  std::string buf(n, '\0');
  ULONG got = 0;
  EXPECT_EQ(DosRead(hf, buf.data(), n, &got), (APIRET)NO_ERROR);
  // Cut to what really came, so a read near the end gives a shorter string: asking for 100 bytes
  // with 6 left gives 6.
  buf.resize(got);
  return buf;
}
}  // namespace

TEST_F(FilesTest, OpenActionsOnExistingAndMissingFiles) {
  // One half of the flags says what to do if the file exists, the other half what to do if it does
  // not. Failing in both cases could never open anything and is an invalid parameter, as are
  // values that are not a known action in either half. Refused opens leave an existing file as it
  // was.
  struct {
    ULONG flags;
    bool exists;
    APIRET rc;
    ULONG action;
    const char* after;  // contents afterwards; nullptr: no file
  } cases[] = {
      {OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, true, NO_ERROR, FILE_EXISTED, "old"},
      {OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, false, ERROR_OPEN_FAILED, 0, nullptr},
      {OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, true, NO_ERROR, FILE_EXISTED, "old"},
      {OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, false, NO_ERROR, FILE_CREATED, ""},
      {OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, true, NO_ERROR, FILE_TRUNCATED, ""},
      {OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, false, ERROR_OPEN_FAILED, 0, nullptr},
      {OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, true, NO_ERROR, FILE_TRUNCATED, ""},
      {OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, false, NO_ERROR, FILE_CREATED, ""},
      {OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, true, ERROR_OPEN_FAILED, 0, "old"},
      {OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, false, NO_ERROR, FILE_CREATED, ""},
      {OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, true, ERROR_INVALID_PARAMETER, 0, "old"},
      {0x0003 | OPEN_ACTION_CREATE_IF_NEW, true, ERROR_INVALID_PARAMETER, 0, "old"},
      {OPEN_ACTION_OPEN_IF_EXISTS | 0x0020, true, ERROR_INVALID_PARAMETER, 0, "old"},
  };
  int n = 0;
  for (auto& c : cases) {
    // A fresh name for each case, F0.DAT, F1.DAT and so on, so that a file made by one case cannot
    // exist for a later one that needs it missing.
    std::string name = "F" + std::to_string(n++) + ".DAT";
    if (c.exists) put_file(host(name), "old");
    APIRET rc;
    ULONG action = 0;
    HFILE hf = open_file(name.c_str(), c.flags, RW_DENYNONE, &rc, &action);
    EXPECT_EQ(rc, c.rc) << name;
    if (rc == NO_ERROR) {
      // The action is compared only after a successful open; for failures the table's 0 is just a
      // filler.
      EXPECT_EQ(action, c.action) << name;
      EXPECT_EQ(DosClose(hf), (APIRET)NO_ERROR);
    }
    EXPECT_EQ(file_there(host(name)), c.after != nullptr) << name;
    if (c.after) {
      EXPECT_EQ(file_bytes(host(name)), c.after) << name;
    }
  }
}

TEST_F(FilesTest, InitialSizeAppliesToCreatedAndReplacedFilesOnly) {
  put_file(host("OLD.DAT"), "0123456789");
  HFILE hf;
  ULONG action;
  ULONG replace = OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;
  // A new file given size 100 is filled with zero bytes up to that size.
  ASSERT_EQ(DosOpen("NEW.DAT", &hf, &action, 100, FILE_NORMAL, replace, RW_DENYNONE, nullptr),
            (APIRET)NO_ERROR);
  DosClose(hf);
  EXPECT_EQ(file_bytes(host("NEW.DAT")), std::string(100, '\0'));
  // Replacing drops the ten old bytes before the size is applied, so the result is four zero bytes
  // and not "0123".
  ASSERT_EQ(DosOpen("OLD.DAT", &hf, &action, 4, FILE_NORMAL, replace, RW_DENYNONE, nullptr),
            (APIRET)NO_ERROR);
  DosClose(hf);
  EXPECT_EQ(file_bytes(host("OLD.DAT")), std::string(4, '\0'));
  put_file(host("KEEP.DAT"), "keep");
  // Opening without replacing ignores the size: the file keeps its 4 bytes and does not grow to
  // 100.
  ASSERT_EQ(
      DosOpen("KEEP.DAT", &hf, &action, 100, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS, RW_DENYNONE, nullptr),
      (APIRET)NO_ERROR);
  DosClose(hf);
  EXPECT_EQ(file_bytes(host("KEEP.DAT")), "keep");
}

TEST_F(FilesTest, ReadOnlyFiles) {
  HFILE hf;
  ULONG action;
  ULONG create = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS;
  ASSERT_EQ(DosOpen("RO.DAT", &hf, &action, 0, FILE_READONLY, create, RW_DENYNONE, nullptr),
            (APIRET)NO_ERROR);
  EXPECT_EQ(write_text(hf, "made"), 4u);  // the creating handle may still write
  DosClose(hf);
  struct stat st;
  ASSERT_EQ(stat(host("RO.DAT").c_str(), &st), 0);
  // The mask covers the write bits of owner, group and others; the attribute clears all three.
  EXPECT_EQ(st.st_mode & 0222, 0u);
  // Reading is the one access that remains. Replacing is refused too, and the contents check after
  // the loop shows that the refusal comes before any truncation.
  struct {
    ULONG flags, mode;
    APIRET rc;
  } cases[] = {
      {OPEN_ACTION_OPEN_IF_EXISTS, RO_DENYNONE, NO_ERROR},
      {OPEN_ACTION_OPEN_IF_EXISTS, RW_DENYNONE, ERROR_ACCESS_DENIED},
      {OPEN_ACTION_OPEN_IF_EXISTS, WO_DENYWRITE, ERROR_ACCESS_DENIED},
      {OPEN_ACTION_REPLACE_IF_EXISTS, RW_DENYNONE, ERROR_ACCESS_DENIED},
  };
  for (auto& c : cases) {
    APIRET rc;
    HFILE h = open_file("RO.DAT", c.flags, c.mode, &rc);
    EXPECT_EQ(rc, c.rc) << c.mode;
    if (rc == NO_ERROR) DosClose(h);
  }
  EXPECT_EQ(file_bytes(host("RO.DAT")), "made");
  // POSIX unlink goes by the directory's permission, so this refusal follows from the file's own
  // read-only state.
  EXPECT_EQ(DosDelete("RO.DAT"), (APIRET)ERROR_ACCESS_DENIED);
}

TEST_F(FilesTest, AccessModeIsEnforcedPerHandle) {
  put_file(host("A.DAT"), "abc");
  APIRET rc;
  HFILE ro = open_file("A.DAT", OPEN_ACTION_OPEN_IF_EXISTS, RO_DENYNONE, &rc);
  // Both handles are open at once, which works because each of them denies nothing to the other.
  HFILE wo = open_file("A.DAT", OPEN_ACTION_OPEN_IF_EXISTS, OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, &rc);
  char buf[4];
  ULONG n;
  EXPECT_EQ(DosWrite(ro, "x", 1, &n), (APIRET)ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosRead(wo, buf, 1, &n), (APIRET)ERROR_ACCESS_DENIED);
  // Changing the size counts as writing, so a read-only handle cannot cut the file either.
  EXPECT_EQ(DosSetFileSize(ro, 0), (APIRET)ERROR_ACCESS_DENIED);
  EXPECT_EQ(file_bytes(host("A.DAT")), "abc");
  DosClose(ro);
  DosClose(wo);
}

TEST_F(FilesTest, BadArgumentsGiveErrorsAndChangeNothing) {
  put_file(host("A.DAT"), "abc");
  HFILE hf;
  ULONG action, n;
  char buf[8];
  // The calls run while the table is filled, before any handle is open, so 999 matches nothing.
  // The last entry also passes a buffer length of 0 and still expects ERROR_INVALID_HANDLE: the
  // handle is checked before the size.
  struct {
    const char* what;
    APIRET got, expect;
  } cases[] = {
      {"open null handle", DosOpen("A.DAT", nullptr, &action, 0, 0, 1, RW_DENYNONE, nullptr),
       ERROR_INVALID_PARAMETER},
      {"open null action", DosOpen("A.DAT", &hf, nullptr, 0, 0, 1, RW_DENYNONE, nullptr),
       ERROR_INVALID_PARAMETER},
      {"open null name", DosOpen(nullptr, &hf, &action, 0, 0, 1, RW_DENYNONE, nullptr),
       ERROR_INVALID_PARAMETER},
      {"open bad access", DosOpen("A.DAT", &hf, &action, 0, 0, 1, 3 | OPEN_SHARE_DENYNONE, nullptr),
       ERROR_INVALID_PARAMETER},
      {"open no share mode", DosOpen("A.DAT", &hf, &action, 0, 0, 1, OPEN_ACCESS_READONLY, nullptr),
       ERROR_INVALID_PARAMETER},
      {"open directory", DosOpen(".", &hf, &action, 0, 0, 1, RO_DENYNONE, nullptr), ERROR_ACCESS_DENIED},
      {"read bad handle", DosRead(999, buf, 1, &n), ERROR_INVALID_HANDLE},
      {"write bad handle", DosWrite(999, "x", 1, &n), ERROR_INVALID_HANDLE},
      {"seek bad handle", DosSetFilePtr(999, 0, FILE_BEGIN, &n), ERROR_INVALID_HANDLE},
      {"size bad handle", DosSetFileSize(999, 0), ERROR_INVALID_HANDLE},
      {"flush bad handle", DosResetBuffer(999), ERROR_INVALID_HANDLE},
      {"close bad handle", DosClose(999), ERROR_INVALID_HANDLE},
      {"info bad handle", DosQueryFileInfo(999, FIL_STANDARD, buf, 0), ERROR_INVALID_HANDLE},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.expect) << c.what;
  APIRET rc;
  // From here on the handle is valid, so each error comes from the other arguments.
  hf = open_file("A.DAT", OPEN_ACTION_OPEN_IF_EXISTS, RW_DENYNONE, &rc);
  EXPECT_EQ(DosRead(hf, buf, 1, nullptr), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosRead(hf, nullptr, 1, &n), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosWrite(hf, nullptr, 1, &n), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetFilePtr(hf, 0, FILE_BEGIN, nullptr), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetFilePtr(hf, 0, 3, &n), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetFilePtr(hf, -1, FILE_BEGIN, &n), (APIRET)ERROR_NEGATIVE_SEEK);
  // The file has 3 bytes, so 4 back from its end would be position -1.
  EXPECT_EQ(DosSetFilePtr(hf, -4, FILE_END, &n), (APIRET)ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(DosClose(hf), (APIRET)NO_ERROR);
  EXPECT_EQ(DosClose(hf), (APIRET)ERROR_INVALID_HANDLE);  // closed handles are no handles
  EXPECT_EQ(file_bytes(host("A.DAT")), "abc");
}

TEST_F(FilesTest, RecordByRecordReadsSeeAllBytesAndEndCleanly) {
  std::string data;
  // The letters repeat every 23 bytes and a record has 191, which is 8 rounds and 7 letters.
  // Neighbouring records therefore begin with different letters, and a record repeated or skipped
  // would change the text.
  for (int i = 0; i < 200000; i++) data += (char)('a' + i % 23);
  put_file(host("BIG.DAT"), data);
  APIRET rc;
  HFILE hf = open_file("BIG.DAT", OPEN_ACTION_OPEN_IF_EXISTS, RO_DENYNONE, &rc);
  std::string back;
  // 200000 bytes make 1047 full records and a last one of 23 bytes. That short record must still
  // arrive before a count of 0 ends the loop.
  char rec[191];
  ULONG got;
  while (DosRead(hf, rec, sizeof rec, &got) == NO_ERROR && got > 0) back.append(rec, got);
  EXPECT_EQ(back, data);
  EXPECT_EQ(DosRead(hf, rec, sizeof rec, &got), (APIRET)NO_ERROR);  // at the end: 0 bytes, no error
  EXPECT_EQ(got, 0u);
  DosClose(hf);
}

TEST_F(FilesTest, ReadsAfterSeeksAndWritesSeeTheFileAsItIs) {
  std::string data;
  // This string is kept in step with the file: each write or size change below is made to both, so
  // the expected bytes can be cut straight out of it.
  for (int i = 0; i < 150000; i++) data += (char)('A' + i % 26);
  put_file(host("F.DAT"), data);
  APIRET rc;
  HFILE hf = open_file("F.DAT", OPEN_ACTION_OPEN_IF_EXISTS, RW_DENYNONE, &rc);
  ULONG at;
  EXPECT_EQ(read_n(hf, 10), data.substr(0, 10));  // fills the buffer
  EXPECT_EQ(DosSetFilePtr(hf, 5, FILE_BEGIN, &at), (APIRET)NO_ERROR);
  EXPECT_EQ(write_text(hf, "xyz"), 3u);  // inside the buffered part
  data.replace(5, 3, "xyz");
  // The write covered bytes 5 to 7 and left the position at 8. Reading and writing share that one
  // position, whatever has been buffered ahead.
  EXPECT_EQ(read_n(hf, 4), data.substr(8, 4));
  DosSetFilePtr(hf, 0, FILE_BEGIN, &at);
  EXPECT_EQ(read_n(hf, 12), data.substr(0, 12));
  DosSetFilePtr(hf, 100000, FILE_BEGIN, &at);  // beyond the buffer
  EXPECT_EQ(read_n(hf, 20), data.substr(100000, 20));
  // The last read ended at 100020, so 10 back is 100010. The position counts from what the caller
  // has read, not from how far the buffer was filled.
  DosSetFilePtr(hf, -10, FILE_CURRENT, &at);
  EXPECT_EQ(at, 100010u);
  EXPECT_EQ(read_n(hf, 5), data.substr(100010, 5));
  DosSetFilePtr(hf, 0, FILE_END, &at);
  EXPECT_EQ(at, 150000u);
  EXPECT_EQ(write_text(hf, "END"), 3u);  // appended behind the buffered end
  data += "END";
  // The file is now 150003 bytes long, so this goes to 149997; the read asks for 100 and gets
  // three old letters and "END".
  DosSetFilePtr(hf, -6, FILE_END, &at);
  EXPECT_EQ(read_n(hf, 100), data.substr(data.size() - 6));
  // The cut is made while the handle stands beyond the new end. After the seek to 100000 only 3
  // bytes are left, and the old bytes behind them must not come back from the buffer.
  EXPECT_EQ(DosSetFileSize(hf, 100003), (APIRET)NO_ERROR);  // shrinking drops buffered bytes
  data.resize(100003);
  DosSetFilePtr(hf, 100000, FILE_BEGIN, &at);
  EXPECT_EQ(read_n(hf, 100), data.substr(100000));
  std::string big(70000, '\0');
  DosSetFilePtr(hf, 1000, FILE_BEGIN, &at);
  // A single read has to deliver all 70000 bytes, even though the buffer cannot hold them at once.
  EXPECT_EQ(read_n(hf, 70000), data.substr(1000, 70000));  // larger than the buffer
  DosClose(hf);
  EXPECT_EQ(file_bytes(host("F.DAT")), data);
}

TEST_F(FilesTest, AReaderSeesWhatAnotherHandleWrote) {
  put_file(host("S.DAT"), "0123456789");
  APIRET rc;
  HFILE reader = open_file("S.DAT", OPEN_ACTION_OPEN_IF_EXISTS, RO_DENYNONE, &rc);
  HFILE writer = open_file("S.DAT", OPEN_ACTION_OPEN_IF_EXISTS, RW_DENYNONE, &rc);
  EXPECT_EQ(read_n(reader, 4), "0123");  // the whole file is in the reader's buffer now
  ULONG at;
  DosSetFilePtr(writer, 4, FILE_BEGIN, &at);
  EXPECT_EQ(write_text(writer, "ab"), 2u);
  // The reader is at 4 and had buffered "4567" there; it must see the other handle's "ab" in place
  // of "45".
  EXPECT_EQ(read_n(reader, 4), "ab67");
  // Cuts off "89". The reader then asks for 100 bytes and gets 8, without the two it had buffered
  // earlier.
  EXPECT_EQ(DosSetFileSize(writer, 8), (APIRET)NO_ERROR);
  DosSetFilePtr(reader, 0, FILE_BEGIN, &at);
  EXPECT_EQ(read_n(reader, 100), "0123ab67");
  DosClose(reader);
  DosClose(writer);
}

TEST_F(FilesTest, WritesAreInTheFileWhenWriteReturns) {
  APIRET rc;
  HFILE hf = open_file("W.DAT", OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS, WO_DENYWRITE, &rc);
  ASSERT_EQ(rc, NO_ERROR);
  EXPECT_EQ(write_text(hf, "hello"), 5u);
  // Checked before the flush and the close, so neither of them can be what brought the bytes to
  // the file.
  EXPECT_EQ(file_bytes(host("W.DAT")), "hello");
  EXPECT_EQ(DosResetBuffer(hf), (APIRET)NO_ERROR);
  ULONG n;
  // Writing nothing is no error, and the count is still set to 0.
  EXPECT_EQ(DosWrite(hf, "", 0, &n), (APIRET)NO_ERROR);
  EXPECT_EQ(n, 0u);
  DosClose(hf);
}

TEST_F(FilesTest, FullDiskCutsTheWriteAndFailsTheRest) {
  APIRET rc;
  HFILE hf = open_file("FULL.DAT", OPEN_ACTION_CREATE_IF_NEW, WO_DENYWRITE, &rc);
  ASSERT_EQ(rc, NO_ERROR);
  // Lets 7 more bytes through. The first write takes 4, the second gets "efg" in and fails with a
  // count of 3, and the third finds no room at all.
  TvxTestFailWrites(7, ERROR_DISK_FULL);
  ULONG n;
  EXPECT_EQ(DosWrite(hf, "abcd", 4, &n), (APIRET)NO_ERROR);
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(DosWrite(hf, "efghij", 6, &n), (APIRET)ERROR_DISK_FULL);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(DosWrite(hf, "k", 1, &n), (APIRET)ERROR_DISK_FULL);
  EXPECT_EQ(n, 0u);
  TvxTestResetFaults();
  // The position moved only by the bytes really written, so this one lands at offset 7, right
  // behind "abcdefg".
  EXPECT_EQ(DosWrite(hf, "!", 1, &n), (APIRET)NO_ERROR);
  DosClose(hf);
  EXPECT_EQ(file_bytes(host("FULL.DAT")), "abcdefg!");
}

TEST_F(FilesTest, CallsAreCountedAndAKillStopsTheProcessBeforeTheCall) {
  // Sets the count back to zero, so the two calls below are the whole count; calls made earlier
  // would otherwise be in it.
  TvxTestResetFaults();
  ULONG disk, map;
  DosQueryCurrentDisk(&disk, &map);
  DosError(FERR_DISABLEHARDERR);
  EXPECT_EQ(TvxTestCallCount(), 2u);
  // The kill ends the whole process, so it is tried in a child. A child that ran to its end would
  // return 0; the -1 shows that it was stopped.
  int status = in_child(
      [](void*) {
        TvxTestKillAtCall(2);
        APIRET rc;
        HFILE hf = open_file("KILL.DAT", OPEN_ACTION_CREATE_IF_NEW, WO_DENYWRITE, &rc);  // call 1
        ULONG n;
        DosWrite(hf, "x", 1, &n);  // call 2: killed before it writes
        return 0;
      },
      nullptr);
  EXPECT_EQ(status, -1);
  // The open was completed and the write never began, so the file is there and empty.
  EXPECT_TRUE(file_there(host("KILL.DAT")));
  EXPECT_EQ(file_bytes(host("KILL.DAT")), "");
}

TEST_F(FilesTest, ManyHandlesAndHandleReuse) {
  put_file(host("M.DAT"), "m");
  HFILE first = 0;
  // If closing did not free a handle, the next open would get a higher number and differ from the
  // first.
  for (int i = 0; i < 300; i++) {
    APIRET rc;
    HFILE hf = open_file("M.DAT", OPEN_ACTION_OPEN_IF_EXISTS, RO_DENYNONE, &rc);
    ASSERT_EQ(rc, NO_ERROR) << i;
    if (i == 0) first = hf;
    ASSERT_EQ(DosClose(hf), (APIRET)NO_ERROR);
    EXPECT_EQ(hf, first);  // the lowest free handle again
  }
  EXPECT_GE(first, 3u);  // 0, 1 and 2 are the standard handles
}

// Only regular files open. A FIFO would block the opener until a writer came, and a device such
// as /dev/zero would feed a reader without end: both, and a directory, are refused at once.
TEST_F(FilesTest, NonRegularFilesAreRefusedAtOnce) {
  ASSERT_EQ(mkfifo(host("FIFO.DAT").c_str(), 0666), 0);
  // Making a device node needs privileges, a link to one does not. The check therefore has to look
  // at what the link leads to.
  ASSERT_EQ(symlink("/dev/zero", host("ZERO.DAT").c_str()), 0);
  make_dir(host("DIR.DAT"));
  for (const char* name : {"FIFO.DAT", "ZERO.DAT", "DIR.DAT"}) {
    // Each access mode is tried because a FIFO can block either way: opening to read waits for a
    // writer, opening to write waits for a reader.
    for (ULONG mode : {RO_DENYNONE, WO_DENYWRITE, RW_DENYNONE}) {
      APIRET rc = NO_ERROR;
      HFILE hf = open_file(name, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, mode, &rc);
      EXPECT_EQ(rc, (APIRET)ERROR_ACCESS_DENIED) << name << " mode " << mode;
      if (hf) DosClose(hf);
    }
  }
}

// An open that replaces a file never writes through a symbolic link at its name: the link goes
// (not what it points to) and the file is made afresh. Other opens follow the link.
TEST_F(FilesTest, ReplacingOpensRemoveALinkAndMakeTheFileAfresh) {
  // A replace that may not create a file is refused on a link and leaves it in place; it neither
  // removes the link nor touches its target.
  struct Case {
    ULONG flags;
    APIRET rc;
    bool linkStays;  // the link is still there afterwards
  } const cases[] = {
      {OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, NO_ERROR, false},
      {OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, ERROR_ACCESS_DENIED, true},
      {OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, NO_ERROR, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    // Written anew for each case, since the last case changes it through the link.
    put_file(host("OUTSIDE.TXT"), "outside");
    ASSERT_EQ(symlink(host("OUTSIDE.TXT").c_str(), host("SCRATCH.DAT").c_str()), 0);
    // No case expects 99, so a code that was never set cannot pass for a result.
    APIRET rc = 99;
    HFILE hf = open_file("SCRATCH.DAT", c.flags, WO_DENYWRITE, &rc);
    EXPECT_EQ(rc, c.rc);
    if (hf) {
      EXPECT_EQ(write_text(hf, "mine"), 4u);
      DosClose(hf);
    }
    struct stat st;
    // lstat describes the link itself; stat would follow it and could never report one.
    ASSERT_EQ(lstat(host("SCRATCH.DAT").c_str(), &st), 0);
    EXPECT_EQ(S_ISLNK(st.st_mode), c.linkStays);
    // Opening without replacing does not truncate: "mine" covers the first 4 of the 7 bytes of
    // "outside" and leaves "ide", giving "mineide".
    bool through = c.rc == NO_ERROR && c.linkStays;
    EXPECT_EQ(file_bytes(host("OUTSIDE.TXT")), through ? "mine"
                                                         "ide"
                                                       : "outside");
    // symlink fails if the name is taken, so the link or the new file must go before the next
    // case.
    unlink(host("SCRATCH.DAT").c_str());
  }
  // A link that leads nowhere: its folder is missing, and nothing is made at either end.
  ASSERT_EQ(symlink(host("GONE/X.DAT").c_str(), host("DANGLING.DAT").c_str()), 0);
  APIRET rc = 99;
  HFILE hf =
      open_file("DANGLING.DAT", OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, WO_DENYWRITE, &rc);
  EXPECT_EQ(rc, (APIRET)ERROR_PATH_NOT_FOUND);
  if (hf) DosClose(hf);
}

// The current directory removed while the program runs: names relative to it resolve nowhere,
// never to the root of a drive, so nothing is written anywhere else.
TEST_F(FilesTest, ARemovedCurrentDirectoryMakesRelativeNamesFail) {
  make_dir(host("gone"));
  // The process now stands in a directory that is about to go. This holds for the whole process,
  // not just this test, so it has to be undone at the end.
  ASSERT_EQ(chdir(host("gone").c_str()), 0);
  ASSERT_EQ(rmdir(host("gone").c_str()), 0);
  // The name that starts at the root fails as well: it names no drive, and the current drive
  // cannot be told any more, as DosQueryCurrentDisk shows below.
  const char* names[] = {"TEVORA_GONE.DAT", ".\\TEVORA_GONE.DAT", "\\TEVORA_GONE.DAT"};
  for (const char* name : names) {
    APIRET rc = NO_ERROR;
    HFILE hf = open_file(name, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, WO_DENYWRITE, &rc);
    EXPECT_EQ(rc, (APIRET)ERROR_PATH_NOT_FOUND) << name;
    if (hf) DosClose(hf);
  }
  // Looks at the host's real root, where a name resolved against an empty directory would have
  // ended up.
  EXPECT_FALSE(file_there("/TEVORA_GONE.DAT"));
  ULONG disk = 0, map = 0;
  EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), (APIRET)ERROR_PATH_NOT_FOUND);
  ASSERT_EQ(chdir(dir().c_str()), 0);  // the fixture's own folder, for its clean-up
}

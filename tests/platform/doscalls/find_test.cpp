// File search: wildcards, attributes, handles, packing of several records, and errors.
#include "doscalls_test_support.h"

#include <cstddef>
#include <cstring>
#include <vector>

// Tests file searches over a small directory with names in mixed case, one hidden file and one
// subdirectory. A search starts with DosFindFirst, which turns HDIR_CREATE into a new handle, goes
// on with DosFindNext until ERROR_NO_MORE_FILES, and ends with DosFindClose. The count passed in
// is the number of records wanted and comes back as the number delivered, so callers set it again
// before each call.
class FindTest : public DosTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the files below are placed in the directory that it
    // prepares.
    DosTest::SetUp();
    for (const char* name :
         {"GOLFER.DAT", "course.dat", "Rounds.Da2", "ROUNDS.BAK", "README", "golf.exe", "a.b.c", ".hidden"})
      put_file(host("data/") + name, "x");
    make_dir(host("data/SUBDIR"));
  }
};

namespace {

// Every name a search finds, one record per call, in the order given; or "<rc N>" when the
// first call fails.
std::string find_all(const char* pattern, ULONG attr) {
  HDIR h = HDIR_CREATE;
  FILEFINDBUF3 buf;
  ULONG count = 1;
  APIRET rc = DosFindFirst(pattern, &h, attr, &buf, sizeof buf, &count, FIL_STANDARD);
  // A failed first call has made no handle, so there is nothing to close.
  if (rc != NO_ERROR) return "<rc " + std::to_string(rc) + ">";
  std::string names;
  while (rc == NO_ERROR && count == 1) {
    names += std::string(buf.achName, buf.cchName) + " ";
    count = 1;
    rc = DosFindNext(h, &buf, sizeof buf, &count);
  }
  // The loop also ends on other errors; this makes sure that the search simply ran out.
  EXPECT_EQ(rc, (APIRET)ERROR_NO_MORE_FILES);
  EXPECT_EQ(DosFindClose(h), (APIRET)NO_ERROR);
  return names;
}

}  // namespace

TEST_F(FindTest, WildcardsAndAttributes) {
  struct {
    const char* pattern;
    ULONG attr;
    const char* expect;
  } cases[] = {
      {"data\\*", FILE_NORMAL, "a.b.c course.dat golf.exe GOLFER.DAT README ROUNDS.BAK Rounds.Da2 "},
      {"data\\*.*", FILE_NORMAL, "a.b.c course.dat golf.exe GOLFER.DAT README ROUNDS.BAK Rounds.Da2 "},
      {"DATA\\*.DAT", FILE_NORMAL, "course.dat GOLFER.DAT "},
      {"data\\rounds.*", FILE_NORMAL, "ROUNDS.BAK Rounds.Da2 "},
      {"data\\?OLF*", FILE_NORMAL, "golf.exe GOLFER.DAT "},
      {"data\\GOLF????.DAT", FILE_NORMAL, "GOLFER.DAT "},
      {"data\\golf.???", FILE_NORMAL, "golf.exe "},
      {"data\\README.*", FILE_NORMAL, "README "},  // "NAME.*" finds a name without extension
      {"data\\*.b.*", FILE_NORMAL, "a.b.c "},
      {"data\\golfer.dat", FILE_NORMAL, "GOLFER.DAT "},
      {"data\\s*", FILE_NORMAL, "<rc 18>"},  // only a directory matches
      {"data\\s*", FILE_DIRECTORY, "SUBDIR "},
      {"data\\.h*", FILE_NORMAL, "<rc 18>"},
      {"data\\.h*", FILE_HIDDEN, ".hidden "},
      {"data\\*.zzz", FILE_NORMAL, "<rc 18>"},
      {"nodir\\*", FILE_NORMAL, "<rc 3>"},
      {"E:\\*", FILE_NORMAL, "<rc 15>"},
  };
  for (auto& c : cases) EXPECT_EQ(find_all(c.pattern, c.attr), c.expect) << c.pattern;
}

TEST_F(FindTest, SeveralRecordsPackedInOneBuffer) {
  // The records are read in place through a cast, so the buffer must be aligned like the records,
  // which start at multiples of 4.
  alignas(4) char buf[4096];
  HDIR h = HDIR_CREATE;
  ULONG count = 100;
  ASSERT_EQ(DosFindFirst("data\\*", &h, FILE_NORMAL, buf, sizeof buf, &count, FIL_STANDARD),
            (APIRET)NO_ERROR);
  // Eight files and a directory exist; the hidden file and the directory are left out.
  EXPECT_EQ(count, 7u);
  std::string names;
  size_t at = 0;
  for (ULONG i = 0; i < count; i++) {
    FILEFINDBUF3* e = reinterpret_cast<FILEFINDBUF3*>(buf + at);
    EXPECT_EQ(at % 4, 0u);
    EXPECT_EQ(e->achName[e->cchName], '\0');
    EXPECT_EQ(e->cbFile, 1u);
    names += std::string(e->achName, e->cchName) + " ";
    // The fixed part, the name and its terminating zero, rounded up to a multiple of 4: 41 bytes
    // take 44, while 40 stay 40.
    size_t size = (offsetof(FILEFINDBUF3, achName) + e->cchName + 1 + 3) / 4 * 4;
    // An offset of 0 marks the last record; adding it below leaves the position where it is.
    EXPECT_EQ(e->oNextEntryOffset, i + 1 < count ? size : 0u);
    at += e->oNextEntryOffset;
  }
  EXPECT_EQ(names, "a.b.c course.dat golf.exe GOLFER.DAT README ROUNDS.BAK Rounds.Da2 ");
  count = 100;
  EXPECT_EQ(DosFindNext(h, buf, sizeof buf, &count), (APIRET)ERROR_NO_MORE_FILES);
  EXPECT_EQ(count, 0u);
  DosFindClose(h);
}

TEST_F(FindTest, BufferLimitsHowManyRecordsCome) {
  alignas(4) char buf[80];  // room for two short records, not for three
  HDIR h = HDIR_CREATE;
  ULONG count = 100;
  // Not even one record fits into 20 bytes. The call fails, yet the handle is made and stays
  // usable, and the search has not moved on.
  ASSERT_EQ(DosFindFirst("data\\*.DAT", &h, FILE_NORMAL, buf, 20, &count, FIL_STANDARD),
            (APIRET)ERROR_BUFFER_OVERFLOW);
  count = 100;
  ASSERT_EQ(DosFindNext(h, buf, sizeof buf, &count), (APIRET)NO_ERROR);  // nothing was lost
  EXPECT_EQ(count, 2u);
  // The record that did not fit before is delivered first now.
  EXPECT_STREQ(reinterpret_cast<FILEFINDBUF3*>(buf)->achName, "course.dat");
  DosFindClose(h);
}

TEST_F(FindTest, Handles) {
  FILEFINDBUF3 buf;
  ULONG count = 1;
  // The system handle is a fixed value that comes back unchanged, where HDIR_CREATE would be
  // replaced by a new handle.
  HDIR sys = HDIR_SYSTEM;
  ASSERT_EQ(DosFindFirst("data\\*.DAT", &sys, FILE_NORMAL, &buf, sizeof buf, &count, FIL_STANDARD),
            (APIRET)NO_ERROR);
  EXPECT_EQ(sys, (HDIR)HDIR_SYSTEM);
  EXPECT_STREQ(buf.achName, "course.dat");
  HDIR h1 = HDIR_CREATE, h2 = HDIR_CREATE;
  count = 1;
  DosFindFirst("data\\*.exe", &h1, FILE_NORMAL, &buf, sizeof buf, &count, FIL_STANDARD);
  count = 1;
  DosFindFirst("data\\README", &h2, FILE_NORMAL, &buf, sizeof buf, &count, FIL_STANDARD);
  EXPECT_NE(h1, h2);
  EXPECT_NE(h1, (HDIR)HDIR_SYSTEM);
  count = 1;
  sys = HDIR_SYSTEM;  // the system handle again starts a new search
  ASSERT_EQ(DosFindFirst("data\\rounds.*", &sys, FILE_NORMAL, &buf, sizeof buf, &count, FIL_STANDARD),
            (APIRET)NO_ERROR);
  EXPECT_STREQ(buf.achName, "ROUNDS.BAK");
  count = 1;
  // Goes on with the rounds.* search. Had the older *.DAT search survived under this handle,
  // GOLFER.DAT would come instead.
  EXPECT_EQ(DosFindNext(HDIR_SYSTEM, &buf, sizeof buf, &count), (APIRET)NO_ERROR);
  EXPECT_STREQ(buf.achName, "Rounds.Da2");
  EXPECT_EQ(DosFindClose(h1), (APIRET)NO_ERROR);
  EXPECT_EQ(DosFindClose(h1), (APIRET)ERROR_INVALID_HANDLE);
  count = 1;
  // A closed handle is refused, and not treated as a search that has run out.
  EXPECT_EQ(DosFindNext(h1, &buf, sizeof buf, &count), (APIRET)ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosFindClose(h2), (APIRET)NO_ERROR);
  EXPECT_EQ(DosFindClose(HDIR_SYSTEM), (APIRET)NO_ERROR);
}

TEST_F(FindTest, BadArguments) {
  FILEFINDBUF3 buf;
  ULONG count = 1, zero = 0;
  HDIR h = HDIR_CREATE;
  // Neither of the two special values nor a handle that a search has made.
  HDIR unknown = 777;
  // The calls run in order as the table is filled and share h and count. Each must fail without
  // storing a handle, or the later entries would no longer start from HDIR_CREATE.
  struct {
    const char* what;
    APIRET got, expect;
  } cases[] = {
      {"level", DosFindFirst("data\\*", &h, 0, &buf, sizeof buf, &count, 2), ERROR_INVALID_LEVEL},
      {"null handle", DosFindFirst("data\\*", nullptr, 0, &buf, sizeof buf, &count, FIL_STANDARD),
       ERROR_INVALID_PARAMETER},
      {"null buffer", DosFindFirst("data\\*", &h, 0, nullptr, sizeof buf, &count, FIL_STANDARD),
       ERROR_INVALID_PARAMETER},
      {"null count", DosFindFirst("data\\*", &h, 0, &buf, sizeof buf, nullptr, FIL_STANDARD),
       ERROR_INVALID_PARAMETER},
      {"zero count", DosFindFirst("data\\*", &h, 0, &buf, sizeof buf, &zero, FIL_STANDARD),
       ERROR_INVALID_PARAMETER},
      {"unknown handle", DosFindFirst("data\\*", &unknown, 0, &buf, sizeof buf, &count, FIL_STANDARD),
       ERROR_INVALID_HANDLE},
      {"null pattern", DosFindFirst(nullptr, &h, 0, &buf, sizeof buf, &count, FIL_STANDARD),
       ERROR_INVALID_PARAMETER},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.expect) << c.what;
  EXPECT_EQ(h, (HDIR)HDIR_CREATE);  // no handle was made
}

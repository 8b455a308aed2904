// File information at FIL_STANDARD: dates and times, sizes, attributes, and setting dates.
#include "doscalls_test_support.h"

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

// Checks what the layer reports about a file and what it can change. Files are prepared with host
// calls, queried by name or by handle into a FILESTATUS3, and compared field by field; dates are
// also set through a handle and read back by name after it is closed. The date and time helpers
// build values in the packed form of the record, so expected and reported values can be compared
// directly.
class FileInfoTest : public DosTest {};

namespace {

FDATE make_date(int year, int month, int day) {
  FDATE d;
  // Years count from 1980: 2023 is stored as 43, and 2107 as 127, the most that seven bits hold.
  d.year = (USHORT)(year - 1980);
  d.month = (USHORT)month;
  d.day = (USHORT)day;
  return d;
}
FTIME make_time(int h, int m, int s) {
  FTIME t;
  t.hours = (USHORT)h;
  t.minutes = (USHORT)m;
  // The unit is two seconds and the division drops the odd one: 37 becomes 18, which stands for
  // 36.
  t.twosecs = (USHORT)(s / 2);
  return t;
}
bool same(FDATE a, FDATE b) { return a.year == b.year && a.month == b.month && a.day == b.day; }
bool same(FTIME a, FTIME b) { return a.hours == b.hours && a.minutes == b.minutes && a.twosecs == b.twosecs; }

HFILE open_rw(const char* name) {
  APIRET rc;
  // Write access is needed because DosSetFileInfo refuses a read-only handle. Denying write to
  // others still lets a read-only handle to the same file stay open beside this one.
  return open_file(name, OPEN_ACTION_OPEN_IF_EXISTS, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYWRITE, &rc);
}

}  // namespace

TEST_F(FileInfoTest, PathInfoOfFilesAndDirectories) {
  put_file(host("A.DAT"), std::string(1234, 'x'));
  put_file(host(".hidden"), "h");
  put_file(host("RO.DAT"), "r");
  chmod(host("RO.DAT").c_str(), 0444);
  make_dir(host("SUB"));
  // Names match whatever their case. A missing last part gives ERROR_FILE_NOT_FOUND, while a
  // missing directory before it gives ERROR_PATH_NOT_FOUND. A directory reports size 0.
  struct {
    const char* name;
    APIRET rc;
    ULONG size, attr;
  } cases[] = {
      {"a.dat", NO_ERROR, 1234, FILE_NORMAL},   {".HIDDEN", NO_ERROR, 1, FILE_HIDDEN},
      {"RO.DAT", NO_ERROR, 1, FILE_READONLY},   {"SUB", NO_ERROR, 0, FILE_DIRECTORY},
      {"NOPE.DAT", ERROR_FILE_NOT_FOUND, 0, 0}, {"NOPE\\X.DAT", ERROR_PATH_NOT_FOUND, 0, 0},
  };
  for (auto& c : cases) {
    FILESTATUS3 fs;
    memset(&fs, 0, sizeof fs);
    EXPECT_EQ(DosQueryPathInfo(c.name, FIL_STANDARD, &fs, sizeof fs), c.rc) << c.name;
    if (c.rc != NO_ERROR) continue;
    EXPECT_EQ(fs.cbFile, c.size) << c.name;
    EXPECT_EQ(fs.attrFile, c.attr) << c.name;
  }
}

TEST_F(FileInfoTest, DatesAreLocalTimeOfTheFile) {
  put_file(host("A.DAT"), "a");
  struct tm tm = {};
  // struct tm counts years from 1900 and months from 0, so month 6 is July.
  tm.tm_year = 2023 - 1900;
  tm.tm_mon = 6;
  tm.tm_mday = 14;
  tm.tm_hour = 9;
  tm.tm_min = 41;
  tm.tm_sec = 37;
  // A negative value lets mktime work out daylight saving, so 9:41:37 is local time in whatever
  // zone the test runs.
  tm.tm_isdst = -1;
  // The first entry is the access time, the second the modification time.
  struct timespec times[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, host("A.DAT").c_str(), times, 0), 0);
  FILESTATUS3 fs;
  ASSERT_EQ(DosQueryPathInfo("A.DAT", FIL_STANDARD, &fs, sizeof fs), (APIRET)NO_ERROR);
  EXPECT_TRUE(same(fs.fdateLastWrite, make_date(2023, 7, 14)));
  EXPECT_TRUE(same(fs.ftimeLastWrite, make_time(9, 41, 36)));  // two-second units
  EXPECT_TRUE(same(fs.fdateLastAccess, make_date(2023, 7, 14)));
}

TEST_F(FileInfoTest, SetDatesRoundTrip) {
  put_file(host("A.DAT"), "a");
  // The first day of the range, a year's end, a leap day and the last moment the format can hold.
  // The seconds are even, so nothing is lost to the two-second unit.
  struct {
    int y, mo, d, h, mi, s;
  } cases[] = {{1980, 1, 1, 0, 0, 0},
               {1999, 12, 31, 23, 59, 58},
               {2024, 2, 29, 12, 30, 10},
               {2107, 12, 31, 23, 59, 58}};
  for (auto& c : cases) {
    HFILE hf = open_rw("A.DAT");
    FILESTATUS3 fs;
    // Starting from the queried record means that only the four dates and times below differ from
    // what the file already has.
    ASSERT_EQ(DosQueryFileInfo(hf, FIL_STANDARD, &fs, sizeof fs), (APIRET)NO_ERROR);
    fs.fdateLastWrite = make_date(c.y, c.mo, c.d);
    fs.ftimeLastWrite = make_time(c.h, c.mi, c.s);
    fs.fdateLastAccess = make_date(c.y, c.mo, c.d);
    fs.ftimeLastAccess = make_time(c.h, c.mi, c.s);
    EXPECT_EQ(DosSetFileInfo(hf, FIL_STANDARD, &fs, sizeof fs), (APIRET)NO_ERROR);
    DosClose(hf);
    FILESTATUS3 back;
    ASSERT_EQ(DosQueryPathInfo("A.DAT", FIL_STANDARD, &back, sizeof back), (APIRET)NO_ERROR);
    EXPECT_TRUE(same(back.fdateLastWrite, fs.fdateLastWrite)) << c.y;
    EXPECT_TRUE(same(back.ftimeLastWrite, fs.ftimeLastWrite)) << c.y;
    EXPECT_TRUE(same(back.fdateLastAccess, fs.fdateLastAccess)) << c.y;
    EXPECT_EQ(back.cbFile, 1u);
  }
}

TEST_F(FileInfoTest, ZeroDateLeavesItAndReadOnlyAttributeIsSet) {
  put_file(host("A.DAT"), "a");
  HFILE hf = open_rw("A.DAT");
  FILESTATUS3 fs;
  // The last-access date stays zero, which asks DosSetFileInfo to leave that date alone.
  memset(&fs, 0, sizeof fs);
  fs.fdateLastWrite = make_date(2001, 5, 6);
  fs.ftimeLastWrite = make_time(7, 8, 10);
  fs.attrFile = FILE_READONLY;
  EXPECT_EQ(DosSetFileInfo(hf, FIL_STANDARD, &fs, sizeof fs), (APIRET)NO_ERROR);
  DosClose(hf);
  FILESTATUS3 back;
  DosQueryPathInfo("A.DAT", FIL_STANDARD, &back, sizeof back);
  EXPECT_TRUE(same(back.fdateLastWrite, make_date(2001, 5, 6)));
  EXPECT_FALSE(same(back.fdateLastAccess, make_date(2001, 5, 6)));  // left as it was
  EXPECT_EQ(back.attrFile, (ULONG)FILE_READONLY);
}

TEST_F(FileInfoTest, Errors) {
  put_file(host("A.DAT"), "a");
  FILESTATUS3 fs;
  memset(&fs, 0, sizeof fs);
  APIRET rc;
  HFILE ro = open_file("A.DAT", OPEN_ACTION_OPEN_IF_EXISTS, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, &rc);
  HFILE rw = open_rw("A.DAT");
  // Each bad record starts from the zeroed one and gets a single invalid part: month 13 here, hour
  // 24 below with a valid date beside it.
  FILESTATUS3 bad = fs;
  bad.fdateLastWrite = make_date(2001, 13, 1);
  FILESTATUS3 badTime = fs;
  badTime.fdateLastWrite = make_date(2001, 1, 1);
  badTime.ftimeLastWrite = make_time(24, 0, 0);
  // The calls run in order while this table is being filled, so both handles must be open before
  // it; the loop below only compares the results.
  struct {
    const char* what;
    APIRET got, expect;
  } cases[] = {
      {"path level", DosQueryPathInfo("A.DAT", 2, &fs, sizeof fs), ERROR_INVALID_LEVEL},
      {"path small", DosQueryPathInfo("A.DAT", FIL_STANDARD, &fs, sizeof fs - 1), ERROR_BUFFER_OVERFLOW},
      {"path null", DosQueryPathInfo("A.DAT", FIL_STANDARD, nullptr, sizeof fs), ERROR_INVALID_PARAMETER},
      {"file small", DosQueryFileInfo(ro, FIL_STANDARD, &fs, 4), ERROR_BUFFER_OVERFLOW},
      {"set read-only handle", DosSetFileInfo(ro, FIL_STANDARD, &fs, sizeof fs), ERROR_ACCESS_DENIED},
      {"set bad month", DosSetFileInfo(rw, FIL_STANDARD, &bad, sizeof bad), ERROR_INVALID_PARAMETER},
      {"set bad hour", DosSetFileInfo(rw, FIL_STANDARD, &badTime, sizeof badTime), ERROR_INVALID_PARAMETER},
      {"set small", DosSetFileInfo(rw, FIL_STANDARD, &fs, 3), ERROR_INVALID_PARAMETER},
      {"set bad handle", DosSetFileInfo(999, FIL_STANDARD, &fs, sizeof fs), ERROR_INVALID_HANDLE},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.expect) << c.what;
  DosClose(ro);
  DosClose(rw);
}

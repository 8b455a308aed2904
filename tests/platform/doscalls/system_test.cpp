// Date and time, free space, the boot drive and DosError.
#include "doscalls_test_support.h"

#include <cstdlib>
#include <ctime>
#include <sys/statvfs.h>

// Compares what the base services report about the machine with what the host's own calls say: the
// clock, the time zone and the space on a file system. Exact equality is not possible for time and
// space, so those results are held between bounds. The rest are fixed answers, such as the boot
// drive, and the error codes for bad drives, levels, sizes and pointers.
class SystemTest : public DosTest {};

TEST_F(SystemTest, DateAndTimeAreLocal) {
  DATETIME dt;
  // The bounds from the clock DosGetDateTime reads: time() reads a coarser one, which can still
  // give the second before when the precise clock has just passed into the next.
  auto now = [] {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec;
  };
  time_t before = now();
  ASSERT_EQ(DosGetDateTime(&dt), (APIRET)NO_ERROR);
  time_t after = now();
  struct tm tm = {};
  // struct tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  tm.tm_year = dt.year - 1900;
  tm.tm_mon = dt.month - 1;
  tm.tm_mday = dt.day;
  tm.tm_hour = dt.hours;
  tm.tm_min = dt.minutes;
  tm.tm_sec = dt.seconds;
  // A negative value lets mktime find out for itself whether summer time applies.
  tm.tm_isdst = -1;
  time_t t = mktime(&tm);
  EXPECT_GE(t, before - 1);
  EXPECT_LE(t, after);
  struct tm local;
  localtime_r(&t, &local);
  EXPECT_EQ(dt.weekday, local.tm_wday);
  // tm_gmtoff is in seconds east of UTC and the field in minutes west, hence the sign: 3600
  // becomes -60.
  EXPECT_EQ(dt.timezone, -local.tm_gmtoff / 60);
  EXPECT_LT(dt.hundredths, 100);
  EXPECT_EQ(DosGetDateTime(nullptr), (APIRET)ERROR_INVALID_PARAMETER);
}

TEST_F(SystemTest, TimezoneIsMinutesWestOfUtc) {
  SavedEnvironment env;
  // The number in a TZ value already counts hours west: EST5 gives 5 * 60 = 300 and CET-1 gives
  // -60.
  env.set("TZ", "EST5");
  tzset();
  DATETIME dt;
  DosGetDateTime(&dt);
  EXPECT_EQ(dt.timezone, 300);
  env.set("TZ", "CET-1");
  tzset();
  DosGetDateTime(&dt);
  EXPECT_EQ(dt.timezone, -60);
  // The old value must be back before the last tzset, or later tests would run in this zone.
  env.restore();
  tzset();
}

TEST_F(SystemTest, FreeSpaceMatchesTheFileSystem) {
  struct statvfs vfs;
  ASSERT_EQ(statvfs(host("drive_d").c_str(), &vfs), 0);
  // f_bavail counts blocks of f_frsize bytes. Widening before the product keeps large disks from
  // overflowing.
  unsigned long long real = (unsigned long long)vfs.f_bavail * vfs.f_frsize;
  unsigned long long total = (unsigned long long)vfs.f_blocks * vfs.f_frsize;
  for (ULONG drive : {4u, 0u}) {  // D:, and the current drive (Z:)
    FSALLOCATE fa;
    ASSERT_EQ(DosQueryFSInfo(drive, FSIL_ALLOC, &fa, sizeof fa), (APIRET)NO_ERROR);
    unsigned long long unit = (unsigned long long)fa.cSectorUnit * fa.cbSector;
    unsigned long long free = fa.cUnitAvail * unit;
    EXPECT_GT(unit, 0u);
    EXPECT_LE(fa.cUnitAvail, fa.cUnit);
    if (drive == 4) {
      // Space is rounded down to whole units: with units of 4096, 10000 bytes free are reported as
      // 2 units, 8192, and one more unit would exceed the real figure.
      EXPECT_LE(free, real);         // never more than there is
      EXPECT_GT(free + unit, real);  // and less only by part of one unit
      EXPECT_LE((unsigned long long)fa.cUnit * unit, total);
      EXPECT_GT((unsigned long long)fa.cUnit * unit + unit, total);
    }
  }
}

TEST_F(SystemTest, FreeSpaceErrors) {
  FSALLOCATE fa;
  EXPECT_EQ(DosQueryFSInfo(5, FSIL_ALLOC, &fa, sizeof fa), (APIRET)ERROR_INVALID_DRIVE);
  // Drive numbers end at 26 for Z:.
  EXPECT_EQ(DosQueryFSInfo(27, FSIL_ALLOC, &fa, sizeof fa), (APIRET)ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosQueryFSInfo(4, 2, &fa, sizeof fa), (APIRET)ERROR_INVALID_LEVEL);
  EXPECT_EQ(DosQueryFSInfo(4, FSIL_ALLOC, &fa, 10), (APIRET)ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(DosQueryFSInfo(4, FSIL_ALLOC, nullptr, sizeof fa), (APIRET)ERROR_INVALID_PARAMETER);
  // E: now has a mapping, but to a directory that does not exist: that is a drive not ready, where
  // no mapping at all was an invalid drive above.
  set_env("OS2_DRIVE_E", host("not-there"));
  EXPECT_EQ(DosQueryFSInfo(5, FSIL_ALLOC, &fa, sizeof fa), (APIRET)ERROR_NOT_READY);
}

TEST_F(SystemTest, BootDriveIsC) {
  ULONG boot = 0;
  EXPECT_EQ(DosQuerySysInfo(QSV_BOOT_DRIVE, QSV_BOOT_DRIVE, &boot, sizeof boot), (APIRET)NO_ERROR);
  EXPECT_EQ(boot, 3u);
  // A single value needs 4 bytes.
  EXPECT_EQ(DosQuerySysInfo(QSV_BOOT_DRIVE, QSV_BOOT_DRIVE, &boot, 2), (APIRET)ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(DosQuerySysInfo(QSV_BOOT_DRIVE, QSV_BOOT_DRIVE, nullptr, 4), (APIRET)ERROR_INVALID_PARAMETER);
  // The first index lies above the last, so the range is empty.
  EXPECT_EQ(DosQuerySysInfo(6, 5, &boot, sizeof boot), (APIRET)ERROR_INVALID_PARAMETER);
}

TEST_F(SystemTest, DosErrorAcceptsTheModes) {
  EXPECT_EQ(DosError(FERR_DISABLEHARDERR | FERR_DISABLEEXCEPTION), (APIRET)NO_ERROR);
  EXPECT_EQ(DosError(FERR_ENABLEHARDERR | FERR_ENABLEEXCEPTION), (APIRET)NO_ERROR);
  EXPECT_EQ(DosError(0x10), (APIRET)ERROR_INVALID_PARAMETER);
}

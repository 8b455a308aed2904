// Date and time: DosGetDateTime, and the conversion between host times and the packed local
// FDATE/FTIME of file information (years since 1980, seconds in two-second units).
#include "doscalls_internal.h"

namespace {
const int DATE_FIRST_YEAR = 1980;
const int DATE_LAST_YEAR = 1980 + 127;
}  // namespace

void dos_time_to_fdate(time_t t, FDATE* date, FTIME* time) {
  struct tm tm;
  if (!localtime_r(&t, &tm) || tm.tm_year + 1900 < DATE_FIRST_YEAR) {
    *date = FDATE{1, 1, 0};  // before 1980: the first day the format knows
    *time = FTIME{0, 0, 0};
    return;
  }
  if (tm.tm_year + 1900 > DATE_LAST_YEAR) {
    *date = FDATE{31, 12, 127};
    *time = FTIME{29, 59, 23};
    return;
  }
  date->day = (USHORT)tm.tm_mday;
  date->month = (USHORT)(tm.tm_mon + 1);
  date->year = (USHORT)(tm.tm_year + 1900 - DATE_FIRST_YEAR);
  time->twosecs = (USHORT)(tm.tm_sec / 2);
  time->minutes = (USHORT)tm.tm_min;
  time->hours = (USHORT)tm.tm_hour;
}

bool dos_fdate_to_time(FDATE date, FTIME time, time_t* t) {
  if (date.day < 1 || date.day > 31 || date.month < 1 || date.month > 12) return false;
  if (time.twosecs > 29 || time.minutes > 59 || time.hours > 23) return false;
  struct tm tm = {};
  tm.tm_mday = date.day;
  tm.tm_mon = date.month - 1;
  tm.tm_year = date.year + DATE_FIRST_YEAR - 1900;
  tm.tm_sec = time.twosecs * 2;
  tm.tm_min = time.minutes;
  tm.tm_hour = time.hours;
  tm.tm_isdst = -1;  // let the zone rules decide
  *t = mktime(&tm);
  return *t != (time_t)-1;
}

// The local date and time. timezone is the platform's: minutes west of UTC (positive where the
// clock is behind UTC); weekday 0 is Sunday.
APIRET DosGetDateTime(PDATETIME pdt) {
  dos_enter();
  if (!pdt) return ERROR_INVALID_PARAMETER;
  struct timespec now;
  struct tm tm;
  clock_gettime(CLOCK_REALTIME, &now);
  if (!localtime_r(&now.tv_sec, &tm)) return ERROR_GEN_FAILURE;
  pdt->hours = (UCHAR)tm.tm_hour;
  pdt->minutes = (UCHAR)tm.tm_min;
  pdt->seconds = (UCHAR)(tm.tm_sec > 59 ? 59 : tm.tm_sec);
  pdt->hundredths = (UCHAR)(now.tv_nsec / 10000000L);
  pdt->day = (UCHAR)tm.tm_mday;
  pdt->month = (UCHAR)(tm.tm_mon + 1);
  pdt->year = (USHORT)(tm.tm_year + 1900);
  pdt->timezone = (SHORT)(-tm.tm_gmtoff / 60);
  pdt->weekday = (UCHAR)tm.tm_wday;
  return NO_ERROR;
}

// The default date of a new round (see round_add.h).
#include <cstdio>
#include <cstring>

#include "golf/rounds/round_add.h"

VOID format_round_date(PSZ date, const DATETIME* dt) {
  CHAR part[12];
  std::snprintf(part, sizeof part, "%.4d", (int)dt->year);
  date[0] = part[2];  // the year's third and fourth digits
  date[1] = part[3];
  date[2] = '/';
  std::snprintf(part, sizeof part, "%.2d", (int)dt->month);
  std::memcpy(date + 3, part, 2);  // the month's two digits
  date[5] = '/';
  std::snprintf(part, sizeof part, "%.2d", (int)dt->day);
  std::memcpy(date + 6, part, 2);  // the day's two digits
  date[8] = '\0';
}

// The default date of a round: YY/MM/DD from the system date.
#include <gtest/gtest.h>

#include <cstring>

#include "golf/rounds/round_add.h"

namespace {

TEST(RoundDate, IsTheLastTwoYearDigitsThenMonthAndDay) {
  struct Case {
    USHORT year;
    UCHAR month, day;
    const char* want;
  } cases[] = {
      {2004, 3, 5, "04/03/05"},   {1995, 6, 18, "95/06/18"}, {2001, 1, 2, "01/01/02"},
      {1999, 12, 31, "99/12/31"}, {2000, 10, 1, "00/10/01"}, {2107, 7, 4, "07/07/04"},
  };
  for (const Case& c : cases) {
    DATETIME dt = {};
    dt.year = c.year;
    dt.month = c.month;
    dt.day = c.day;
    char date[16];
    std::memset(date, '#', sizeof date);
    format_round_date(date, &dt);
    EXPECT_STREQ(date, c.want);
    EXPECT_EQ(date[9], '#');  // eight characters and the terminator, nothing more
  }
}

}  // namespace

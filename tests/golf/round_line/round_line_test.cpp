// The round list line: one record gives one text, column by column, whatever the record holds —
// empty and non-digit holes, dates of any length, long names, fields without terminators.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "golf/data/number_text.h"

#include "golf/round_line/round_line.h"
#include "support/records.h"

namespace {

roundstype as_round(const std::string& bytes) {
  roundstype r;
  std::memcpy(&r, bytes.data(), sizeof r);
  return r;
}

std::string line_of(const roundstype& r, const char* golfer = nullptr) {
  char line[ROUND_LINE_SIZE];
  ULONG n = build_round_line(line, &r, golfer);
  EXPECT_EQ(n, std::strlen(line));
  return line;
}

// The name column: the text, then blanks up to 20.
std::string col(const std::string& text) {
  return text + std::string(text.size() < 20 ? 20 - text.size() : 0, ' ');
}

TEST(RoundLine, ColumnsByCase) {
  struct Case {
    const char* what;
    const char *golfer, *course, *date, *scores;
    std::string line;
  } const cases[] = {
      {"a whole card", "First Last", "Oak Ridge", "95/06/18", "543544635454365445",
       "95/06/18 - 5  4  3  5  4  4  6  3  5 - 39 - 4  5  4  3  6  5  4  4  5 - 40 =  79 - " +
           col("First Last") + " - " + col("Oak Ridge")},
      {"nine holes", "Ann", "Elm", "95/06/18", "543544635         ",
       "95/06/18 - 5  4  3  5  4  4  6  3  5 - 39 - 0  0  0  0  0  0  0  0  0 -  0 =  39 - " + col("Ann") +
           " - " + col("Elm")},
      {"six-character date in full", "Ann", "Elm", "95/1/2", "444444444444444444",
       "95/1/2 - 4  4  4  4  4  4  4  4  4 - 36 - 4  4  4  4  4  4  4  4  4 - 36 =  72 - " + col("Ann") +
           " - " + col("Elm")},
      {"three-character date right-aligned", "Ann", "Elm", "1/2", "444444444444444444",
       "  1/2 - 4  4  4  4  4  4  4  4  4 - 36 - 4  4  4  4  4  4  4  4  4 - 36 =  72 - " + col("Ann") +
           " - " + col("Elm")},
      {"letters count 0", "Ann", "Elm", "95/06/18", "x4444444444444444a",
       "95/06/18 - 0  4  4  4  4  4  4  4  4 - 32 - 4  4  4  4  4  4  4  4  0 - 32 =  64 - " + col("Ann") +
           " - " + col("Elm")},
      {"22-character name pushes the course", "Bartholomew Kensington", "Elm", "95/06/18",
       "444444444444444444",
       "95/06/18 - 4  4  4  4  4  4  4  4  4 - 36 - 4  4  4  4  4  4  4  4  4 - 36 =  72 - Bartholomew "
       "Kensington - " +
           col("Elm")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(line_of(as_round(round_record(c.golfer, c.course, c.date, c.scores, ""))), c.line);
  }
  EXPECT_EQ(
      line_of(as_round(round_record("First Last", "Oak Ridge", "95/06/18", "543544635454365445", ""))).size(),
      126u);
}

TEST(RoundLine, WideHolesAndSignsKeepTheirColumns) {
  roundstype r = as_round(round_record("Ann", "Elm", "95/06/18", "444444444444444444", ""));
  std::memcpy(round_score(&r, 0), "10", 3);   // hole 1 unfilled, so it widens the line
  std::memcpy(round_score(&r, 1), " 12", 3);  // leading blank skipped
  std::memcpy(round_score(&r, 2), "-3", 3);
  EXPECT_EQ(line_of(r),
            "95/06/18 - 10 12 -3  4  4  4  4  4  4 - 43 - 4  4  4  4  4  4  4  4  4 - 36 =  79 - " +
                col("Ann") + " - " + col("Elm"));
}

TEST(RoundLine, SumsAre16BitsAndWrap) {
  roundstype r = as_round(round_record("Ann", "Elm", "95/06/18", "                  ", ""));
  std::memcpy(round_score(&r, 0), "-1", 3);
  round_sums s;
  char line[ROUND_LINE_SIZE];
  build_round_line(line, &r, nullptr, &s);
  EXPECT_EQ(s.front_total, 65535);
  EXPECT_EQ(s.back_total, 0);
  EXPECT_EQ(s.roundtotal, 65535);
  EXPECT_NE(line_of(r).find(" - 65535 - "), std::string::npos);
}

TEST(RoundLine, FullFieldsWithoutTerminatorsNeverRunOnAndFitWhole) {
  roundstype r;
  std::memset(&r, 'n', sizeof r);  // every field full, no zero byte anywhere
  std::memset(r.coursename, 'c', sizeof r.coursename);
  std::memset(r.dateentered, 'd', sizeof r.dateentered);
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    std::memcpy(round_score(&r, hole), "-99", 3);  // wrapped sums: five digits
  std::string line = line_of(r);
  EXPECT_EQ(line.size(), 165u) << "the longest line there is";
  EXPECT_EQ(line.substr(0, 13), "dddddddddd - ");
  EXPECT_EQ(line.substr(line.size() - 68), std::string(35, 'n') + " - " + std::string(30, 'c'));
}

// The round lists build every line into one buffer: a short line after a long one leaves nothing
// of the long one behind it.
TEST(RoundLine, TheBufferIsZeroAfterTheLineWhateverItHeld) {
  roundstype lng;
  std::memset(&lng, 'n', sizeof lng);
  roundstype shrt = as_round(round_record("Ann", "Elm", "1/2", "4", ""));
  char line[ROUND_LINE_SIZE];
  std::memset(line, 'x', sizeof line);
  for (const roundstype* r : {&lng, &shrt}) {
    ULONG n = build_round_line(line, r, nullptr);
    EXPECT_EQ(std::string(line + n, sizeof line - n), std::string(sizeof line - n, '\0')) << n;
  }
}

TEST(RoundLine, GolferColumnCanComeFromTheSelection) {
  roundstype r = as_round(round_record("Ann", "Elm", "95/06/18", "444444444444444444", ""));
  std::string own = line_of(r), chosen = line_of(r, "Bea");
  EXPECT_EQ(chosen, own.substr(0, own.find("Ann")) + col("Bea") + " - " + col("Elm"));
}

TEST(RoundLine, AllZeroRecordGivesZerosAndBlanks) {
  roundstype r;
  std::memset(&r, 0, sizeof r);
  EXPECT_EQ(line_of(r), "      - 0  0  0  0  0  0  0  0  0 -  0 - 0  0  0  0  0  0  0  0  0 -  0 =   0 - " +
                            col("") + " - " + col(""));
}

// The line against the general formatter, over hole fields made of the bytes a number reader
// meets (digits, blanks, signs, terminators, letters) in every position: the line is written by
// hand and reads one-digit scores by a short cut, and both must agree with the format.
TEST(RoundLine, AgreesWithTheFormatOverRandomHoleFields) {
  std::mt19937 random(7);
  const char bytes[] = "0123456789 -+\0x";
  for (int n = 0; n < 20000; n++) {
    roundstype r = as_round(round_record("Ann", "Elm", "95/06/18", "", ""));
    int h[HOLE_COUNT];
    for (int hole = 0; hole < HOLE_COUNT; hole++) {
      CHAR* field = round_score(&r, hole);
      for (int i = 0; i < HOLE_FIELD_SIZE; i++) field[i] = bytes[random() % (sizeof bytes - 1)];
      char text[HOLE_FIELD_SIZE + 1] = {};
      std::memcpy(text, field, HOLE_FIELD_SIZE);
      h[hole] = (int)number_from_text(text);
    }
    USHORT front = 0, back = 0;
    for (int hole = 0; hole < 9; hole++)
      front = (USHORT)(front + h[hole]), back = (USHORT)(back + h[hole + 9]);
    char expected[ROUND_LINE_SIZE];
    std::snprintf(
        expected, sizeof expected,
        "%5s - %-d%3d%3d%3d%3d%3d%3d%3d%3d - %2d - %-d%3d%3d%3d%3d%3d%3d%3d%3d - %2d = %3d - %-20s - %-20s",
        "95/06/18", h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], front, h[9], h[10], h[11], h[12],
        h[13], h[14], h[15], h[16], h[17], back, (USHORT)(front + back), "Ann", "Elm");
    ASSERT_EQ(line_of(r), expected) << "case " << n;
  }
}

}  // namespace

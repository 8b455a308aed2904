// The round list line (see round_line.h).
#include "golf/rounds/line/round_line.h"

#include <cstdio>
#include <cstring>

#include "golf/data/number_text.h"

round_sums sum_round_scores(const roundstype* round) {
  round_sums sums = {0, 0, 0};
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    USHORT score = (USHORT)number_from_field(round_score(round, hole), HOLE_FIELD_SIZE);
    if (hole < HOLE_COUNT / 2)
      sums.front_total = (USHORT)(sums.front_total + score);
    else
      sums.back_total = (USHORT)(sums.back_total + score);
    sums.roundtotal = (USHORT)(sums.roundtotal + score);
  }
  return sums;
}

// The number of hole `hole` (0 to 17), as the line shows it.
static int hole_value(const roundstype* round, int hole) {
  return (int)number_from_field(round_score(round, hole), HOLE_FIELD_SIZE);
}

ULONG build_round_line(PSZ line, const roundstype* round, PCSZ golfer) {
  static_assert(ROUND_LINE_SIZE > 165, "the longest round list line must fit whole");
  std::memset(line, 0, ROUND_LINE_SIZE);
  round_sums sums = sum_round_scores(round);
  int dateLength = (int)field_length(round->dateentered, sizeof round->dateentered);
  int courseLength = (int)field_length(round->coursename, sizeof round->coursename);
  int golferLength =
      golfer ? (int)strnlen(golfer, sizeof round->name) : (int)field_length(round->name, sizeof round->name);
  if (golfer == NULL) golfer = round->name;
  int h[HOLE_COUNT];
  for (int hole = 0; hole < HOLE_COUNT; hole++) h[hole] = hole_value(round, hole);
  int n = std::snprintf(line, ROUND_LINE_SIZE,
                        "%5.*s - %-d%3d%3d%3d%3d%3d%3d%3d%3d - %2d - %-d%3d%3d%3d%3d%3d%3d%3d%3d - %2d = %3d "
                        "- %-20.*s - %-20.*s",
                        dateLength, round->dateentered, h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8],
                        (int)sums.front_total, h[9], h[10], h[11], h[12], h[13], h[14], h[15], h[16], h[17],
                        (int)sums.back_total, (int)sums.roundtotal, golferLength, golfer, courseLength,
                        round->coursename);
  return n < 0 ? 0 : (ULONG)n;
}

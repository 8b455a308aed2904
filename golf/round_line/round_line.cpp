// The round list line (see round_line.h).
#include "golf/round_line/round_line.h"

#include <cstring>

#include "golf/data/number_text.h"

// The line is written by hand rather than with snprintf: the round lists build one line per
// stored round, and a general formatter costs several times the rest of the work. The columns are
// exactly those of the format in round_line.h ("%5s", "%-d", "%3d", "%2d", "%-20s").
namespace {

// Twenty blanks, the widest filling of a column.
const CHAR kBlanks[] = "                    ";

inline PSZ put_text(PSZ at, const CHAR* text, size_t length) {
  std::memcpy(at, text, length);
  return at + length;
}

// " - " or " = ", in one store of four bytes: the fourth is overwritten by what follows (the
// line buffer has room for it after the longest line).
inline PSZ put_separator(PSZ at, CHAR middle) {
  const CHAR separator[4] = {' ', middle, ' ', ' '};
  std::memcpy(at, separator, 4);
  return at + 3;
}

inline PSZ put_blanks(PSZ at, int count) {
  if (count <= 0) return at;
  std::memcpy(at, kBlanks, (size_t)count);
  return at + count;
}

// The score of a hole.
inline LONG hole_score(const roundstype* round, int hole) {
  return number_from_field(round_score(round, hole), HOLE_FIELD_SIZE);
}

// A hole of a nine after its first, in three characters; one digit as "  d" in one store (the
// fourth byte is overwritten by what follows).
inline PSZ put_hole(PSZ at, LONG value) {
  if ((ULONG)value < 10) {
    const CHAR text[4] = {' ', ' ', (CHAR)('0' + value), ' '};
    std::memcpy(at, text, 4);
    return at + 3;
  }
  return write_number(at, value, 3);
}

// The nine holes from `first`, the first unfilled and the others in three characters; their sum
// (16 bits, wrapping) goes to *sum.
inline PSZ put_nine(PSZ at, const roundstype* round, int first, USHORT* sum) {
  LONG value = hole_score(round, first);
  USHORT total = (USHORT)value;
  at = write_number(at, value, 0);
  for (int hole = first + 1; hole < first + 9; hole++) {
    value = hole_score(round, hole);
    total = (USHORT)(total + value);
    at = put_hole(at, value);
  }
  *sum = total;
  return at;
}

}  // namespace

ULONG build_round_line(PSZ line, const roundstype* round, PCSZ golfer, round_sums* sums) {
  static_assert(ROUND_LINE_SIZE > 165 + 1,
                "the longest round list line must fit whole, with a store's spare byte");
  int dateLength = (int)field_length(round->dateentered, sizeof round->dateentered);
  int courseLength = (int)field_length(round->coursename, sizeof round->coursename);
  int golferLength =
      golfer ? (int)strnlen(golfer, sizeof round->name) : (int)field_length(round->name, sizeof round->name);
  if (golfer == NULL) golfer = round->name;
  USHORT front = 0, back = 0;
  PSZ at = put_blanks(line, 5 - dateLength);
  at = put_text(at, round->dateentered, (size_t)dateLength);
  at = put_separator(at, '-');
  at = put_nine(at, round, 0, &front);
  at = put_separator(at, '-');
  at = write_number(at, front, 2);
  at = put_separator(at, '-');
  at = put_nine(at, round, 9, &back);
  at = put_separator(at, '-');
  at = write_number(at, back, 2);
  at = put_separator(at, '=');
  USHORT total = (USHORT)(front + back);
  at = write_number(at, total, 3);
  at = put_separator(at, '-');
  at = put_text(at, golfer, (size_t)golferLength);
  at = put_blanks(at, 20 - golferLength);
  at = put_separator(at, '-');
  at = put_text(at, round->coursename, (size_t)courseLength);
  at = put_blanks(at, 20 - courseLength);
  if (sums != NULL) *sums = {front, back, total};
  // The rest of the buffer is zero. Only the bytes after the text are cleared: clearing the
  // whole buffer first would write most of it twice, once per stored round.
  ULONG length = (ULONG)(at - line);
  std::memset(at, 0, ROUND_LINE_SIZE - length);
  return length;
}

// The round list line (see round_line.h).
#include "golf/rounds/line/round_line.h"

#include <cstring>

#include "golf/data/number_text.h"

// The line is written by hand rather than with snprintf: the round lists build one line per
// stored round, and a general formatter costs several times the rest of the work. The columns are
// exactly those of the format in round_line.h ("%5s", "%-d", "%3d", "%2d", "%-20s").
namespace {

struct line_writer {
  PSZ at;
};

VOID put_text(line_writer* w, const CHAR* text, int length) {
  std::memcpy(w->at, text, (size_t)length);
  w->at += length;
}

VOID put_blanks(line_writer* w, int count) {
  for (; count > 0; count--) *w->at++ = ' ';
}

VOID put_number(line_writer* w, int value, int width) { w->at = write_number(w->at, value, width); }

// Nine holes: the first unfilled, the others in three characters.
VOID put_nine(line_writer* w, const int* holes) {
  put_number(w, holes[0], 0);
  for (int i = 1; i < 9; i++) put_number(w, holes[i], 3);
}

}  // namespace

ULONG build_round_line(PSZ line, const roundstype* round, PCSZ golfer, round_sums* sums) {
  static_assert(ROUND_LINE_SIZE > 165, "the longest round list line must fit whole");
  int h[HOLE_COUNT];
  USHORT front = 0, back = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    h[hole] = (int)number_from_field(round_score(round, hole), HOLE_FIELD_SIZE);
    if (hole < HOLE_COUNT / 2)
      front = (USHORT)(front + h[hole]);
    else
      back = (USHORT)(back + h[hole]);
  }
  int dateLength = (int)field_length(round->dateentered, sizeof round->dateentered);
  int courseLength = (int)field_length(round->coursename, sizeof round->coursename);
  int golferLength =
      golfer ? (int)strnlen(golfer, sizeof round->name) : (int)field_length(round->name, sizeof round->name);
  if (golfer == NULL) golfer = round->name;
  if (sums != NULL) *sums = {front, back, (USHORT)(front + back)};
  line_writer w = {line};
  put_blanks(&w, 5 - dateLength);
  put_text(&w, round->dateentered, dateLength);
  put_text(&w, " - ", 3);
  put_nine(&w, h);
  put_text(&w, " - ", 3);
  put_number(&w, front, 2);
  put_text(&w, " - ", 3);
  put_nine(&w, h + 9);
  put_text(&w, " - ", 3);
  put_number(&w, back, 2);
  put_text(&w, " = ", 3);
  put_number(&w, (USHORT)(front + back), 3);
  put_text(&w, " - ", 3);
  put_text(&w, golfer, golferLength);
  put_blanks(&w, 20 - golferLength);
  put_text(&w, " - ", 3);
  put_text(&w, round->coursename, courseLength);
  put_blanks(&w, 20 - courseLength);
  // The rest of the buffer is zero. Only the bytes after the text are cleared: clearing the
  // whole buffer first would write most of it twice, once per stored round.
  ULONG length = (ULONG)(w.at - line);
  std::memset(w.at, 0, ROUND_LINE_SIZE - length);
  return length;
}

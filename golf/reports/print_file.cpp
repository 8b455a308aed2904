// PRINT.DAT and its blocks (see print_file.h).
#include "golf/reports/print_file.h"

#include <cstring>

#include "doscalls_ext.h"

#include "golf/data/number_text.h"

namespace {

// Writing a block at a time would cost a system call per block; a buffer of them costs one per
// buffer, and the file is the same. Each system call has a cost of its own besides the bytes: a
// megabyte at a time writes a report of thousands of rounds in a few.
#define PRINT_BUFFER_SIZE 1048576

HFILE hfPrint;
APIRET print_rc;  // the first failed write
ULONG gathered;
CHAR buffer[PRINT_BUFFER_SIZE];

VOID flush_gathered(VOID) {
  if (print_rc == NO_ERROR && gathered > 0) {
    ULONG written = 0;
    print_rc = DosWrite(hfPrint, buffer, gathered, &written);
    if (print_rc == NO_ERROR && written != gathered) print_rc = ERROR_DISK_FULL;
  }
  gathered = 0;
}

// The next `size` bytes of the file, in the buffer: those gathered are written first when the
// buffer has too few bytes left. A block is formatted where it will be written from.
PSZ next_block(ULONG size) {
  if (gathered + size > sizeof buffer) flush_gathered();
  PSZ at = buffer + gathered;
  gathered += size;
  return at;
}

VOID write_block(const CHAR* block, ULONG size) { std::memcpy(next_block(size), block, size); }

}  // namespace

APIRET open_print_file(VOID) {
  ULONG action = 0;
  gathered = 0;
  print_rc = DosOpen(PRINT_FILE, &hfPrint, &action, 0, FILE_NORMAL,
                     OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                     OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, NULL);
  return print_rc;
}

// Appends the label and the text of a field (up to its first zero byte). The whole field is
// copied, a copy of known size being a few moves, and the bytes past its text are written over
// by what follows.
template <size_t N, size_t S>
static PSZ put_labelled(PSZ at, const char (&label)[N], const CHAR (&field)[S]) {
  std::memcpy(at, label, N - 1);
  at += N - 1;
  std::memcpy(at, field, S);
  return at + field_length(field, S);
}

VOID format_heading(CHAR block[HEADING_BLOCK_SIZE], const roundstype* round, const coursetype* course) {
  // At most 138 characters, and the last field's whole copy ends short of the block too.
  static_assert(5 * 11 + sizeof round->name + sizeof round->coursename + sizeof round->dateentered +
                    sizeof course->courselength + sizeof course->courserating <=
                HEADING_BLOCK_SIZE);
  PSZ at = put_labelled(block, "\r\nName  :  ", round->name);
  at = put_labelled(at, "\r\nCourse:  ", round->coursename);
  at = put_labelled(at, "\r\nDate  :  ", round->dateentered);
  at = put_labelled(at, "\r\nLength:  ", course->courselength);
  at = put_labelled(at, "\r\nRating:  ", course->courserating);
  std::memset(at, 0, HEADING_BLOCK_SIZE - (ULONG)(at - block));
}

// "\r\n", the label, the 18 values ("%2d" then "%3d" each), " = " and the 16-bit total, then `end`.
// Written by hand, not with snprintf: a report writes two of these lines for every round.
template <size_t L, size_t E>
static VOID format_holes(CHAR block[HOLES_BLOCK_SIZE], const char (&label)[L], const LONG values[HOLE_COUNT],
                         const char (&end)[E]) {
  std::memset(block, 0, HOLES_BLOCK_SIZE);
  USHORT total = 0;
  PSZ at = block;
  *at++ = '\r';
  *at++ = '\n';
  std::memcpy(at, label, L - 1);
  at += L - 1;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG value = values[hole];
    if ((ULONG)value < 10) {  // one digit, the usual value: in two or three columns
      if (hole != 0) *at++ = ' ';
      *at++ = ' ';
      *at++ = (CHAR)('0' + value);
    } else {
      at = write_number(at, value, hole == 0 ? 2 : 3);
    }
    total = (USHORT)(total + value);
  }
  std::memcpy(at, " = ", 3);
  at = write_number(at + 3, total, 3);
  std::memcpy(at, end, E - 1);
}

VOID format_par_line(CHAR block[HOLES_BLOCK_SIZE], const coursetype* course) {
  LONG pars[HOLE_COUNT];
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    pars[hole] = number_from_field(course_par(course, hole), PAR_FIELD_SIZE);
  format_holes(block, "Par   : ", pars, "");
}

VOID format_score_line(CHAR block[HOLES_BLOCK_SIZE], const roundstype* round) {
  LONG scores[HOLE_COUNT];
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    scores[hole] = number_from_field(round_score(round, hole), HOLE_FIELD_SIZE);
  format_holes(block, "Score : ", scores, "\r\n");
}

VOID write_round_blocks(const roundstype* round, const coursetype* course, const CHAR* par_line) {
  format_heading(next_block(HEADING_BLOCK_SIZE), round, course);
  if (par_line != NULL)
    std::memcpy(next_block(HOLES_BLOCK_SIZE), par_line, HOLES_BLOCK_SIZE);
  else
    format_par_line(next_block(HOLES_BLOCK_SIZE), course);
  format_score_line(next_block(HOLES_BLOCK_SIZE), round);
}

VOID write_page_break(VOID) {
  static const CHAR page_break[PAGE_BREAK_SIZE] = {'\f', '\0'};
  write_block(page_break, sizeof page_break);
}

APIRET finish_print_file(VOID) {
  flush_gathered();
  return print_rc;
}

VOID release_print_file(BOOL remove) {
  if (remove) TvxDeleteHeldFile(PRINT_FILE, hfPrint);
  DosClose(hfPrint);
}

APIRET close_print_file(VOID) {
  flush_gathered();
  APIRET close_rc = DosClose(hfPrint);
  return print_rc != NO_ERROR ? print_rc : close_rc;
}

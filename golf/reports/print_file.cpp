// PRINT.DAT and its blocks (see print_file.h).
#include "golf/reports/print_file.h"

#include <cstring>

#include "golf/data/number_text.h"

namespace {

// Writing a block at a time would cost a system call per block; a buffer of them costs one per
// buffer, and the file is the same.
#define PRINT_BUFFER_SIZE 65536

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

VOID write_block(const CHAR* block, ULONG size) {
  if (gathered + size > sizeof buffer) flush_gathered();
  std::memcpy(buffer + gathered, block, size);
  gathered += size;
}

}  // namespace

APIRET open_print_file(VOID) {
  ULONG action = 0;
  gathered = 0;
  print_rc = DosOpen(PRINT_FILE, &hfPrint, &action, 0, FILE_NORMAL,
                     OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                     OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, NULL);
  return print_rc;
}

// Appends the label and the text of a field of `size` bytes (up to its first zero byte).
static PSZ put_labelled(PSZ at, PCSZ label, const CHAR* field, ULONG size) {
  for (PCSZ c = label; *c; c++) *at++ = *c;
  ULONG length = field_length(field, size);
  std::memcpy(at, field, length);
  return at + length;
}

VOID format_heading(CHAR block[HEADING_BLOCK_SIZE], const roundstype* round, const coursetype* course) {
  // At most 138 characters: every field is short of its block.
  std::memset(block, 0, HEADING_BLOCK_SIZE);
  PSZ at = put_labelled(block, "\r\nName  :  ", round->name, sizeof round->name);
  at = put_labelled(at, "\r\nCourse:  ", round->coursename, sizeof round->coursename);
  at = put_labelled(at, "\r\nDate  :  ", round->dateentered, sizeof round->dateentered);
  at = put_labelled(at, "\r\nLength:  ", course->courselength, sizeof course->courselength);
  put_labelled(at, "\r\nRating:  ", course->courserating, sizeof course->courserating);
}

// "\r\n", the label, the 18 values ("%2d" then "%3d" each), " = " and the 16-bit total, then `end`.
// Written by hand, not with snprintf: a report writes two of these lines for every round.
static VOID format_holes(CHAR block[HOLES_BLOCK_SIZE], PCSZ label, const LONG values[HOLE_COUNT], PCSZ end) {
  std::memset(block, 0, HOLES_BLOCK_SIZE);
  USHORT total = 0;
  PSZ at = block;
  *at++ = '\r';
  *at++ = '\n';
  for (PCSZ c = label; *c; c++) *at++ = *c;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    at = write_number(at, values[hole], hole == 0 ? 2 : 3);
    total = (USHORT)(total + values[hole]);
  }
  *at++ = ' ';
  *at++ = '=';
  *at++ = ' ';
  at = write_number(at, total, 3);
  for (PCSZ c = end; *c; c++) *at++ = *c;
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

VOID write_round_blocks(const roundstype* round, const coursetype* course) {
  static CHAR heading[HEADING_BLOCK_SIZE], par[HOLES_BLOCK_SIZE], score[HOLES_BLOCK_SIZE];
  format_heading(heading, round, course);
  format_par_line(par, course);
  format_score_line(score, round);
  write_block(heading, sizeof heading);
  write_block(par, sizeof par);
  write_block(score, sizeof score);
}

VOID write_page_break(VOID) {
  static const CHAR page_break[PAGE_BREAK_SIZE] = {'\f', '\0'};
  write_block(page_break, sizeof page_break);
}

APIRET close_print_file(VOID) {
  flush_gathered();
  APIRET close_rc = DosClose(hfPrint);
  return print_rc != NO_ERROR ? print_rc : close_rc;
}

// PRINT.DAT and its blocks (see print_file.h).
#include "golf/reports/print_file.h"

#include <cstdio>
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

// The text of a field up to its first zero byte, as "%.*s" takes it.
#define FIELD_TEXT(f) (int)field_length(f, sizeof f), f

}  // namespace

APIRET open_print_file(VOID) {
  ULONG action = 0;
  gathered = 0;
  print_rc = DosOpen(PRINT_FILE, &hfPrint, &action, 0, FILE_NORMAL,
                     OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                     OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, NULL);
  return print_rc;
}

VOID format_heading(CHAR block[HEADING_BLOCK_SIZE], const roundstype* round, const coursetype* course) {
  std::memset(block, 0, HEADING_BLOCK_SIZE);
  std::snprintf(block, HEADING_BLOCK_SIZE,
                "\r\nName  :  %.*s\r\nCourse:  %.*s\r\nDate  :  %.*s\r\nLength:  %.*s\r\nRating:  %.*s",
                FIELD_TEXT(round->name), FIELD_TEXT(round->coursename), FIELD_TEXT(round->dateentered),
                FIELD_TEXT(course->courselength), FIELD_TEXT(course->courserating));
}

// "\r\n", the label, the 18 values ("%2d" then "%3d" each), " = " and the 16-bit total, then `end`.
static VOID format_holes(CHAR block[HOLES_BLOCK_SIZE], PCSZ label, const LONG values[HOLE_COUNT], PCSZ end) {
  std::memset(block, 0, HOLES_BLOCK_SIZE);
  USHORT total = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) total = (USHORT)(total + values[hole]);
  const LONG* v = values;
  std::snprintf(block, HOLES_BLOCK_SIZE,
                "\r\n%s%2d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d = %3d%s", label, (int)v[0],
                (int)v[1], (int)v[2], (int)v[3], (int)v[4], (int)v[5], (int)v[6], (int)v[7], (int)v[8],
                (int)v[9], (int)v[10], (int)v[11], (int)v[12], (int)v[13], (int)v[14], (int)v[15], (int)v[16],
                (int)v[17], (int)total, end);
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

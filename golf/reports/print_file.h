// PRINT.DAT, the print file of the reports: a byte stream of fixed-size blocks, each its text and
// then zero bytes to the block's size, gathered in memory and written a buffer at a time.
#pragma once

#include "os2.h"
#include "golf/data/records.h"

#define PRINT_FILE         "PRINT.DAT"
#define HEADING_BLOCK_SIZE 256  // "\r\nName  :  " ... "Rating:  " and the rating text
#define HOLES_BLOCK_SIZE   79   // the par line, or the score line
#define PAGE_BREAK_SIZE    2    // a form feed and a zero byte
#define ROUNDS_PER_PAGE    7    // eight lines each: 56 lines a page

// Opens PRINT.DAT for a report: created when missing, emptied when it exists (so nothing of an
// earlier or unrelated file is ever printed), write-only, denying others to write. Returns
// NO_ERROR or the error; nothing is open after a failure.
APIRET open_print_file(VOID);

// Writes the three blocks of one round: its heading (golfer, course and date of the round; length
// and rating of `course`), the par line of `course` and the score line of the round, each with its
// 16-bit total. An empty course (all zero) shows empty texts and zero pars. `par_line`, when not
// NULL, is the par line of `course` made already (format_par_line).
VOID write_round_blocks(const roundstype* round, const coursetype* course, const CHAR* par_line);

// Writes the page break.
VOID write_page_break(VOID);

// Writes what is gathered to PRINT.DAT, which stays open and held against writers: from the
// report's open until its print step has returned no other program can empty or fill it. Returns
// NO_ERROR when every byte reached the file, else the first error (a full disk, say).
APIRET finish_print_file(VOID);

// Ends the hold on PRINT.DAT: deleted first when `remove`, then closed.
VOID release_print_file(BOOL remove);

// finish_print_file, then release_print_file, the file kept: a report written for no print.
APIRET close_print_file(VOID);

// The blocks' texts, as write_round_blocks lays them out (each buffer zero-filled to its size).
VOID format_heading(CHAR block[HEADING_BLOCK_SIZE], const roundstype* round, const coursetype* course);
VOID format_par_line(CHAR block[HOLES_BLOCK_SIZE], const coursetype* course);
VOID format_score_line(CHAR block[HOLES_BLOCK_SIZE], const roundstype* round);

// The figures of a statistics block as the figures dialog (8350) shows them, row by row: its label
// and the figure's text, or its count or usga_qra, shown as a signed number. The one table of the
// figures for the dialog (golf/stats/dialogs/show_handicap.cpp, beside the template's value
// fields) and for a program without windows (tevora stats).
#pragma once

#include <cstddef>

#include "os2def.h"
#include "golf/stats/statistics.h"

#define FIGURE_ROW_COUNT 20

// What a row's field of the block is.
#define FIGURE_TEXT  0  // a figure's text, CHAR[FIGURE_TEXT_SIZE]
#define FIGURE_COUNT 1  // a count, LONG
#define FIGURE_SHORT 2  // usga_qra, SHORT

typedef struct _figure_row {
  PCSZ label;         // the dialog's label, trailing blanks included
  PCSZ key;           // the field's name in statisticstype
  ULONG kind;         // FIGURE_...
  std::size_t field;  // the field's offset in statisticstype
} figure_row;

// The rows in the dialog's order: the left column from the top, then the right column.
extern const figure_row figure_rows[FIGURE_ROW_COUNT];

// Writes what the dialog shows for `row` of block `s` into `value`: the figure's text, or the
// number as a signed decimal number.
VOID figure_row_value(const figure_row* row, const statisticstype* s, CHAR value[FIGURE_TEXT_SIZE]);

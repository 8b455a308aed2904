// The figures of the statistics block as the figures dialog (8350) shows them, row by row: its
// label and the figure's text, or its count or usga_qra, shown as a signed number. The dialog's rows are the
// template's (golf/resources/stats_resources.cpp); this table gives a program without windows
// the same rows, and the tests hold the two to the same texts.
#pragma once

#include "os2.h"
#include "golf/stats/statistics.h"

#define FIGURE_ROW_COUNT 20

typedef struct _figure_row {
  PCSZ label;                 // the dialog's label, trailing blanks included
  PCSZ key;                   // the figure's name in the statistics block
  const CHAR* text;           // the figure's text, or NULL for a number
  const LONG* count;          // a count, or NULL
  const SHORT* short_number;  // usga_qra, or NULL
} figure_row;

// The rows in the dialog's order: the left column from the top, then the right column.
extern const figure_row figure_rows[FIGURE_ROW_COUNT];

// Writes what the dialog shows for `row` into `value`: the figure's text, or the number as a
// signed decimal number.
VOID figure_row_value(const figure_row* row, CHAR value[FIGURE_TEXT_SIZE]);

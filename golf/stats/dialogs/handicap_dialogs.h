// The three statistics dialogs. Each only reads the score keeper's statistics block,
// handicap_statistics, that the command handler's run of the statistics has just filled
// (statistics.h); none of them writes a file.
#pragma once

#include "os2.h"
#include "golf/stats/statistics.h"

// The block the three dialogs show: the command handler's last run of the statistics, zeros
// before the first. One for the whole run of the score keeper.
extern statisticstype handicap_statistics;

// The figures (8350): the 20 value fields filled from the block (figure_rows.h) when the dialog
// opens; any command closes it.
MRESULT EXPENTRY ShowHandicapDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The analysis (510): at its first activation, one line per course of COURSE.DAT with the score
// the golfer should expect there, from his mean strokes on par-3, par-4 and par-5 holes; the list
// sorted ascending. Its button, Enter or Escape closes it.
MRESULT EXPENTRY ShowAnalyzeHandicapDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The progress graph (9000): the history of round totals drawn straight into the dialog window,
// again at each message that may have uncovered, moved or refreshed it. Its OK button closes it.
MRESULT EXPENTRY ShowHandicapGraphDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Draws the graph of the history into window hwnd, for the screen width xValue.
VOID draw_handicap_graph(HWND hwnd);

// The number shown for a course whose expected score is `expected`: rounded to the nearest
// stroke, halves up (expected + 0.5, truncated toward zero).
LONG expected_score_shown(float expected);

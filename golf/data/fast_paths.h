// The choice between the two paths of each speed trick: the course name keys (name_key.cpp) and
// the hole tally of the statistics (golf/stats/hole_tally.cpp), which read many bytes at once with
// the machine's vector unit, the plain rounds of tevora's export (tevora/plain_round_row.h),
// which checks and writes a full card's holes word by word in plain C++, and tevora's import,
// which cuts a plain line at its commas a word at a time (tevora/plain_csv_line.h) and reads a
// full card's cells as one stretch of the line (tevora/plain_round_cells.h).
// Each such trick keeps a portable path beside its fast one, the general code that takes any
// record, and both are built on every machine: the portable path is what a machine without the
// vector unit runs (an ARM desktop, say), and the tests run it on this one too, so that it is known
// to give the same results.
#pragma once

#include "os2def.h"

// TRUE (the default): the fast paths, where the machine has what they are written for; FALSE: the
// portable paths everywhere. Set it only while no look-up, count or export runs.
extern BOOL use_fast_paths;

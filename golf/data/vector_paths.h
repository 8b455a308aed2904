// The choice between the two paths of each speed trick that works on many bytes at once (the
// course name keys, name_key.cpp; the hole tally of the statistics, golf/stats/hole_tally.cpp;
// the plain rounds of tevora's export, tevora/plain_round_row.h).
// Each such trick keeps a portable path of plain C++ beside its vector path, and both are built
// on every machine: the portable path is what a machine without the vector unit runs (an ARM
// desktop, say), and the tests run it on this one too, so that it is known to give the same
// results.
#pragma once

#include "os2def.h"

// TRUE (the default): the vector paths, where the machine has the unit they are written for;
// FALSE: the portable paths everywhere. Set it only while no look-up or count runs.
extern BOOL use_vector_paths;

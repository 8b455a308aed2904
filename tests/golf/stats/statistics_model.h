// A straightforward model of the statistics, written from the description of the figures and not
// from the program: the files taken as byte strings, each round's course searched from the start
// of the course file, every figure kept as a double and rounded to a float at each store, every
// count and the running total kept whole, a round's own total and par cut to 16 bits at each store. Its answer has the form of
// block_figures(), so the two compare figure by figure.
#pragma once

#include <string>

#include "stats_fixture.h"

Figures model_figures(const std::string& rounds, const std::string& courses, const std::string& golfer,
                      const std::string& course);

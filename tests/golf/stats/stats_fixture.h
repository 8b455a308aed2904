// Test support of the statistics: the dialog fixture (an empty current directory, the layer
// started, the resources bound), a run of the statistics, the statistics block read back as named texts,
// and multi-character hole fields put into the records of the record builders.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/dialog_driver.h"

// Named figures: each figure of the statistics block as the text a person would read (the text
// versions as they are, counts as decimal numbers, floats exactly in hexadecimal, the rings and
// "history" as their entries joined by blanks).
typedef std::vector<std::pair<std::string, std::string>> Figures;

// Every figure of the score keeper's statistics block (handicap_statistics) as it stands.
Figures block_figures();
// How a figure reads in Figures: a float exactly, in hexadecimal; the entries of a ring or of the
// history joined by blanks.
std::string exact_text(float value);
std::string entries_text(const float* values, int count);

// The dialog fixture of the score keeper's tests.
class StatsTest : public GolfDialogTest {};

// Runs the statistics of `golfer` and `course` (NO_COURSE_TEXT for none) into the score
// keeper's block, as the command handler does before each statistics dialog.
void run_statistics_for(const char* golfer, const char* course);
// Each wanted figure equals the block's figure of that name.
void expect_figures(const Figures& want);

// Puts `text` (at most 3 characters, then zeros) into the score or putt field of hole `hole`
// (0 to 17) of a round record of the builders, or into the par field (at most 2) of a course.
void set_round_score(std::string& round, int hole, const char* text);
void set_round_putts(std::string& round, int hole, const char* text);
void set_course_par(std::string& course, int hole, const char* text);

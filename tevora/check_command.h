// tevora check: reads the three data files and reports, one line each, what is wrong with them:
// a file whose size is not a whole number of records, names without their terminator, number
// fields that hold something other than a number (an empty one is no damage: nine-hole cards
// and holes not played are stored so), rounds whose golfer or course is not in the roster, and
// golfer or course names that are there twice; and course details (course_details.h) of a course
// COURSE.DAT does not hold or given twice. Records are counted from 1.
#pragma once

#include <string>
#include <vector>

#include "tevora/record_kinds.h"

namespace tevora {

// The findings for GOLFER.DAT, COURSE.DAT and ROUNDS.DA2 of the current folder, in file order,
// each file read a block at a time. *short_files (when given) gets the kinds whose file ends in a
// short record. Throws Failure (exit code 2) for a file that cannot be read.
std::vector<std::string> check_data_files(std::vector<const Kind*>* short_files = nullptr);

// The command on the current folder: prints the findings on standard output (without `repair`,
// standard error says of each short last record that --repair completes it), and with `repair`
// completes a short last record with zero bytes through the crash-safe rewrite (the old file is
// kept as its backup). Nothing else is ever repaired and no record is removed. Returns 0 when
// nothing was found or everything found was repaired, 1 when something is left; throws Failure
// (exit code 2) for an unreadable file or a repair that failed.
int run_check(bool repair);

}  // namespace tevora

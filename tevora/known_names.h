// Whether a golfer or a course named on the command line is one of the folder's: a record of
// GOLFER.DAT or COURSE.DAT bears the name, exactly and case-sensitively, as the score keeper
// compares names. The commands that work on a golfer's or a course's rounds refuse a name that is
// none, rather than show figures of nothing.
#pragma once

#include <string>

#include "tevora/record_kinds.h"

namespace tevora {

// Throws Failure (exit code 1) `<what> "<name>": not in <file>` (and the nearest name of the file
// offered when one is near) unless a record of the data file of `kind` (golfers or courses) has
// the name `bytes`, the code page bytes of `name` (name_argument of figures_command.h). The file
// is read through DataFileScan (a missing file holds no name).
void require_known_name(const Kind& kind, const char* what, const std::string& name,
                        const std::string& bytes);

}  // namespace tevora

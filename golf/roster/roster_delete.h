// Deleting a golfer or a course with all their rounds: the rewrite of GOLFER.DAT or COURSE.DAT
// without the records named by the selection text `dummy`, then the rewrite of ROUNDS.DA2
// without their rounds and without the rounds whose golfer (or course) name is empty.
//
// Both rewrites happen or neither: when the round file cannot be rewritten, the golfer or course
// file is put back as it was, so a failed deletion changes no data file.
#pragma once

#include "os2.h"

// Rewrites GOLFER.DAT (backup GOLFER.BAK) keeping every golfer whose name is not `dummy`, then
// ROUNDS.DA2 (backup ROUNDS.BAK) keeping every round whose golfer name is neither empty nor
// `dummy`. Returns NO_ERROR when both are done. On failure returns the error, *failed_file the
// file that could not be rewritten, and *undone FALSE only when GOLFER.DAT had been rewritten
// already and could not be put back (then the golfer is gone but his rounds are still there).
APIRET delete_golfer_and_rounds(PCSZ* failed_file, BOOL* undone);

// The same for COURSE.DAT (backup COURSE.BAK), courses named `dummy` and the rounds on them.
APIRET delete_course_and_rounds(PCSZ* failed_file, BOOL* undone);

// The names of the score keeper's data files and of the files that keep them safe, all in the
// current directory: the three data files, the backups that a rewrite leaves (the file as it was
// before the last deletion), the scratch file of every rewrite, and the older round file with the
// two files of its conversion.
#pragma once

#define GOLFER_FILE "GOLFER.DAT"  // golfertype records
#define COURSE_FILE "COURSE.DAT"  // coursetype records
#define ROUNDS_FILE "ROUNDS.DA2"  // roundstype records

#define GOLFER_BACKUP "GOLFER.BAK"
#define COURSE_BACKUP "COURSE.BAK"
#define ROUNDS_BACKUP "ROUNDS.BAK"

#define REWRITE_SCRATCH_FILE "NEW.DAT"

#define OLD_ROUNDS_FILE      "ROUNDS.DAT"  // oldroundstype records, converted at start-up
#define CONVERT_SCRATCH_FILE "ROUNDS.CNV"
#define CONVERT_MARKER_FILE  "ROUNDS.CVD"

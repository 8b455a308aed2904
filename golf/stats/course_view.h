// The courses of COURSE.DAT as the statistics see them: the course index (golf/data/course_index.h)
// loaded once per run, and for each of its names the numbers of the first record of that name,
// read from their text fields once, not once per round.
//
// A round's course is the first record of COURSE.DAT whose name equals the round's course name,
// as a read of the file from its start would find it. A round whose course field is empty names
// no course: it matches none, not even a record of no name (an empty file reads as one all-zero
// record, which must not match a round that names no course). A course file that cannot be read
// to its end is taken as holding no courses. The statistics and tevora's handicap index see the
// courses through it.
#pragma once

#include "os2def.h"
#include "golf/data/course_index.h"
#include "golf/data/records.h"
#include "golf/stats/hole_tally.h"

// One course, its numbers read from its text fields.
typedef struct _course_entry {
  SHORT rating;     // courserating
  SHORT slope;      // courseslope
  SHORT par_total;  // the sum of the 18 pars
  course_pars pars;
} course_entry;

// Reads COURSE.DAT into the view, replacing what it held. A missing file, or one that cannot be
// opened or read to its end (or too large for the memory), leaves the view empty, as a file that
// holds no courses. Returns NO_ERROR, or the error that left the view empty (that of the read,
// or ERROR_NOT_ENOUGH_MEMORY), for a caller that must tell it.
APIRET stats_load_courses(VOID);

// The courses of `count` rounds' course fields at once (each `size` bytes, at most 30, with at
// least 32 bytes of its record from its start on, as a round's course field has): courses[i] for
// names[i], NULL when no course has that name. Reads no file and changes nothing, so it may run
// beside the thread that loaded the view. The entries stay valid until the next load.
VOID stats_find_courses(const CHAR* const names[], ULONG count, ULONG size, const course_entry* courses[]);

// As stats_find_courses, the courses' numbers in the view instead (numbers[i] < stats_course_count(),
// or COURSE_NOT_FOUND): for a reader that keeps figures of its own per course in a table.
VOID stats_find_course_numbers(const CHAR* const names[], ULONG count, ULONG size, ULONG numbers[]);

// The number of courses the view holds, and the course of a number below it.
ULONG stats_course_count(VOID);
const course_entry* stats_course(ULONG number);

// The courses of COURSE.DAT as the statistics look them up: read once per run into a table by
// name, so that each round's course is found without reading the file again.
//
// A round's course is the first record of COURSE.DAT whose name equals the round's course name,
// as a read of the file from its start would find it; the table gives exactly that record. When
// the file holds more names than the table has room for, a name the table does not hold is looked
// for by reading the file from its start, so the answer stays the same. A course with an empty
// name is no course: an empty file reads as one all-zero record, which must not match a round
// that names no course.
#pragma once

#include "os2.h"
#include "golf/data/name_key.h"
#include "golf/data/records.h"

// Room of the table: distinct course names held without reading the file again.
#define COURSE_TABLE_SIZE 4096

// The hole tally reads a round's 18 score fields (3 bytes apart) as two 16-byte vectors: the
// first folds the first 48 bytes into one, taking lanes 0, 3, ..., 15 from bytes 0 to 15 (holes
// 1 to 6), lanes 2, 5, ..., 14 from bytes 16 to 31 (holes 7 to 11) and lanes 1, 4, ..., 13 from
// bytes 32 to 47 (holes 12 to 16); the second is bytes 48 to 63 as they stand, holes 17 and 18 at
// lanes 0 and 3. par_lane_hole gives the hole (counted from 0) at each of the 32 lanes, or -1.
#define PAR_LANES_SIZE 32
constexpr int par_lane_hole(int lane) {
  return lane < 16        ? (lane % 3 == 0   ? lane / 3
                             : lane % 3 == 2 ? 6 + lane / 3
                                             : 11 + lane / 3)
         : lane == 16     ? 16
         : lane == 16 + 3 ? 17
                          : -1;
}

// One course, its numbers read from its text fields.
typedef struct _course_entry {
  name_key name;
  SHORT rating;           // courserating
  SHORT par_total;        // the sum of the 18 pars
  SHORT par[HOLE_COUNT];  // hole by hole
  // The pars of 3, 4 and 5 in the lanes par_lane_hole gives, zero at every other lane and for any
  // other par. The hole tally compares a round's scores with them sixteen holes at a time.
  UCHAR par_lanes[PAR_LANES_SIZE];
} course_entry;

// Reads COURSE.DAT into the table, replacing what it held. A missing file, or one that cannot be
// opened or read to its end, leaves the table empty, as a file that holds no courses.
VOID stats_load_course_table(VOID);

// The first course named by the `size`-byte name field `name` (of at most 30 bytes, and with at
// least 32 bytes of its record from its start on, as a round's course field has), or NULL when
// COURSE.DAT (as the last stats_load_course_table found it) holds no course of that name. The
// entry stays valid until the next call.
const course_entry* stats_find_course(const CHAR* name, ULONG size);

// As stats_find_course, from the table alone: reads no file and changes nothing, so it may run
// beside the thread that loaded the table. NULL with *ask_file TRUE when the table is full and
// only stats_find_course can tell.
const course_entry* stats_find_course_in_table(const CHAR* name, ULONG size, BOOL* ask_file);

// As stats_find_course_in_table for `count` names at once (each a `size`-byte field as there):
// courses[i] and ask_file[i] for names[i]. The memory of one look-up is fetched while the others
// are worked out.
VOID stats_find_courses_in_table(const CHAR* const names[], ULONG count, ULONG size,
                                 const course_entry* courses[], BOOL ask_file[]);

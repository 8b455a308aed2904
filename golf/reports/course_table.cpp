// The courses of COURSE.DAT as a report looks them up (see course_table.h).
//
// An open-addressing hash of the course names over a static table (the score keeper keeps its
// buffers off the heap). When the file names more courses than the table holds, every look-up
// reads the file again, as the reports always did: slower, but the same answer.
#include "golf/reports/course_table.h"

#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/data/file_presence.h"
#include "golf/data/name_key.h"
#include "golf/reports/print_file.h"
#include "golf/roster/roster_lists.h"

namespace {

#define COURSE_SLOTS (2 * COURSE_TABLE_CAPACITY)  // a power of two, at most half full

coursetype courses[COURSE_TABLE_CAPACITY];
name_key keys[COURSE_TABLE_CAPACITY];                     // of the names of courses
CHAR par_lines[COURSE_TABLE_CAPACITY][HOLES_BLOCK_SIZE];  // made when a report first needs one
BOOL par_line_made[COURSE_TABLE_CAPACITY];
CHAR scanned_par_line[HOLES_BLOCK_SIZE];  // of `scanned`
ULONG course_count;
SHORT slots[COURSE_SLOTS];  // index into courses + 1; 0 is a free slot
BOOL overflowed;            // more names than the table holds: read the file per look-up
coursetype scanned;         // the last match of a look-up by reading the file
BOOL scan_found;

// The slot that holds the course of that key, or the free slot where it would go.
ULONG slot_of(const name_key* key) {
  for (ULONG slot = name_key_hash(key) & (COURSE_SLOTS - 1);; slot = (slot + 1) & (COURSE_SLOTS - 1))
    if (slots[slot] == 0 || name_keys_equal(&keys[slots[slot] - 1], key)) return slot;
}

// Read-all step: a course replaces an earlier one of the same name (the last match wins).
void take_course(void* record, void*) {
  const coursetype* course = (const coursetype*)record;
  name_key key;
  if (!name_key_of(course->coursename, sizeof course->coursename, &key)) return;  // no round names it
  ULONG slot = slot_of(&key);
  if (slots[slot] != 0) {
    courses[slots[slot] - 1] = *course;
  } else if (course_count < COURSE_TABLE_CAPACITY) {
    courses[course_count] = *course;
    keys[course_count] = key;
    slots[slot] = (SHORT)++course_count;
  } else {
    overflowed = TRUE;
  }
}

// Read-all step of a look-up by reading the file: the context is the round's course name text.
void match_course(void* record, void* name) {
  const coursetype* course = (const coursetype*)record;
  if (!field_equals_text(course->coursename, sizeof course->coursename, (PCSZ)name)) return;
  scanned = *course;
  scan_found = TRUE;
}

const coursetype* scan_course_file(const CHAR* coursename, ULONG size) {
  CHAR name[sizeof scanned.coursename + 1] = {0};
  ULONG length = field_length(coursename, size);
  std::memcpy(name, coursename, length < sizeof scanned.coursename ? length : sizeof scanned.coursename);
  scan_found = FALSE;
  if (data_file_has_records(COURSE_FILE))
    read_all_records(COURSE_FILE, &courseinfo, sizeof courseinfo, match_course, name);
  std::memset(&courseinfo, 0, sizeof courseinfo);
  return scan_found ? &scanned : NULL;
}

}  // namespace

VOID report_load_course_table(VOID) {
  course_count = 0;
  overflowed = FALSE;
  std::memset(slots, 0, sizeof slots);
  std::memset(par_line_made, 0, sizeof par_line_made);
  if (data_file_has_records(COURSE_FILE))
    read_all_records(COURSE_FILE, &courseinfo, sizeof courseinfo, take_course, NULL);
  std::memset(&courseinfo, 0, sizeof courseinfo);
}

const coursetype* report_find_course(const CHAR* coursename, ULONG size) {
  if (overflowed) return scan_course_file(coursename, size);
  name_key key;
  if (!name_key_of(coursename, size, &key)) return NULL;
  ULONG slot = slot_of(&key);
  return slots[slot] != 0 ? &courses[slots[slot] - 1] : NULL;
}

const CHAR* report_course_par_line(const coursetype* course) {
  if (course < courses || course >= courses + course_count) {  // a course read from the file
    format_par_line(scanned_par_line, course);
    return scanned_par_line;
  }
  ULONG index = (ULONG)(course - courses);
  if (!par_line_made[index]) {
    format_par_line(par_lines[index], course);
    par_line_made[index] = TRUE;
  }
  return par_lines[index];
}

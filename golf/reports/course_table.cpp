// The courses of COURSE.DAT as a report looks them up (see course_table.h).
//
// An open-addressing hash of the course names over a static table (the score keeper keeps its
// buffers off the heap). When the file names more courses than the table holds, every look-up
// reads the file again, as the reports always did: slower, but the same answer.
#include "golf/reports/course_table.h"

#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/data/file_presence.h"
#include "golf/roster/roster_lists.h"

namespace {

#define COURSE_SLOTS (2 * COURSE_TABLE_CAPACITY)  // a power of two, at most half full

coursetype courses[COURSE_TABLE_CAPACITY];
ULONG course_count;
SHORT slots[COURSE_SLOTS];  // index into courses + 1; 0 is a free slot
BOOL overflowed;            // more names than the table holds: read the file per look-up
coursetype scanned;         // the last match of a look-up by reading the file
BOOL scan_found;

ULONG name_hash(const CHAR* name, ULONG length) {
  ULONG hash = 2166136261u;  // FNV-1a
  for (ULONG i = 0; i < length; i++) hash = (hash ^ (BYTE)name[i]) * 16777619u;
  return hash;
}

// The slot that holds `name` (length bytes), or the free slot where it would go.
ULONG slot_of(const CHAR* name, ULONG length) {
  ULONG slot = name_hash(name, length) & (COURSE_SLOTS - 1);
  for (;;) {
    if (slots[slot] == 0) return slot;
    const coursetype* c = &courses[slots[slot] - 1];
    if (field_length(c->coursename, sizeof c->coursename) == length &&
        std::memcmp(c->coursename, name, length) == 0)
      return slot;
    slot = (slot + 1) & (COURSE_SLOTS - 1);
  }
}

// Read-all step: a course replaces an earlier one of the same name (the last match wins).
void take_course(void* record, void*) {
  const coursetype* course = (const coursetype*)record;
  ULONG length = field_length(course->coursename, sizeof course->coursename);
  ULONG slot = slot_of(course->coursename, length);
  if (slots[slot] != 0) {
    courses[slots[slot] - 1] = *course;
  } else if (course_count < COURSE_TABLE_CAPACITY) {
    courses[course_count] = *course;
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
  if (data_file_has_records(COURSE_FILE))
    read_all_records(COURSE_FILE, &courseinfo, sizeof courseinfo, take_course, NULL);
  std::memset(&courseinfo, 0, sizeof courseinfo);
}

const coursetype* report_find_course(const CHAR* coursename, ULONG size) {
  if (overflowed) return scan_course_file(coursename, size);
  ULONG slot = slot_of(coursename, field_length(coursename, size));
  return slots[slot] != 0 ? &courses[slots[slot] - 1] : NULL;
}

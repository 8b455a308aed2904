// The courses as the statistics see them (see course_view.h).
#include "golf/stats/course_view.h"

#include <cstdlib>

#include "doscalls.h"
#include "golf/data/course_index.h"
#include "golf/data/number_text.h"

namespace {

course_entry* courses;  // by course index entry
ULONG course_room;
BOOL none;  // the view holds no courses

// The entries of the index's names, from the first record of each; FALSE when memory is lacking.
BOOL fill_courses(VOID) {
  ULONG count = course_index_entries();
  if (count > course_room) {
    course_entry* grown = (course_entry*)std::realloc(courses, (size_t)count * sizeof *courses);
    if (grown == nullptr) return FALSE;
    courses = grown;
    course_room = count;
  }
  for (ULONG e = 0; e < count; e++) {
    const coursetype* c = course_index_first(e);
    course_entry* entry = &courses[e];
    entry->rating = (SHORT)number_from_field(c->courserating, sizeof c->courserating);
    entry->slope = (SHORT)number_from_field(c->courseslope, sizeof c->courseslope);
    read_course_pars(c, &entry->pars);
    entry->par_total = 0;
    for (int hole = 0; hole < HOLE_COUNT; hole++)
      entry->par_total = (SHORT)(entry->par_total + entry->pars.par[hole]);
  }
  return TRUE;
}

}  // namespace

APIRET stats_load_courses(VOID) {
  // A file that fails part-way is taken as holding no courses, as one that cannot be opened.
  APIRET rc = course_index_load();
  if (rc == NO_ERROR && !fill_courses()) rc = ERROR_NOT_ENOUGH_MEMORY;
  none = rc != NO_ERROR;
  return rc;
}

VOID stats_find_course_numbers(const CHAR* const names[], ULONG count, ULONG size, ULONG numbers[]) {
  const ULONG kGroup = 64;
  for (ULONG first = 0; first < count; first += kGroup) {
    ULONG n = count - first < kGroup ? count - first : kGroup;
    course_index_find_group(names + first, n, size, numbers + first);
    for (ULONG i = 0; i < n; i++)
      if (none || names[first + i][0] == 0) numbers[first + i] = COURSE_NOT_FOUND;
  }
}

VOID stats_find_courses(const CHAR* const names[], ULONG count, ULONG size, const course_entry* found[]) {
  const ULONG kGroup = 64;
  ULONG numbers[kGroup];
  for (ULONG first = 0; first < count; first += kGroup) {
    ULONG n = count - first < kGroup ? count - first : kGroup;
    stats_find_course_numbers(names + first, n, size, numbers);
    for (ULONG i = 0; i < n; i++)
      found[first + i] = numbers[i] == COURSE_NOT_FOUND ? nullptr : &courses[numbers[i]];
  }
}

ULONG stats_course_count(VOID) { return none ? 0 : course_index_entries(); }

const course_entry* stats_course(ULONG number) { return &courses[number]; }

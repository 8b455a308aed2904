// The copy steps of the rewrite procedure (see field_copy.h).
#include "golf/data/field_copy.h"

#include <cstring>

#include "golf/data/number_text.h"
#include "golf/data/records.h"

// Clears whatever stands behind a field's terminator while golfers and courses are copied, and
// copies rounds whole. An 8-byte field with "72", a zero byte and five stray bytes has length 2: 3
// bytes are copied and 5 zeroed. A full field has no terminator, so all 8 are copied and none
// zeroed.
void copy_field(CHAR* target, const CHAR* source, ULONG size) {
  ULONG length = field_length(source, size);
  ULONG copied = length < size ? length + 1 : size;  // the terminator goes with the text
  std::memcpy(target, source, copied);
  std::memset(target + copied, 0, size - copied);
}

#define COPY_FIELD(to, from, field) copy_field((to)->field, (from)->field, sizeof((to)->field))

void copy_golfer_fields(void* target, const void* source) {
  golfertype* to = (golfertype*)target;
  const golfertype* from = (const golfertype*)source;
  COPY_FIELD(to, from, name);
}

void copy_course_fields(void* target, const void* source) {
  coursetype* to = (coursetype*)target;
  const coursetype* from = (const coursetype*)source;
  COPY_FIELD(to, from, coursename);
  COPY_FIELD(to, from, courserating);
  COPY_FIELD(to, from, courseslope);
  COPY_FIELD(to, from, courselength);
  // A field of coursetype that is neither named above nor reached by this loop would keep the
  // target's old bytes.
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    copy_field(course_par(to, hole), course_par(from, hole), PAR_FIELD_SIZE);
}

void copy_round_record(void* target, const void* source) { std::memcpy(target, source, sizeof(roundstype)); }

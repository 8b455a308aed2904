// The columns of golfers, courses and rounds (see record_columns.h).
#include "golf/data/record_columns.h"

#include <cstddef>
#include <cstdio>

#include "golf/data/records.h"

namespace {

// The columns of a round, the kind with the most.
const ULONG kMostColumns = 3 + 2 * (HOLE_COUNT + 1);

typedef struct _column_table {
  record_column column[kMostColumns];
  record_columns columns;
} column_table;

// One field of a record kind, or its 18 hole fields (the columns <name>_1 ... <name>_18).
typedef struct _column_spec {
  const char* name;
  ULONG offset, size;  // of the field, or of each hole field (its offset then unused)
  BOOL number;
  ULONG (*hole_offset)(int hole);  // for hole fields: where the hole's field lies; else NULL
} column_spec;

// The place of a field in its record, from its member pointer (the hole field tables hold them).
template <typename Record, std::size_t N>
ULONG offset_of(CHAR (Record::*field)[N]) {
  static const Record probe = {};
  return (ULONG)((const CHAR*)(probe.*field) - (const CHAR*)&probe);
}

// The place of a hole's field, from one of the hole field tables of records.h.
template <const auto& fields>
ULONG hole_offset(int hole) {
  return offset_of(fields[hole]);
}

void add_column(column_table* t, const char* name, ULONG offset, ULONG size, BOOL number) {
  record_column* c = &t->column[t->columns.count++];
  std::snprintf(c->name, sizeof c->name, "%s", name);
  c->offset = offset;
  c->size = size;
  c->number = number;
}

// The columns of the `count` specs into table t.
const record_columns* made_columns(column_table* t, const column_spec* specs, ULONG count) {
  t->columns.column = t->column;
  for (const column_spec* s = specs; s < specs + count; s++) {
    if (s->hole_offset == nullptr) {
      add_column(t, s->name, s->offset, s->size, s->number);
      continue;
    }
    for (int hole = 0; hole < HOLE_COUNT; hole++) {
      CHAR name[RECORD_COLUMN_NAME_SIZE];
      std::snprintf(name, sizeof name, "%s_%d", s->name, hole + 1);
      add_column(t, name, s->hole_offset(hole), s->size, s->number);
    }
  }
  return &t->columns;
}

#define FIELD_OF(type, field) (ULONG) offsetof(type, field), (ULONG)sizeof(type::field)
#define COLUMN_COUNT(specs)   (ULONG)(sizeof specs / sizeof specs[0])

const column_spec golfer_specs[] = {
    {"golfer", FIELD_OF(golfertype, name), FALSE, nullptr},
};
const column_spec course_specs[] = {
    {"course", FIELD_OF(coursetype, coursename), FALSE, nullptr},
    {"rating", FIELD_OF(coursetype, courserating), TRUE, nullptr},
    {"slope", FIELD_OF(coursetype, courseslope), TRUE, nullptr},
    {"length", FIELD_OF(coursetype, courselength), TRUE, nullptr},
    {"par", 0, PAR_FIELD_SIZE, TRUE, hole_offset<course_par_fields>},
};
const column_spec round_specs[] = {
    {"golfer", FIELD_OF(roundstype, name), FALSE, nullptr},
    {"course", FIELD_OF(roundstype, coursename), FALSE, nullptr},
    {"date", FIELD_OF(roundstype, dateentered), FALSE, nullptr},
    {"score", 0, HOLE_FIELD_SIZE, TRUE, hole_offset<round_score_fields>},
    {"stored_total", FIELD_OF(roundstype, scoretotal), TRUE, nullptr},
    {"putts", 0, HOLE_FIELD_SIZE, TRUE, hole_offset<round_putts_fields>},
    {"stored_putts_total", FIELD_OF(roundstype, putts_total), TRUE, nullptr},
};

}  // namespace

// Each table is made on its first use; a static's first use is safe from any thread.
const record_columns* golfer_record_columns() {
  static column_table table;
  static const record_columns* columns = made_columns(&table, golfer_specs, COLUMN_COUNT(golfer_specs));
  return columns;
}

const record_columns* course_record_columns() {
  static column_table table;
  static const record_columns* columns = made_columns(&table, course_specs, COLUMN_COUNT(course_specs));
  return columns;
}

const record_columns* round_record_columns() {
  static column_table table;
  static const record_columns* columns = made_columns(&table, round_specs, COLUMN_COUNT(round_specs));
  return columns;
}

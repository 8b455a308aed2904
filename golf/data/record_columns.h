// The columns of the data files' records: every field of golfertype, coursetype and roundstype in
// record order, with the name a row of named fields gives it (tevora's CSV and JSON), its place
// and size, and whether it holds a number. Made from the layouts of records.h (offsetof, sizeof,
// the hole field tables), so that a change of layout is made there alone.
#pragma once

#include "os2def.h"

// The longest name, "stored_putts_total", and its terminator.
#define RECORD_COLUMN_NAME_SIZE 19

typedef struct _record_column {
  CHAR name[RECORD_COLUMN_NAME_SIZE];
  ULONG offset;  // of the field in the record
  ULONG size;    // of the field
  BOOL number;   // a number field (a rating, a par, a score), else a text (a name, a date)
} record_column;

// The columns of one kind of record, in record order: they cover every byte of it once.
typedef struct _record_columns {
  const record_column* column;
  ULONG count;
} record_columns;

// golfertype: golfer.
const record_columns* golfer_record_columns();
// coursetype: course, rating, slope, length, par_1 ... par_18.
const record_columns* course_record_columns();
// roundstype: golfer, course, date, score_1 ... score_18, stored_total, putts_1 ... putts_18,
// stored_putts_total (the two totals the score keeper stores but never reads).
const record_columns* round_record_columns();

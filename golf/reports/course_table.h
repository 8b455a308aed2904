// The courses of COURSE.DAT as a report looks them up: read once per report into a table, each
// course name standing for the last record of that name in the file (the later of two records of
// one name supplies length, rating and par). A look-up gives exactly the record that reading the
// whole file again for the round and keeping its last match would give.
#pragma once

#include "os2.h"
#include "golf/data/records.h"

// Distinct course names the table holds; a file with more is read again per look-up instead.
#define COURSE_TABLE_CAPACITY 4096

// Reads COURSE.DAT into the table. A missing, empty or unreadable file gives an empty table.
VOID report_load_course_table(VOID);

// The last record of COURSE.DAT whose name equals the text of the round's course field (whole
// texts, exact), or NULL when there is none. Valid until the next report_load_course_table; a
// record read from the file (the table being too small) until the next look-up that finds one.
// The field has at least 32 bytes of its record from its start on, as a round's course field has.
const coursetype* report_find_course(const CHAR* coursename, ULONG size);

// The par line of a course report_find_course gave (format_par_line), made once per report for
// each course of the table. Valid until the next look-up or report_load_course_table.
const CHAR* report_course_par_line(const coursetype* course);

// Copy steps of the rewrite procedure: how a kept record is copied into the record written back.
//
// Rounds are copied unchanged. Golfers and courses are copied field by field: each field takes
// the old field's bytes up to and including its first zero byte (all of them when it has none)
// and zero bytes after that. A record this program wrote is therefore copied unchanged; only
// bytes standing behind a field's terminator are dropped.
#pragma once

#include "os2def.h"

// Copies one field of `size` bytes as described above: target receives source's text, its
// terminator, and zero bytes to the end of the field. Reads and writes only the two fields.
void copy_field(CHAR* target, const CHAR* source, ULONG size);

// Copy steps, in the form the rewrite procedure takes (target record, source record). Each writes
// every byte of its target record and reads nothing beyond its source record.
void copy_golfer_fields(void* target, const void* source);  // golfertype, field by field
void copy_course_fields(void* target, const void* source);  // coursetype, all 22 fields
void copy_round_record(void* target, const void* source);   // roundstype, 191 bytes unchanged

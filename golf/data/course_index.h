// The course index: the records of COURSE.DAT read once into memory, with every course name a
// round can give found by a hash of its name key (name_key.h). For each name it answers the first
// record of that name in the file and the last: the statistics take a round's course from the
// first, the reports from the last. It holds as many names as the file has; the memory grows with
// the file.
//
// Names are compared as whole texts, exactly, up to the first zero byte of each field (what
// follows it is no part of the name). A course name longer than a round's course field is held
// but has no entry: no round can name it.
//
// Empty names: the index has no rule of its own for them. An empty course name in COURSE.DAT is
// a name like any other, and a round whose course field is empty finds it; what an empty name
// means is the caller's to say (the statistics take a round that names no course as one whose
// course is missing; the reports find the record of the empty name as they find any other). An
// empty or missing file holds no records, not the one all-zero record the read-all loop presents.
//
// The index is loaded and used on one thread; while nothing loads it, any number of threads may
// look names up at once.
#pragma once

#include "os2def.h"
#include "golf/data/records.h"

// What a look-up gives when no record has the name.
#define COURSE_NOT_FOUND 0xFFFFFFFFu

// Reads COURSE.DAT into the index, replacing what it held. Returns NO_ERROR when the file was read
// to its end or does not exist (an empty index); else the error of the read that stopped it, the
// records before it held; or ERROR_NOT_ENOUGH_MEMORY when memory for the index is lacking, the
// index then empty.
APIRET course_index_load(VOID);

// The entry of the name in the `size`-byte name field `name` (which has at least 32 bytes of its
// record from its start on, as a round's course field has), or COURSE_NOT_FOUND.
ULONG course_index_find(const CHAR* name, ULONG size);

// course_index_find for `count` names at once: entries[i] for names[i]. The memory of one look-up
// is fetched while the others are worked out.
VOID course_index_find_group(const CHAR* const names[], ULONG count, ULONG size, ULONG entries[]);

// The number of entries (distinct names) of the index: entries are numbered from 0, in the order
// of the first record of each name in the file.
ULONG course_index_entries(VOID);

// The first and the last record of the name of an entry. Valid until the next course_index_load.
const coursetype* course_index_first(ULONG entry);
const coursetype* course_index_last(ULONG entry);

// Which rounds belong to the selection: the chosen golfer's rounds, the rounds on the chosen
// course, or the chosen golfer's rounds on the chosen course. A round belongs to the chosen golfer
// when its `name` field holds choosengolfer as a whole text, exactly and case-sensitively (how
// names are compared everywhere), and to the chosen course when its `coursename` field holds
// choosencourse the same way. The round lists, the round pick, the reports and the statistics all
// ask this one filter; what each does with rounds that pass it (totals of 0, courses not found) is
// its own.
//
// A filter is made from the selection as it is when a walk over ROUNDS.DA2 starts, and tests a
// round without looking at the selection again. The statistics test every round of large files,
// so a name field is compared a machine word at a time against a pattern of the name: its text
// and, when the field has room for it, the zero byte after it.
#pragma once

#include <cstddef>
#include <cstring>

#include "os2def.h"
#include "golf/data/records.h"

// What a round must match: nothing (every round passes), the chosen golfer, the chosen course, or
// both.
#define ROUNDS_OF_ANYONE           0
#define ROUNDS_OF_GOLFER           1
#define ROUNDS_AT_COURSE           2
#define ROUNDS_OF_GOLFER_AT_COURSE (ROUNDS_OF_GOLFER | ROUNDS_AT_COURSE)

#define NAME_PATTERN_WORDS 5  // the golfer's 35-byte field, the longest

typedef struct _name_pattern {
  unsigned long long text[NAME_PATTERN_WORDS], mask[NAME_PATTERN_WORDS];
  int words;      // words compared
  BOOL too_long;  // the name is longer than the field: no field holds it
} name_pattern;

typedef struct _round_filter {
  ULONG owner;  // ROUNDS_OF_...
  name_pattern golfer, course;
} round_filter;

// Makes `filter` match `owner` (ROUNDS_OF_...) of the selection as it is now.
VOID make_round_filter(round_filter* filter, ULONG owner);
// Makes `filter` match `owner` of the golfer `golfer` and the course `course` (names as the
// selection holds them), for a walk that is given its selection rather than taking the present one.
VOID make_round_filter_of(round_filter* filter, ULONG owner, PCSZ golfer, PCSZ course);

// The words of a pattern are read from the start of a name field: both name fields have that many
// bytes of the record from their start.
static_assert(sizeof(roundstype::name) <= 8 * NAME_PATTERN_WORDS &&
              offsetof(roundstype, name) + 8 * NAME_PATTERN_WORDS <= sizeof(roundstype) &&
              offsetof(roundstype, coursename) + 8 * NAME_PATTERN_WORDS <= sizeof(roundstype));

// TRUE when the name field at `field` (a field of a whole roundstype) holds the pattern's name.
inline BOOL name_field_holds(const CHAR* field, const name_pattern* p) {
  unsigned long long differ = 0;
  for (int i = 0; i < p->words; i++) {
    unsigned long long w;
    std::memcpy(&w, field + 8 * i, sizeof w);
    differ |= (w ^ p->text[i]) & p->mask[i];
  }
  return differ == 0 && !p->too_long;
}

// TRUE when the round passes the filter.
inline BOOL round_passes(const round_filter* filter, const roundstype* round) {
  if ((filter->owner & ROUNDS_OF_GOLFER) && !name_field_holds(round->name, &filter->golfer)) return FALSE;
  if ((filter->owner & ROUNDS_AT_COURSE) && !name_field_holds(round->coursename, &filter->course))
    return FALSE;
  return TRUE;
}

// Record layouts of the score keeper's data files and the global working records.
//
// GOLFER.DAT holds golfertype records, COURSE.DAT coursetype records, ROUNDS.DA2 roundstype
// records and the older ROUNDS.DAT oldroundstype records, back to back with no header. Every
// field is text: the typed characters, then zero bytes to the end of the field (a field may also
// be full, with no zero byte at all). The layouts are the files' formats; they must never change,
// which the static_asserts below hold the compiler to.
#pragma once

#include <cstddef>

#include "os2def.h"

typedef struct _golfertype {
  CHAR name[35];  // "First Last", at most 26 characters
} golfertype;

typedef struct _coursetype {
  CHAR coursename[40];  // at most 20 characters
  CHAR courserating[3];
  CHAR courseslope[4];
  CHAR courselength[5];
  CHAR parholeone[2];
  CHAR parholetwo[2];
  CHAR parholethree[2];
  CHAR parholefour[2];
  CHAR parholefive[2];
  CHAR parholesix[2];
  CHAR parholeseven[2];
  CHAR parholeeight[2];
  CHAR parholenine[2];
  CHAR parholeten[2];
  CHAR parholeeleven[2];
  CHAR parholetwelve[2];
  CHAR parholethirteen[2];
  CHAR parholefourteen[2];
  CHAR parholefifteen[2];
  CHAR parholesixteen[2];
  CHAR parholeseventeen[2];
  CHAR parholeeighteen[2];
} coursetype;

// A round of ROUNDS.DA2. Its first 133 bytes are a round of the older ROUNDS.DAT (oldroundstype),
// field for field; the putt fields come after them.
typedef struct _roundstype {
  CHAR name[35];
  CHAR coursename[30];
  CHAR dateentered[10];  // as typed, default form YY/MM/DD
  CHAR scoreholeone[3];
  CHAR scoreholetwo[3];
  CHAR scoreholethree[3];
  CHAR scoreholefour[3];
  CHAR scoreholefive[3];
  CHAR scoreholesix[3];
  CHAR scoreholeseven[3];
  CHAR scoreholeeight[3];
  CHAR scoreholenine[3];
  CHAR scoreholeten[3];
  CHAR scoreholeeleven[3];
  CHAR scoreholetwelve[3];
  CHAR scoreholethirteen[3];
  CHAR scoreholefourteen[3];
  CHAR scoreholefifteen[3];
  CHAR scoreholesixteen[3];
  CHAR scoreholeseventeen[3];
  CHAR scoreholeeighteen[3];
  CHAR scoretotal[4];  // zero bytes in new rounds; the old total text in converted ones; unused
  CHAR putts_holeone[3];
  CHAR putts_holetwo[3];
  CHAR putts_holethree[3];
  CHAR putts_holefour[3];
  CHAR putts_holefive[3];
  CHAR putts_holesix[3];
  CHAR putts_holeseven[3];
  CHAR putts_holeeight[3];
  CHAR putts_holenine[3];
  CHAR putts_holeten[3];
  CHAR putts_holeeleven[3];
  CHAR putts_holetwelve[3];
  CHAR putts_holethirteen[3];
  CHAR putts_holefourteen[3];
  CHAR putts_holefifteen[3];
  CHAR putts_holesixteen[3];
  CHAR putts_holeseventeen[3];
  CHAR putts_holeeighteen[3];
  CHAR putts_total[4];  // always zero bytes; unused
} roundstype;

typedef struct _oldroundstype {
  CHAR name[35];
  CHAR coursename[30];
  CHAR dateentered[10];
  CHAR scoreholeone[3];
  CHAR scoreholetwo[3];
  CHAR scoreholethree[3];
  CHAR scoreholefour[3];
  CHAR scoreholefive[3];
  CHAR scoreholesix[3];
  CHAR scoreholeseven[3];
  CHAR scoreholeeight[3];
  CHAR scoreholenine[3];
  CHAR scoreholeten[3];
  CHAR scoreholeeleven[3];
  CHAR scoreholetwelve[3];
  CHAR scoreholethirteen[3];
  CHAR scoreholefourteen[3];
  CHAR scoreholefifteen[3];
  CHAR scoreholesixteen[3];
  CHAR scoreholeseventeen[3];
  CHAR scoreholeeighteen[3];
  CHAR scoretotal[4];
} oldroundstype;

// The largest record of any data file: the rewrite's own record buffer is this size.
#define MAX_RECORD_SIZE 191

// ---- the file formats, checked ------------------------------------------------------------------
#define RECORD_FIELD_AT(type, field, offset, size)                                  \
  static_assert(offsetof(type, field) == (offset) && sizeof(type::field) == (size), \
                #type "." #field " is out of place")

static_assert(sizeof(golfertype) == 35);
RECORD_FIELD_AT(golfertype, name, 0, 35);

static_assert(sizeof(coursetype) == 88);
RECORD_FIELD_AT(coursetype, coursename, 0, 40);
RECORD_FIELD_AT(coursetype, courserating, 40, 3);
RECORD_FIELD_AT(coursetype, courseslope, 43, 4);
RECORD_FIELD_AT(coursetype, courselength, 47, 5);
RECORD_FIELD_AT(coursetype, parholeone, 52, 2);
RECORD_FIELD_AT(coursetype, parholetwo, 54, 2);
RECORD_FIELD_AT(coursetype, parholethree, 56, 2);
RECORD_FIELD_AT(coursetype, parholefour, 58, 2);
RECORD_FIELD_AT(coursetype, parholefive, 60, 2);
RECORD_FIELD_AT(coursetype, parholesix, 62, 2);
RECORD_FIELD_AT(coursetype, parholeseven, 64, 2);
RECORD_FIELD_AT(coursetype, parholeeight, 66, 2);
RECORD_FIELD_AT(coursetype, parholenine, 68, 2);
RECORD_FIELD_AT(coursetype, parholeten, 70, 2);
RECORD_FIELD_AT(coursetype, parholeeleven, 72, 2);
RECORD_FIELD_AT(coursetype, parholetwelve, 74, 2);
RECORD_FIELD_AT(coursetype, parholethirteen, 76, 2);
RECORD_FIELD_AT(coursetype, parholefourteen, 78, 2);
RECORD_FIELD_AT(coursetype, parholefifteen, 80, 2);
RECORD_FIELD_AT(coursetype, parholesixteen, 82, 2);
RECORD_FIELD_AT(coursetype, parholeseventeen, 84, 2);
RECORD_FIELD_AT(coursetype, parholeeighteen, 86, 2);

// The fields a round of either layout has, at the same offsets in both.
#define ROUND_COMMON_FIELDS_AT(type)                 \
  RECORD_FIELD_AT(type, name, 0, 35);                \
  RECORD_FIELD_AT(type, coursename, 35, 30);         \
  RECORD_FIELD_AT(type, dateentered, 65, 10);        \
  RECORD_FIELD_AT(type, scoreholeone, 75, 3);        \
  RECORD_FIELD_AT(type, scoreholetwo, 78, 3);        \
  RECORD_FIELD_AT(type, scoreholethree, 81, 3);      \
  RECORD_FIELD_AT(type, scoreholefour, 84, 3);       \
  RECORD_FIELD_AT(type, scoreholefive, 87, 3);       \
  RECORD_FIELD_AT(type, scoreholesix, 90, 3);        \
  RECORD_FIELD_AT(type, scoreholeseven, 93, 3);      \
  RECORD_FIELD_AT(type, scoreholeeight, 96, 3);      \
  RECORD_FIELD_AT(type, scoreholenine, 99, 3);       \
  RECORD_FIELD_AT(type, scoreholeten, 102, 3);       \
  RECORD_FIELD_AT(type, scoreholeeleven, 105, 3);    \
  RECORD_FIELD_AT(type, scoreholetwelve, 108, 3);    \
  RECORD_FIELD_AT(type, scoreholethirteen, 111, 3);  \
  RECORD_FIELD_AT(type, scoreholefourteen, 114, 3);  \
  RECORD_FIELD_AT(type, scoreholefifteen, 117, 3);   \
  RECORD_FIELD_AT(type, scoreholesixteen, 120, 3);   \
  RECORD_FIELD_AT(type, scoreholeseventeen, 123, 3); \
  RECORD_FIELD_AT(type, scoreholeeighteen, 126, 3);  \
  RECORD_FIELD_AT(type, scoretotal, 129, 4)

static_assert(sizeof(roundstype) == 191);
ROUND_COMMON_FIELDS_AT(roundstype);
RECORD_FIELD_AT(roundstype, putts_holeone, 133, 3);
RECORD_FIELD_AT(roundstype, putts_holetwo, 136, 3);
RECORD_FIELD_AT(roundstype, putts_holethree, 139, 3);
RECORD_FIELD_AT(roundstype, putts_holefour, 142, 3);
RECORD_FIELD_AT(roundstype, putts_holefive, 145, 3);
RECORD_FIELD_AT(roundstype, putts_holesix, 148, 3);
RECORD_FIELD_AT(roundstype, putts_holeseven, 151, 3);
RECORD_FIELD_AT(roundstype, putts_holeeight, 154, 3);
RECORD_FIELD_AT(roundstype, putts_holenine, 157, 3);
RECORD_FIELD_AT(roundstype, putts_holeten, 160, 3);
RECORD_FIELD_AT(roundstype, putts_holeeleven, 163, 3);
RECORD_FIELD_AT(roundstype, putts_holetwelve, 166, 3);
RECORD_FIELD_AT(roundstype, putts_holethirteen, 169, 3);
RECORD_FIELD_AT(roundstype, putts_holefourteen, 172, 3);
RECORD_FIELD_AT(roundstype, putts_holefifteen, 175, 3);
RECORD_FIELD_AT(roundstype, putts_holesixteen, 178, 3);
RECORD_FIELD_AT(roundstype, putts_holeseventeen, 181, 3);
RECORD_FIELD_AT(roundstype, putts_holeeighteen, 184, 3);
RECORD_FIELD_AT(roundstype, putts_total, 187, 4);

static_assert(sizeof(oldroundstype) == 133);
ROUND_COMMON_FIELDS_AT(oldroundstype);

static_assert(sizeof(roundstype) <= MAX_RECORD_SIZE && sizeof(coursetype) <= MAX_RECORD_SIZE &&
              sizeof(golfertype) <= MAX_RECORD_SIZE && sizeof(oldroundstype) <= MAX_RECORD_SIZE);

// ---- the per-hole fields ------------------------------------------------------------------------
// The 18 par, score and putt fields of a record are reached by hole (0 for the first hole to 17
// for the eighteenth) through these accessors, never by offset arithmetic. Each returns the start
// of the field (PAR_FIELD_SIZE or HOLE_FIELD_SIZE bytes, not necessarily zero-terminated).
#define HOLE_COUNT      18
#define PAR_FIELD_SIZE  2  // sizeof coursetype::parholeone
#define HOLE_FIELD_SIZE 3  // sizeof roundstype::scoreholeone and ::putts_holeone

typedef CHAR (coursetype::*course_par_field)[PAR_FIELD_SIZE];
typedef CHAR (roundstype::*round_hole_field)[HOLE_FIELD_SIZE];
typedef CHAR (oldroundstype::*oldround_hole_field)[HOLE_FIELD_SIZE];

inline constexpr course_par_field course_par_fields[HOLE_COUNT] = {
    &coursetype::parholeone,      &coursetype::parholetwo,       &coursetype::parholethree,
    &coursetype::parholefour,     &coursetype::parholefive,      &coursetype::parholesix,
    &coursetype::parholeseven,    &coursetype::parholeeight,     &coursetype::parholenine,
    &coursetype::parholeten,      &coursetype::parholeeleven,    &coursetype::parholetwelve,
    &coursetype::parholethirteen, &coursetype::parholefourteen,  &coursetype::parholefifteen,
    &coursetype::parholesixteen,  &coursetype::parholeseventeen, &coursetype::parholeeighteen};

#define HOLE_FIELDS_OF(type, prefix)                                                                        \
  {                                                                                                         \
    &type::prefix##one, &type::prefix##two, &type::prefix##three, &type::prefix##four, &type::prefix##five, \
        &type::prefix##six, &type::prefix##seven, &type::prefix##eight, &type::prefix##nine,                \
        &type::prefix##ten, &type::prefix##eleven, &type::prefix##twelve, &type::prefix##thirteen,          \
        &type::prefix##fourteen, &type::prefix##fifteen, &type::prefix##sixteen, &type::prefix##seventeen,  \
        &type::prefix##eighteen                                                                             \
  }

inline constexpr round_hole_field round_score_fields[HOLE_COUNT] = HOLE_FIELDS_OF(roundstype, scorehole);
inline constexpr round_hole_field round_putts_fields[HOLE_COUNT] = HOLE_FIELDS_OF(roundstype, putts_hole);
inline constexpr oldround_hole_field oldround_score_fields[HOLE_COUNT] =
    HOLE_FIELDS_OF(oldroundstype, scorehole);
#undef HOLE_FIELDS_OF

inline CHAR* course_par(coursetype* c, int hole) { return c->*course_par_fields[hole]; }
inline const CHAR* course_par(const coursetype* c, int hole) { return c->*course_par_fields[hole]; }
inline CHAR* round_score(roundstype* r, int hole) { return r->*round_score_fields[hole]; }
inline const CHAR* round_score(const roundstype* r, int hole) { return r->*round_score_fields[hole]; }
inline CHAR* round_putts(roundstype* r, int hole) { return r->*round_putts_fields[hole]; }
inline const CHAR* round_putts(const roundstype* r, int hole) { return r->*round_putts_fields[hole]; }
inline CHAR* oldround_score(oldroundstype* r, int hole) { return r->*oldround_score_fields[hole]; }
inline const CHAR* oldround_score(const oldroundstype* r, int hole) {
  return r->*oldround_score_fields[hole];
}

// ---- the working records ------------------------------------------------------------------------
// Read and write buffers of the dialogs and reports. No value lives in them from one command to
// the next: every user clears the buffer before it reads or builds a record.
extern golfertype golferinfo;
extern coursetype courseinfo;
extern roundstype roundinfo;
extern oldroundstype oldroundinfo;

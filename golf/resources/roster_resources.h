// Dialog templates of the golfer roster and the course catalogue (Golfer Addition, Choose and
// Delete; Course Addition, Choose and Delete) and the ids of their controls. The resource join of
// the score keeper binds roster_resources with the program's other resources.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"

// ---- Golfer Addition ----------------------------------------------------------------------------
#define DLG_GOLFER_ADD          800
#define IDT_GOLFER_FIRST_NAME   401  // static "First Name"
#define IDT_GOLFER_LAST_NAME    402  // static "Last Name"
#define IDE_GOLFER_FIRST_NAME   801  // entry field, at most 10 characters
#define IDE_GOLFER_LAST_NAME    802  // entry field, at most 15 characters
#define GOLFER_FIRST_NAME_LIMIT 10
#define GOLFER_LAST_NAME_LIMIT  15

// ---- Golfer Choose and Golfer Delete ------------------------------------------------------------
#define DLG_GOLFER_CHOOSE 303
#define IDL_GOLFER_CHOOSE 302  // list box of the golfers, sorted
#define DLG_GOLFER_DELETE 321
#define IDL_GOLFER_DELETE 320

// ---- Course Addition ----------------------------------------------------------------------------
#define DLG_COURSE_ADD       3000
#define IDT_COURSE_NAME      3001
#define IDE_COURSE_NAME      3002
#define IDT_COURSE_RATING    3003
#define IDE_COURSE_RATING    3004
#define IDT_COURSE_SLOPE     3005
#define IDE_COURSE_SLOPE     3006
#define IDT_COURSE_LENGTH    3007
#define IDE_COURSE_LENGTH    3008
#define IDT_COURSE_PAR_TITLE 3009
#define IDT_COURSE_HOLE1     3010  // hole numbers "1" to "18": 3010 to 3027
#define IDE_COURSE_PAR1      3028  // par fields of holes 1 to 18: 3028 to 3045
#define COURSE_NAME_LIMIT    20
#define COURSE_RATING_LIMIT  2
#define COURSE_SLOPE_LIMIT   3
#define COURSE_LENGTH_LIMIT  4
#define COURSE_PAR_LIMIT     1

// ---- Course Choose and Course Delete ------------------------------------------------------------
#define DLG_COURSE_CHOOSE 402
#define IDL_COURSE_CHOOSE 3062
#define DLG_COURSE_DELETE 403
#define IDL_COURSE_DELETE 3010

extern const RESOURCE roster_resources[];
extern const ULONG roster_resource_count;

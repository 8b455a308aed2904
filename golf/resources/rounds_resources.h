// Dialog templates of round entry (Round Addition) and of the box that says that a golfer and a
// course must be chosen first, and the ids of their controls. The resource join of the score
// keeper binds rounds_resources with the program's other resources.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"

// ---- Round Addition -----------------------------------------------------------------------------
#define DLG_ROUND_ADD         4000
#define IDT_ROUND_SCORE_TITLE 4001  // "Enter the score for each hole below"
#define IDT_ROUND_HOLE1       4002  // hole numbers "1" to "17": 4002 to 4018
#define IDT_ROUND_HOLE18      4020
#define IDT_ROUND_PUTTS_FRONT 103   // "Enter the putts for each hole", over holes 1 to 9
#define IDT_ROUND_PUTTS_BACK  113   // the same over holes 10 to 18
#define IDT_ROUND_DATE        102   // "Date played"
#define IDE_ROUND_SCORE1      4021  // score fields of holes 1 to 18: 4021 to 4038
#define IDE_ROUND_PUTTS1      120   // putt fields: 120 to 138 without 123
#define IDE_ROUND_DATE        4039
#define ROUND_HOLE_LIMIT      1  // one character per hole: a score of 10 cannot be entered
#define ROUND_DATE_LIMIT      8

// The id of the score field and of the putt field of hole n (1 to 18).
#define IDE_ROUND_SCORE(n) (IDE_ROUND_SCORE1 + (n)-1)
#define IDE_ROUND_PUTTS(n) (IDE_ROUND_PUTTS1 + (n)-1 + ((n) >= 4 ? 1 : 0))

// ---- the box "Golfer and Course not choosen" ----------------------------------------------------
#define DLG_ROUND_ADD_ERROR 4500
#define IDT_ROUND_ADD_ERROR 4501

extern const RESOURCE rounds_resources[];
extern const ULONG rounds_resource_count;

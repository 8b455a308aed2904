// Dialog templates of the round lists (Rounds List, 502, 505 and 508) and of the round deletion
// and selection list (Round Selection, 503, 507 and 509), and the ids of their controls. Each
// dialog exists in three templates that differ in the size of the list's fixed-pitch font; the
// command table takes the one for the screen width. The resource join binds round_lists_resources
// with the program's other resources.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"
#include "golf/resources/shell_ids.h"  // DLG_ROUND_LIST_* and DLG_ROUND_PICK_*

// ---- Rounds List --------------------------------------------------------------------------------
#define IDL_ROUND_LIST  6001  // one round list line per round, newest entry first
#define IDT_ROUND_COUNT 101   // "Round count =" (502) or "Round Count =" (505, 508)
#define IDE_ROUND_COUNT 8359  // read-only count of the lines shown, "0" at first

// ---- Round Selection (deletion and the chosen round) ---------------------------------------------
#define IDL_ROUND_PICK 6003  // the chosen golfer's rounds on the chosen course, sorted descending

extern const RESOURCE round_lists_resources[];
extern const ULONG round_lists_resource_count;

// Dialog templates of the statistics (the figures, 8350; the analysis, 510; the progress graph,
// 9000) and the ids of their controls. The dialog ids themselves are the shell's (shell_ids.h),
// as is the box "Not enough rounds to compute" (8300). The resource join of the score keeper binds
// stats_resources with the program's other resources.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"

// ---- the figures (DLG_HANDICAP, 8350): value fields, each beside its label ----------------------
#define IDE_STATS_HANDICAP_ALL     8360  // "All Rounds Handicap = ", label 607
#define IDE_STATS_HANDICAP_LAST5   8361  // "Last 5 Handicap = ", label 606
#define IDE_STATS_COURSE_HANDICAP  8362  // "Course Handicap = ", label 608
#define IDE_STATS_AVERAGE          8664  // "Average Score =", label 611
#define IDE_STATS_COURSE_AVERAGE   8665  // "Course Average Score =", label 612
#define IDE_STATS_AVERAGE_LAST5    8666  // "Last 5 Average Score =", label 616
#define IDE_STATS_COURSE_AVG_LAST5 8667  // "Course Last 5 Average Score =", label 617
#define IDE_STATS_COURSE_HCP_LAST5 8668  // "Course Last 5 Handicap = ", label 618
#define IDE_STATS_PAR_PERCENT      8650  // "All Rounds Par % =", label 614
#define IDE_STATS_BOGEY_PERCENT    8651  // "All Rounds Bogey % =", label 613
#define IDE_STATS_BIRDIE_PERCENT   8652  // "All Rounds Birdie % =", label 615
#define IDE_STATS_DOUBLE_PERCENT   8653  // "All Rounds Double Bogey % =", label 624
#define IDE_STATS_ROUNDS           8358  // "Rounds Played = ", label 609
#define IDE_STATS_EIGHTEEN         8357  // "18 Hole Rounds =", label 610
#define IDE_STATS_STROKES_HOLE     8669  // "Average Strokes Per Hole =", label 619
#define IDE_STATS_STROKES_PAR3     8670  // "Average Strokes Par 3's =", label 620
#define IDE_STATS_STROKES_PAR4     8671  // "Average Strokes Par 4's =", label 621
#define IDE_STATS_STROKES_PAR5     8672  // "Average Strokes Par 5's =", label 622
#define IDE_STATS_USGA_QRA         8673  // "USGA (QRA) Handicap = ", label 623
#define IDE_STATS_PUTTS_HOLE       7675  // "Average Putts Per Hole =", label 626
#define IDS_STATS_SEPARATOR1       102   // shaded separators 102 to 106
#define IDS_STATS_SEPARATOR5       106

// ---- the analysis (DLG_HANDICAP_ANALYZE, 510) ---------------------------------------------------
#define IDL_STATS_ANALYZE 6001  // one line per course, ascending

// ---- the progress graph (DLG_HANDICAP_GRAPH, 9000) ----------------------------------------------
#define ID_STATS_GRAPH_FRAME 8201  // the window id of the graph dialog's frame

extern const RESOURCE stats_resources[];
extern const ULONG stats_resource_count;

// Dialog templates of the statistics (see stats_resources.h). Sizes and positions are dialog
// units from the dialog's lower-left corner.
//
// The figures (8350) stand in two columns of ten rows: a centred label, then its read-only value
// field (initial text "0"); five shaded lines separate the groups. The progress graph (9000) has
// no drawing control: its procedure draws into the dialog window itself, in pixels.
#include "golf/resources/stats_resources.h"
#include "golf/resources/shell_ids.h"
#include "pmwin_ext.h"

namespace {

#define BOX_STYLE    (FS_NOBYTEALIGN | FS_DLGBORDER | WS_SAVEBITS)
#define LABEL_STYLE  (SS_TEXT | DT_CENTER | DT_TOP | WS_VISIBLE)
#define FIGURE_STYLE (ES_MARGIN | ES_AUTOSCROLL | ES_READONLY | ES_CENTER | WS_VISIBLE)
#define BUTTON_STYLE (BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP | WS_GROUP)

// Left column: labels from x 13 to before the fields at x 156; right column: from x 208 to
// before the fields at x 349.
#define LEFT_ROW(label_id, text, field_id, y)                                      \
  {WC_STATIC, text, label_id, 13, y, 140, 8, LABEL_STYLE, 0, nullptr, nullptr}, {  \
    WC_ENTRYFIELD, "0", field_id, 156, y, 36, 9, FIGURE_STYLE, 0, nullptr, nullptr \
  }
#define RIGHT_ROW(label_id, text, field_id, y)                                     \
  {WC_STATIC, text, label_id, 208, y, 138, 8, LABEL_STYLE, 0, nullptr, nullptr}, { \
    WC_ENTRYFIELD, "0", field_id, 349, y, 36, 9, FIGURE_STYLE, 0, nullptr, nullptr \
  }
#define SEPARATOR(id, x, y) \
  { WC_BORSHADE, "", id, x, y, 127, 2, WS_VISIBLE, 0, nullptr, nullptr }

const DLGITEM figures[] = {
    {WC_FRAME, "", DLG_HANDICAP, 72, 86, 401, 166, BOX_STYLE, 0, nullptr, nullptr},
    LEFT_ROW(611, "Average Score =", IDE_STATS_AVERAGE, 149),
    LEFT_ROW(616, "Last 5 Average Score =", IDE_STATS_AVERAGE_LAST5, 137),
    LEFT_ROW(608, "Course Handicap = ", IDE_STATS_COURSE_HANDICAP, 124),
    LEFT_ROW(618, "Course Last 5 Handicap = ", IDE_STATS_COURSE_HCP_LAST5, 112),
    LEFT_ROW(612, "Course Average Score =", IDE_STATS_COURSE_AVERAGE, 100),
    LEFT_ROW(617, "Course Last 5 Average Score =", IDE_STATS_COURSE_AVG_LAST5, 87),
    LEFT_ROW(607, "All Rounds Handicap = ", IDE_STATS_HANDICAP_ALL, 73),
    LEFT_ROW(606, "Last 5 Handicap = ", IDE_STATS_HANDICAP_LAST5, 60),
    LEFT_ROW(623, "USGA (QRA) Handicap = ", IDE_STATS_USGA_QRA, 48),
    LEFT_ROW(610, "18 Hole Rounds =", IDE_STATS_EIGHTEEN, 36),
    RIGHT_ROW(615, "All Rounds Birdie % =", IDE_STATS_BIRDIE_PERCENT, 149),
    RIGHT_ROW(614, "All Rounds Par % =", IDE_STATS_PAR_PERCENT, 137),
    RIGHT_ROW(613, "All Rounds Bogey % =", IDE_STATS_BOGEY_PERCENT, 125),
    RIGHT_ROW(624, "All Rounds Double Bogey % =", IDE_STATS_DOUBLE_PERCENT, 113),
    RIGHT_ROW(619, "Average Strokes Per Hole =", IDE_STATS_STROKES_HOLE, 100),
    RIGHT_ROW(620, "Average Strokes Par 3's =", IDE_STATS_STROKES_PAR3, 87),
    RIGHT_ROW(621, "Average Strokes Par 4's =", IDE_STATS_STROKES_PAR4, 74),
    RIGHT_ROW(622, "Average Strokes Par 5's =", IDE_STATS_STROKES_PAR5, 61),
    RIGHT_ROW(626, "Average Putts Per Hole =", IDE_STATS_PUTTS_HOLE, 48),
    RIGHT_ROW(609, "Rounds Played = ", IDE_STATS_ROUNDS, 36),
    SEPARATOR(102, 17, 85),
    SEPARATOR(103, 17, 134),
    SEPARATOR(104, 17, 45),
    SEPARATOR(105, 212, 110),
    SEPARATOR(106, 212, 45),
    {WC_BORBTN, "OK", DID_OK, 179, 9, 43, 20, BUTTON_STYLE | BS_DEFAULT, 0, nullptr, nullptr},
};

const DLGITEM analyze[] = {
    {WC_FRAME, "Analyze", DLG_HANDICAP_ANALYZE, 78, 45, 356, 156, FS_DLGBORDER | WS_SAVEBITS,
     FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, nullptr, nullptr},
    {WC_LISTBOX, "", IDL_STATS_ANALYZE, 7, 27, 343, 121, LS_HORZSCROLL | WS_TABSTOP | WS_VISIBLE, 0, nullptr,
     nullptr},
    {WC_BORBTN, "Cancel", DID_CANCEL, 7, 2, 43, 20, BUTTON_STYLE | BS_DEFAULT, 0, nullptr, nullptr},
};

// The frame's window id is the command's (8201); the template is found by its resource id, 9000.
const DLGITEM graph[] = {
    {WC_FRAME, "Graph Progress", ID_STATS_GRAPH_FRAME, 72, 76, 401, 165, BOX_STYLE, 0, nullptr, nullptr},
    {WC_BORBTN, "OK", DID_OK, 179, 4, 43, 20, BUTTON_STYLE, 0, nullptr, nullptr},
};

#define DIALOG(id, items) \
  { RT_DIALOG, id, items, sizeof items / sizeof items[0] }

}  // namespace

const RESOURCE stats_resources[] = {
    DIALOG(DLG_HANDICAP, figures),
    DIALOG(DLG_HANDICAP_ANALYZE, analyze),
    DIALOG(DLG_HANDICAP_GRAPH, graph),
};
const ULONG stats_resource_count = sizeof stats_resources / sizeof stats_resources[0];

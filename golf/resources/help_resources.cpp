// Resources of the score keeper's online help (help_resources.h). The panels they name are in
// the help library GOLF.HLP.
#include "golf/resources/help_resources.h"
#include "pmwin_ext.h"

namespace {

const HELPITEM help_table[] = {
    {HELP_MAIN_WINDOW_ID, HELP_SUBTABLE_ID, HELP_PANEL_MAIN},
};

const HELPSUBITEM help_subtable[] = {
    {9100, 2920}, {9200, 2930}, {9300, 2940}, {9400, 2950}, {9500, 2960},
    {5, 2980},    {6, 2981},    {7, 2982},    {8, 2983},
};

const STRINGRES help_strings[] = {
    {IDS_HELP_LIBRARY, "GOLF.HLP"},
    {IDS_HELP_TITLE, "Tevora"},
};

// The message table of the program: of its ids 9504 to 9519 only the help routines' three are
// ever shown, so only they hold texts.
const STRINGRES help_messages[] = {
    {IDM_LOAD_STRING_FAIL, "Failed to load string."},
    {IDM_LOAD_HELP_FAIL, "Failed to load help manager."},
    {IDM_SHOW_HELP_FAIL, "Failed to display help panel."},
};

#define COUNT(a) (sizeof a / sizeof a[0])

}  // namespace

extern const RESOURCE help_resources[] = {
    {RT_HELPTABLE, HELP_TABLE_ID, help_table, COUNT(help_table)},
    {RT_HELPSUBTABLE, HELP_SUBTABLE_ID, help_subtable, COUNT(help_subtable)},
    {RT_STRING, 0, help_strings, COUNT(help_strings)},
    {RT_MESSAGE, 0, help_messages, COUNT(help_messages)},
};
extern const ULONG help_resource_count = COUNT(help_resources);

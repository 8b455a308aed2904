// The action-bar menu of the main window (menu resource 98): every item in its order, with "~"
// before the mnemonic letter. All items are plain text items without attributes.
#include "os2.h"
#include "pmwin_ext.h"
#include "golf/resources/shell_ids.h"

namespace {

// The leading 0 puts the entry on the bar itself, and MIS_SUBMENU marks it as the head of the ITEM
// rows that follow it.
#define BAR(id, text) \
  { 0, MIS_TEXT | MIS_SUBMENU, 0, id, text }
// Also level 0 but without MIS_SUBMENU, so choosing it on the bar issues its command directly.
#define CMD(id, text) \
  { 0, MIS_TEXT, 0, id, text }
#define ITEM(id, text) \
  { 1, MIS_TEXT, 0, id, text }

// The table is flat, so order carries the nesting: an ITEM moved below another BAR changes menus.
// Mnemonics differ within one menu, hence "C~lear" beside "~Choose" and "H~elp" beside
// "~Handicap".
const MENUITEMRES main_menu[] = {
    BAR(IDM_GOLFER, "~Golfer"),
    ITEM(IDM_GOLFER_ADD, "~Add"),
    ITEM(IDM_GOLFER_CHOOSE, "~Choose"),
    ITEM(IDM_GOLFER_DELETE, "~Delete"),
    ITEM(IDM_GOLFER_CLEAR, "C~lear"),
    BAR(IDM_COURSE, "~Course"),
    ITEM(IDM_COURSE_ADD, "~Add"),
    ITEM(IDM_COURSE_CHOOSE, "~Choose"),
    ITEM(IDM_COURSE_DELETE, "~Delete"),
    ITEM(IDM_COURSE_CLEAR, "C~lear"),
    BAR(IDM_ROUNDS, "~Rounds"),
    ITEM(IDM_ROUNDS_ADD, "~Add"),
    ITEM(IDM_ROUNDS_LIST, "~List"),
    ITEM(IDM_ROUNDS_DELETE, "~Delete"),
    BAR(IDM_PRINT, "~Print"),
    ITEM(IDM_PRINT_ALL, "~All Data"),
    ITEM(IDM_PRINT_BOTH, "Choosen Golfer ~& Course"),
    ITEM(IDM_PRINT_GOLFER, "Choosen ~Golfer"),
    ITEM(IDM_PRINT_COURSE, "Choosen ~Course"),
    ITEM(IDM_PRINT_ROUND, "Choosen ~Round"),
    BAR(IDM_HANDICAP, "~Handicap"),
    ITEM(IDM_HANDICAP_AVERAGE, "~Average"),
    ITEM(IDM_HANDICAP_GRAPH, "~Graph Progress"),
    ITEM(IDM_HANDICAP_ANALYZE, "A~nalyze"),
    CMD(IDM_CLEAR, "C~lear"),
    CMD(IDM_QUIT, "~Quit"),
    CMD(IDM_HELP, "H~elp"),
};

}  // namespace

// A const array at namespace scope has internal linkage in C++; extern lets other sources link to
// it. The item count, 27 here, follows the table.
extern const RESOURCE shell_menu_resources[] = {
    {RT_MENU, ID_MAINMENU, main_menu, sizeof main_menu / sizeof main_menu[0]},
};
extern const ULONG shell_menu_resource_count = sizeof shell_menu_resources / sizeof shell_menu_resources[0];

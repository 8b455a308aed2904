// The resources of the help manager tests: two help tables, a subtable and two dialogs.
#include "fixture.h"
#include "pmwin_ext.h"

namespace {

// An entry is window id, subtable, extended help panel. Both windows share one subtable, so
// ID_ITEM gives panel 30 in either.
const HELPITEM tblMain[] = {{WIN_MAIN, SUB_MAIN, 10}, {DLG_NAMED, SUB_MAIN, 40}};
const HELPITEM tblFirst[] = {{1, SUB_MAIN, 10}};
// Panel 99 is not in the test library, so F1 there must fail; ID_OTHER is left out so that it
// falls back to extended help.
const HELPSUBITEM subMain[] = {{ID_ITEM, 30}, {ID_ITEM_MISSING, 99}};

const ULONG kFrame = FS_DLGBORDER | WS_VISIBLE;
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

const DLGITEM dlgNamed[] = {
    {WC_FRAME, "Named", DLG_NAMED, 20, 20, 160, 60, kFrame, FCF_TITLEBAR | FCF_DLGBORDER, nullptr, nullptr},
    {WC_BUTTON, "Item", ID_ITEM, 6, 30, 60, 14, kButton, 0, nullptr, nullptr},
    {WC_BUTTON, "Other", ID_OTHER, 6, 6, 60, 14, kButton, 0, nullptr, nullptr},
};

const DLGITEM dlgUnnamed[] = {
    {WC_FRAME, "Unnamed", DLG_UNNAMED, 20, 20, 160, 60, kFrame, FCF_TITLEBAR | FCF_DLGBORDER, nullptr,
     nullptr},
    {WC_BUTTON, "Item", ID_ITEM, 6, 30, 60, 14, kButton, 0, nullptr, nullptr},
};

// The last number is the count of entries in the array before it and has to change with it.
const RESOURCE testResources[] = {
    {RT_HELPTABLE, TBL_MAIN, tblMain, 2},    {RT_HELPTABLE, TBL_FIRST, tblFirst, 1},
    {RT_HELPSUBTABLE, SUB_MAIN, subMain, 2}, {RT_DIALOG, DLG_NAMED, dlgNamed, 3},
    {RT_DIALOG, DLG_UNNAMED, dlgUnnamed, 2},
};

}  // namespace

void bind_help_test_resources() {
  TvxSetResourceTable(NULLHANDLE, testResources, sizeof testResources / sizeof testResources[0]);
}

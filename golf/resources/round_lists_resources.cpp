// Dialog templates of the round lists and of round deletion and selection (see
// round_lists_resources.h). Sizes and positions are dialog units from the dialog's lower-left
// corner. The lists ask for the fixed-pitch System VIO font, so that the columns of the round list
// lines stand under each other; the larger screens get the larger cells.
#include "golf/resources/round_lists_resources.h"
#include "pmwin_ext.h"

namespace {

const ULONG kTitled = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
const ULONG kFrame = FS_DLGBORDER | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS;
const ULONG kList = LS_HORZSCROLL | WS_VISIBLE;  // single selection
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
const ULONG kCaption = SS_TEXT | DT_LEFT | DT_VCENTER | WS_VISIBLE;
const ULONG kCount = ES_MARGIN | ES_CENTER | ES_READONLY | WS_VISIBLE;
// The push buttons of the score keeper's dialogs: the control library's.
const PCSZ kPushButton = WC_BORBTN;

#define ROUND_LIST(id, font, caption)                                                                 \
  {                                                                                                   \
    {WC_FRAME, "Rounds List", id, 10, 20, 419, 156, kFrame, kTitled, nullptr, nullptr},               \
        {WC_LISTBOX, "", IDL_ROUND_LIST, 8, 26, 402, 121, kList, 0, font, nullptr},                   \
        {kPushButton, "Cancel", DID_CANCEL, 8, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr}, \
        {WC_STATIC, caption, IDT_ROUND_COUNT, 60, 8, 60, 10, kCaption, 0, nullptr, nullptr}, {        \
      WC_ENTRYFIELD, "0", IDE_ROUND_COUNT, 124, 9, 36, 8, kCount, 0, nullptr, nullptr                 \
    }                                                                                                 \
  }

#define ROUND_PICK(id, font)                                                                      \
  {                                                                                               \
    {WC_FRAME, "Round Selection", id, 10, 20, 419, 156, kFrame, kTitled, nullptr, nullptr},       \
        {WC_LISTBOX, "", IDL_ROUND_PICK, 8, 26, 402, 121, kList | WS_TABSTOP, 0, font, nullptr},  \
        {kPushButton, "OK", DID_OK, 8, 6, 40, 14, kButton, 0, nullptr, nullptr}, {                \
      kPushButton, "Cancel", DID_CANCEL, 54, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr \
    }                                                                                             \
  }

const DLGITEM roundList640[] = ROUND_LIST(DLG_ROUND_LIST_640, "2.System VIO", "Round count =");
const DLGITEM roundList800[] = ROUND_LIST(DLG_ROUND_LIST_800, "3.System VIO", "Round Count =");
const DLGITEM roundList1024[] = ROUND_LIST(DLG_ROUND_LIST_1024, "5.System VIO", "Round Count =");
const DLGITEM roundPick640[] = ROUND_PICK(DLG_ROUND_PICK_640, "2.System VIO");
const DLGITEM roundPick800[] = ROUND_PICK(DLG_ROUND_PICK_800, "3.System VIO");
const DLGITEM roundPick1024[] = ROUND_PICK(DLG_ROUND_PICK_1024, "5.System VIO");

#define DIALOG(id, items) \
  { RT_DIALOG, id, items, sizeof items / sizeof items[0] }

}  // namespace

const RESOURCE round_lists_resources[] = {
    DIALOG(DLG_ROUND_LIST_640, roundList640),   DIALOG(DLG_ROUND_LIST_800, roundList800),
    DIALOG(DLG_ROUND_LIST_1024, roundList1024), DIALOG(DLG_ROUND_PICK_640, roundPick640),
    DIALOG(DLG_ROUND_PICK_800, roundPick800),   DIALOG(DLG_ROUND_PICK_1024, roundPick1024),
};
const ULONG round_lists_resource_count = sizeof round_lists_resources / sizeof round_lists_resources[0];

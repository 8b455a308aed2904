// The shell's dialog templates: the About box (8000) and three of the small error boxes that the
// command table shows when a command finds its golfer or course not chosen, or no round to
// compute from (605, 608, 8300; the fourth, 4500, is round entry's). Sizes and positions in dialog units from the lower left.
//
// Each box is a frame with a dialog border and no title bar (so its template title is never
// seen), placed at the centre of the screen by its dialog procedure, with one OK button of the
// BorBtn class (id 1, the default button).
#include "os2.h"
#include "pmwin_ext.h"
#include "golf/resources/shell_ids.h"

namespace {

#define BOX_STYLE  (FS_NOBYTEALIGN | FS_DLGBORDER | WS_SAVEBITS)
#define TEXT_STYLE (SS_TEXT | DT_CENTER | DT_TOP | WS_VISIBLE | WS_GROUP)
#define ICON_STYLE (SS_ICON | WS_VISIBLE)
#define OK_STYLE   (BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE | WS_TABSTOP | WS_GROUP)

// One error box: the frame, its message, the OK button.
#define ERROR_BOX(id, textid, text)                                                 \
  {WC_FRAME, "", id, 120, 100, 200, 64, BOX_STYLE, 0, nullptr, nullptr},            \
      {WC_STATIC, text, textid, 10, 40, 180, 8, TEXT_STYLE, 0, nullptr, nullptr}, { \
    WC_BORBTN, "OK", DID_OK, 79, 6, 43, 20, OK_STYLE, 0, nullptr, nullptr           \
  }

const DLGITEM golfer_error_box[] = {
    ERROR_BOX(DLG_GOLFER_ERROR, IDT_GOLFER_ERROR, "Golfer not chossen"),
};
const DLGITEM course_error_box[] = {
    ERROR_BOX(DLG_COURSE_ERROR, IDT_COURSE_ERROR, "Course not choosen"),
};
const DLGITEM handicap_error_box[] = {
    ERROR_BOX(DLG_HANDICAP_ERROR, IDT_HANDICAP_ERROR, "Not enough rounds to compute"),
};

// The About box: the credit and the dedication between two program icons, OK below.
const DLGITEM about_box[] = {
    {WC_FRAME, "", DLG_ABOUT, 120, 100, 200, 64, BOX_STYLE, 0, nullptr, nullptr},
    {WC_STATIC, "Tevora v8.3 by the Tevora developers", IDT_ABOUT_CREDIT, 30, 46, 140, 8, TEXT_STYLE, 0,
     nullptr, nullptr},
    {WC_STATIC, "For all who keep an honest card", IDT_ABOUT_DEDICATION, 30, 34, 140, 8, TEXT_STYLE, 0,
     nullptr, nullptr},
    {WC_STATIC, "#99", IDT_ABOUT_ICON_LEFT, 6, 38, 20, 16, ICON_STYLE, 0, nullptr, nullptr},
    {WC_STATIC, "#99", IDT_ABOUT_ICON_RIGHT, 174, 38, 20, 16, ICON_STYLE, 0, nullptr, nullptr},
    {WC_BORBTN, "OK", DID_OK, 79, 6, 43, 20, OK_STYLE, 0, nullptr, nullptr},
};

#define DIALOG(id, items) \
  { RT_DIALOG, id, items, sizeof items / sizeof items[0] }

}  // namespace

extern const RESOURCE shell_dialogs_resources[] = {
    DIALOG(DLG_ABOUT, about_box),
    DIALOG(DLG_GOLFER_ERROR, golfer_error_box),
    DIALOG(DLG_COURSE_ERROR, course_error_box),
    DIALOG(DLG_HANDICAP_ERROR, handicap_error_box),
};
extern const ULONG shell_dialogs_resource_count =
    sizeof shell_dialogs_resources / sizeof shell_dialogs_resources[0];

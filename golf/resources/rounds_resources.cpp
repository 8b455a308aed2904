// Dialog templates of round entry (see rounds_resources.h). Sizes and positions are dialog units
// from the dialog's lower-left corner. The 36 hole fields stand hole by hole, score then putts, so
// that with their automatic tab a whole card is typed as 36 keystrokes ending in the date field.
#include "golf/resources/rounds_resources.h"
#include "pmwin_ext.h"

namespace {

const ULONG kTitled = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
const ULONG kFrame = FS_DLGBORDER | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS;
const ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE;
const ULONG kCentred = SS_TEXT | DT_CENTER | DT_TOP | WS_VISIBLE;
const ULONG kField = ES_MARGIN | ES_AUTOSCROLL | ES_CENTER | WS_TABSTOP | WS_VISIBLE;
const ULONG kHole = kField | ES_AUTOTAB;
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// The push buttons of the score keeper's dialogs: the control library's.
const PCSZ kPushButton = WC_BORBTN;

// Rows of the two blocks of nine holes: hole numbers, scores, putts.
#define FRONT_NUMBERS 148
#define FRONT_SCORES  137
#define FRONT_PUTTS   114
#define BACK_NUMBERS  98
#define BACK_SCORES   87
#define BACK_PUTTS    64
#define COLUMN(n)     (SHORT)(12 + 30 * (((n)-1) % 9))

#define HOLE_NUMBER(n, label_id, y) \
  { WC_STATIC, #n, label_id, COLUMN(n), y, 16, 8, kCentred, 0, nullptr, nullptr }
#define HOLE_SCORE(n, y) \
  { WC_ENTRYFIELD, "", IDE_ROUND_SCORE(n), COLUMN(n), y, 16, 8, kHole, 0, nullptr, nullptr }
#define HOLE_PUTTS(n, y) \
  { WC_ENTRYFIELD, "", IDE_ROUND_PUTTS(n), COLUMN(n), y, 16, 8, kHole, 0, nullptr, nullptr }
#define FRONT_HOLE(n)                                                                  \
  HOLE_NUMBER(n, IDT_ROUND_HOLE1 + (n)-1, FRONT_NUMBERS), HOLE_SCORE(n, FRONT_SCORES), \
      HOLE_PUTTS(n, FRONT_PUTTS)
#define BACK_HOLE(n) \
  HOLE_NUMBER(n, IDT_ROUND_HOLE1 + (n)-1, BACK_NUMBERS), HOLE_SCORE(n, BACK_SCORES), HOLE_PUTTS(n, BACK_PUTTS)

const DLGITEM roundAdd[] = {
    {WC_FRAME, "Round Addition", DLG_ROUND_ADD, 40, 30, 280, 175, kFrame, kTitled, nullptr, nullptr},
    {WC_STATIC, "Enter the score for each hole below", IDT_ROUND_SCORE_TITLE, 0, 160, 280, 8, kCentred, 0,
     nullptr, nullptr},
    HOLE_NUMBER(1, IDT_ROUND_HOLE1, FRONT_NUMBERS),
    HOLE_SCORE(1, FRONT_SCORES),
    {WC_STATIC, "Enter the putts for each hole", IDT_ROUND_PUTTS_FRONT, 12, 125, 200, 8, kLabel, 0, nullptr,
     nullptr},
    HOLE_PUTTS(1, FRONT_PUTTS),
    FRONT_HOLE(2),
    FRONT_HOLE(3),
    FRONT_HOLE(4),
    FRONT_HOLE(5),
    FRONT_HOLE(6),
    FRONT_HOLE(7),
    FRONT_HOLE(8),
    FRONT_HOLE(9),
    HOLE_NUMBER(10, IDT_ROUND_HOLE1 + 9, BACK_NUMBERS),
    HOLE_SCORE(10, BACK_SCORES),
    {WC_STATIC, "Enter the putts for each hole", IDT_ROUND_PUTTS_BACK, 12, 75, 200, 8, kLabel, 0, nullptr,
     nullptr},
    HOLE_PUTTS(10, BACK_PUTTS),
    BACK_HOLE(11),
    BACK_HOLE(12),
    BACK_HOLE(13),
    BACK_HOLE(14),
    BACK_HOLE(15),
    BACK_HOLE(16),
    BACK_HOLE(17),
    HOLE_NUMBER(18, IDT_ROUND_HOLE18, BACK_NUMBERS),
    HOLE_SCORE(18, BACK_SCORES),
    HOLE_PUTTS(18, BACK_PUTTS),
    {WC_STATIC, "Date played", IDT_ROUND_DATE, 12, 12, 50, 8, kLabel, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_ROUND_DATE, 66, 12, 48, 8, kField, 0, nullptr, nullptr},
    {kPushButton, "OK", DID_OK, 150, 8, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
    {kPushButton, "Cancel", DID_CANCEL, 200, 8, 40, 14, kButton, 0, nullptr, nullptr},
};

// A box with dialog border and no title bar (no frame flags), laid out as the shell's other error
// boxes: the template title is never shown.
const DLGITEM roundAddError[] = {
    {WC_FRAME, "", DLG_ROUND_ADD_ERROR, 120, 100, 200, 64, FS_NOBYTEALIGN | FS_DLGBORDER | WS_SAVEBITS, 0,
     nullptr, nullptr},
    {WC_STATIC, "Golfer and Course not choosen", IDT_ROUND_ADD_ERROR, 10, 40, 180, 8, kCentred | WS_GROUP, 0,
     nullptr, nullptr},
    {kPushButton, "OK", DID_OK, 79, 6, 43, 20, kButton | BS_DEFAULT | WS_GROUP, 0, nullptr, nullptr},
};

#define DIALOG(id, items) \
  { RT_DIALOG, id, items, sizeof items / sizeof items[0] }

}  // namespace

const RESOURCE rounds_resources[] = {
    DIALOG(DLG_ROUND_ADD, roundAdd),
    DIALOG(DLG_ROUND_ADD_ERROR, roundAddError),
};
const ULONG rounds_resource_count = sizeof rounds_resources / sizeof rounds_resources[0];

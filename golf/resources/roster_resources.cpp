// Dialog templates of the golfer roster and the course catalogue (see roster_resources.h).
// Sizes and positions are dialog units from the dialog's lower-left corner; the controls stand in
// tab order, each entry field after the label that names it.
#include "golf/resources/roster_resources.h"
#include "pmwin_ext.h"

namespace {

// Lays out six dialogs as constant tables and publishes them as one array of resources with its
// length. The style constants feed the item arrays, where the first item is the dialog's frame and
// the rest are its controls. Each array is then wrapped, with its dialog id and item count, into
// an entry of the exported array, which the resource join copies into the program's table. The
// order of items matters, because it is also the tab order.
const ULONG kTitled = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
const ULONG kFrame = FS_DLGBORDER | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS;
const ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE;
const ULONG kCentred = SS_TEXT | DT_CENTER | DT_TOP | WS_VISIBLE;
// For text without a field beside it: the hole numbers above their par fields and the heading over
// the two par rows.
const ULONG kField = ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | WS_VISIBLE;
// The automatic tab moves on once a field holds its full number of characters. The templates set
// no text limit, so a one-digit par field advances after one key only when its limit has been set
// on the control.
const ULONG kNumber = kField | ES_CENTER | ES_AUTOTAB;
const ULONG kList = WS_TABSTOP | WS_VISIBLE;  // single selection
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// The push buttons of the score keeper's dialogs: the control library's.
const PCSZ kPushButton = WC_BORBTN;

const DLGITEM golferAdd[] = {
    {WC_FRAME, "Golfer Addition", DLG_GOLFER_ADD, 40, 40, 220, 84, kFrame, kTitled, nullptr, nullptr},
    {WC_STATIC, "First Name", IDT_GOLFER_FIRST_NAME, 8, 60, 56, 8, kLabel, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_GOLFER_FIRST_NAME, 70, 60, 76, 8, kField | ES_LEFT, 0, nullptr, nullptr},
    {WC_STATIC, "Last Name", IDT_GOLFER_LAST_NAME, 8, 42, 56, 8, kLabel, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_GOLFER_LAST_NAME, 70, 42, 96, 8, kField | ES_LEFT, 0, nullptr, nullptr},
    {kPushButton, "OK", DID_OK, 6, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
    {kPushButton, "Cancel", DID_CANCEL, 52, 6, 40, 14, kButton, 0, nullptr, nullptr},
};

// There is no OK button, so a choice can only come from the list box itself; Enter falls to
// Cancel.
const DLGITEM golferChoose[] = {
    {WC_FRAME, "Golfer Choose", DLG_GOLFER_CHOOSE, 40, 40, 220, 108, kFrame, kTitled, nullptr, nullptr},
    {WC_LISTBOX, "", IDL_GOLFER_CHOOSE, 10, 26, 200, 76, kList, 0, nullptr, nullptr},
    {kPushButton, "Cancel", DID_CANCEL, 6, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
};

// Cancel is the default button here, unlike in Golfer Addition, so that a stray Enter does not
// delete a golfer.
const DLGITEM golferDelete[] = {
    {WC_FRAME, "Golfer Delete", DLG_GOLFER_DELETE, 40, 40, 220, 108, kFrame, kTitled, nullptr, nullptr},
    {WC_LISTBOX, "", IDL_GOLFER_DELETE, 10, 26, 200, 76, kList, 0, nullptr, nullptr},
    {kPushButton, "OK", DID_OK, 6, 6, 40, 14, kButton, 0, nullptr, nullptr},
    {kPushButton, "Cancel", DID_CANCEL, 52, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
};

// Course Addition: name, rating, slope (below the rating), length (right of the rating), then
// the pars of holes 1 to 9 and 10 to 18 in two rows of fields 30 units apart.
#define PAR_HOLE(n, x, y)                                                                                  \
  {WC_STATIC, #n, IDT_COURSE_HOLE1 + (n)-1, x, (SHORT)((y) + 11), 16, 8, kCentred, 0, nullptr, nullptr}, { \
    WC_ENTRYFIELD, "", IDE_COURSE_PAR1 + (n)-1, x, y, 16, 8, kNumber, 0, nullptr, nullptr                  \
  }
// Columns start at 12 and step by 30, so the ninth field covers 252 to 268 of the 280 units. Pass
// hole numbers as plain literals: they become the label text as well as the id offset. Hole 10
// gets label 3019 and field 3037.
#define PAR_ROW(a, b, c, d, e, f, g, h, i, y)                                                           \
  PAR_HOLE(a, 12, y), PAR_HOLE(b, 42, y), PAR_HOLE(c, 72, y), PAR_HOLE(d, 102, y), PAR_HOLE(e, 132, y), \
      PAR_HOLE(f, 162, y), PAR_HOLE(g, 192, y), PAR_HOLE(h, 222, y), PAR_HOLE(i, 252, y)

// Tab order runs name, rating, slope, length, then pars 1 to 18. With fields at heights 94 and 62,
// the hole numbers stand at 105 and 73.
const DLGITEM courseAdd[] = {
    {WC_FRAME, "Course Addition", DLG_COURSE_ADD, 40, 20, 280, 200, kFrame, kTitled, nullptr, nullptr},
    {WC_STATIC, "Course Name", IDT_COURSE_NAME, 8, 178, 60, 8, kLabel, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_COURSE_NAME, 72, 178, 176, 8, kField | ES_LEFT, 0, nullptr, nullptr},
    {WC_STATIC, "Course Rating", IDT_COURSE_RATING, 8, 160, 60, 8, kLabel, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_COURSE_RATING, 72, 160, 23, 8, kNumber, 0, nullptr, nullptr},
    {WC_STATIC, "Course Slope", IDT_COURSE_SLOPE, 8, 144, 60, 8, kLabel, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_COURSE_SLOPE, 72, 144, 16, 8, kNumber, 0, nullptr, nullptr},
    {WC_STATIC, "Course Length", IDT_COURSE_LENGTH, 120, 160, 60, 8, kLabel, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_COURSE_LENGTH, 184, 160, 32, 8, kNumber, 0, nullptr, nullptr},
    {WC_STATIC, "Enter the par rating for each hole below", IDT_COURSE_PAR_TITLE, 0, 124, 280, 8, kCentred, 0,
     nullptr, nullptr},
    PAR_ROW(1, 2, 3, 4, 5, 6, 7, 8, 9, 94),
    PAR_ROW(10, 11, 12, 13, 14, 15, 16, 17, 18, 62),
    {kPushButton, "OK", DID_OK, 6, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
    {kPushButton, "Cancel", DID_CANCEL, 52, 6, 40, 14, kButton, 0, nullptr, nullptr},
};

const DLGITEM courseChoose[] = {
    {WC_FRAME, "Course Choose", DLG_COURSE_CHOOSE, 40, 40, 220, 106, kFrame, kTitled, nullptr, nullptr},
    {WC_LISTBOX, "", IDL_COURSE_CHOOSE, 10, 26, 200, 75, kList, 0, nullptr, nullptr},
    {kPushButton, "Cancel", DID_CANCEL, 6, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
};

// The list's id 3010 is also that of the first hole label in Course Addition; control ids need to
// differ only within one dialog.
const DLGITEM courseDelete[] = {
    {WC_FRAME, "Course Delete", DLG_COURSE_DELETE, 40, 40, 220, 106, kFrame, kTitled, nullptr, nullptr},
    {WC_LISTBOX, "", IDL_COURSE_DELETE, 10, 26, 200, 75, kList, 0, nullptr, nullptr},
    {kPushButton, "OK", DID_OK, 6, 6, 40, 14, kButton, 0, nullptr, nullptr},
    {kPushButton, "Cancel", DID_CANCEL, 52, 6, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
};

// Takes the array itself, since sizeof on a pointer would give a wrong count. The frame is counted
// too: golferAdd gives 7.
#define DIALOG(id, items) \
  { RT_DIALOG, id, items, sizeof items / sizeof items[0] }

}  // namespace

// A namespace-level const is local to its file by default; the extern declaration in the header is
// what lets the join link to it. Entries point at the item arrays, which therefore must stay
// static.
const RESOURCE roster_resources[] = {
    DIALOG(DLG_GOLFER_ADD, golferAdd),       DIALOG(DLG_GOLFER_CHOOSE, golferChoose),
    DIALOG(DLG_GOLFER_DELETE, golferDelete), DIALOG(DLG_COURSE_ADD, courseAdd),
    DIALOG(DLG_COURSE_CHOOSE, courseChoose), DIALOG(DLG_COURSE_DELETE, courseDelete),
};
const ULONG roster_resource_count = sizeof roster_resources / sizeof roster_resources[0];

// The gallery's resources: its action bar and its dialog with one control of every kind.
#include "gallery.h"
#include "pmwin_ext.h"

// Describes the dialog, the menu and the icon as constant tables, gathered at the end into one
// array that main registers before it creates a window. Entries are told apart by kind and id, and
// the code asks for them by these: DLG_GALLERY when the dialog opens, ID_MAIN for the frame's
// menu. The icon control names its picture by the text "#99", which must match the RT_POINTER
// entry's id.
extern const RESBLOB res_99_32_png;

namespace {

const ULONG kField = ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | WS_VISIBLE;
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// Both scales have 11 increments, positions 0 to 10, which the dialog procedure's tick loop relies
// on. A spacing of 0 leaves the distance to the slider.
const SLDCDATA sliderData = {sizeof(SLDCDATA), 11, 0, 11, 0};

// The first entry is the dialog's frame and the rest are its controls. Positions are in dialog
// units from the bottom left, so the buttons at y 6 are the lowest row. The order of the entries
// is also the Tab order, and each WS_GROUP starts a new group for the arrow keys: OK, Cancel and
// Message Box form the last one.
const DLGITEM dlgGallery[] = {
    {WC_FRAME, "Control Gallery", DLG_GALLERY, 0, 0, 280, 190, FS_DLGBORDER | WS_VISIBLE,
     FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, nullptr, nullptr},
    {WC_STATIC, "#99", ID_ICON, 8, 160, 20, 22, SS_ICON | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_STATIC, "Enter the score for each hole below", 300, 34, 168, 240, 8, SS_TEXT | DT_CENTER | WS_VISIBLE,
     0, nullptr, nullptr},
    {WC_STATIC, "First Name", 301, 34, 152, 50, 8, SS_TEXT | DT_LEFT | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "M\x81ller", ID_NAME, 90, 152, 96, 8, kField, 0, nullptr, nullptr},
    {WC_STATIC, "Holes", 302, 34, 136, 50, 8, SS_TEXT | DT_LEFT | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", ID_HOLE1, 90, 136, 16, 8, kField | ES_CENTER | ES_AUTOTAB, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", ID_HOLE2, 120, 136, 16, 8, kField | ES_CENTER | ES_AUTOTAB, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", ID_HOLE3, 150, 136, 16, 8, kField | ES_CENTER | ES_AUTOTAB, 0, nullptr, nullptr},
    {WC_STATIC, "Round Count =", 303, 196, 136, 50, 8, SS_TEXT | DT_RIGHT | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "0", ID_COUNT, 250, 136, 20, 8, ES_MARGIN | ES_CENTER | ES_READONLY | WS_VISIBLE, 0,
     nullptr, nullptr},
    {WC_STATIC, "Golfers", 304, 8, 122, 120, 8, SS_TEXT | DT_LEFT | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_LISTBOX, "", ID_LIST, 8, 62, 130, 58, WS_TABSTOP | WS_VISIBLE, 0, "5.System VIO", nullptr},
    {WC_STATIC, "Options", ID_GROUP, 146, 60, 126, 64, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_BUTTON, "~Documentation", ID_CHECK1, 154, 98, 110, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_BUTTON, "~Sample data", ID_CHECK2, 154, 84, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0,
     nullptr, nullptr},
    {WC_STATIC, "Required space: 1234 KB", 305, 154, 66, 110, 8, SS_TEXT | DT_LEFT | WS_VISIBLE, 0, nullptr,
     nullptr},
    {WC_SLIDER, "", ID_SLIDER, 8, 32, 264, 22,
     SLS_HORIZONTAL | SLS_BOTTOM | SLS_PRIMARYSCALE2 | SLS_READONLY | WS_VISIBLE | WS_GROUP, 0, nullptr,
     &sliderData},
    {WC_BUTTON, "OK", DID_OK, 8, 6, 50, 14, kButton | BS_DEFAULT | WS_GROUP, 0, nullptr, nullptr},
    {WC_BUTTON, "Cancel", DID_CANCEL, 64, 6, 50, 14, kButton, 0, nullptr, nullptr},
    {WC_BUTTON, "~Message Box", ID_MSGBOX, 120, 6, 64, 14, kButton, 0, nullptr, nullptr},
};

// The first number is the nesting level: the two items of level 1 belong to ~Show before them,
// while ~Quit at level 0 stands on the bar itself and acts at once.
const MENUITEMRES menuMain[] = {
    {0, MIS_TEXT | MIS_SUBMENU, 0, IDM_SHOW, "~Show"},
    {1, MIS_TEXT, 0, IDM_DIALOG, "~Dialog..."},
    {1, MIS_TEXT, 0, IDM_MSGBOX, "~Message box..."},
    {0, MIS_TEXT, 0, IDM_QUIT, "~Quit"},
};

}  // namespace

// The last number counts table elements, not bytes; the icon is a single blob and has 0.
extern const RESOURCE gallery_resources[] = {
    {RT_DIALOG, DLG_GALLERY, dlgGallery, sizeof dlgGallery / sizeof dlgGallery[0]},
    {RT_MENU, ID_MAIN, menuMain, sizeof menuMain / sizeof menuMain[0]},
    {RT_POINTER, 99, &res_99_32_png, 0},
};
extern const ULONG gallery_resource_count = sizeof gallery_resources / sizeof gallery_resources[0];

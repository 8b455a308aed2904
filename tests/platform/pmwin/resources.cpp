// The resources the window-service tests load: dialog templates of every control kind, a menu
// like the score keeper's, a string and a message table, and an icon made at run time.
#include "recorder.h"
#include "pmwin_ext.h"
#include "resources.h"

#include <QBuffer>
#include <QImage>

namespace {

// Builds the tables the window-service tests load their dialogs, menu, texts and icon from, and
// registers them in one call. A dialog is an array whose first entry is the frame and whose other
// entries are its controls, with y counted from the lower edge. The style constants here hold what
// similar entries share. The tests rely on these ids, texts and sizes, so a change here can alter
// expected values elsewhere.
const ULONG kTitled = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
const ULONG kFrame = FS_DLGBORDER | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS;
const ULONG kField = ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | WS_VISIBLE;
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

const DLGITEM dlgFields[] = {
    {WC_FRAME, "Fields", DLG_FIELDS, 20, 20, 220, 100, kFrame, kTitled, nullptr, nullptr},
    {WC_STATIC, "First Name", 401, 8, 80, 60, 8, SS_TEXT | DT_LEFT | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", ID_NAME, 70, 80, 76, 8, kField | ES_LEFT, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", ID_HOLE1, 20, 60, 16, 8, kField | ES_CENTER | ES_AUTOTAB, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", ID_HOLE2, 50, 60, 16, 8, kField | ES_CENTER | ES_AUTOTAB, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", ID_HOLE3, 80, 60, 16, 8, kField | ES_CENTER | ES_AUTOTAB, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "0", ID_COUNT, 110, 40, 36, 8, ES_MARGIN | ES_CENTER | ES_READONLY | WS_VISIBLE, 0,
     nullptr, nullptr},
    {WC_BUTTON, "OK", DID_OK, 6, 4, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
    {WC_BUTTON, "Cancel", DID_CANCEL, 56, 4, 40, 14, kButton, 0, nullptr, nullptr},
};

const DLGITEM dlgList[] = {
    {WC_FRAME, "Golfer Choose", DLG_LIST, 20, 20, 220, 108, kFrame, kTitled, nullptr, nullptr},
    {WC_LISTBOX, "", ID_LIST, 10, 26, 200, 76, WS_TABSTOP | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_BUTTON, "Cancel", DID_CANCEL, 6, 4, 40, 14, kButton | BS_DEFAULT, 0, nullptr, nullptr},
};

// The first member gives the structure's own size. Both scales have 11 increments, which number
// the positions 0 to 10. dlgOthers keeps a pointer to this, so it must live as long as the table.
const SLDCDATA sliderData = {sizeof(SLDCDATA), 11, 0, 11, 0};

// The icon control names its picture by the text "#99", which must match the RT_POINTER entry 99
// in the table below.
const DLGITEM dlgOthers[] = {
    {WC_FRAME, "dialog.caption", DLG_OTHERS, 20, 20, 196, 120, kFrame, kTitled, "8.Helv", nullptr},
    {WC_STATIC, "", 403, 0, 64, 196, 53, SS_GROUPBOX | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_STATIC, "Text", 4001, 3, 100, 190, 10, SS_TEXT | DT_LEFT | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_BUTTON, "but1", ID_CHECK1, 10, 80, 100, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0, nullptr,
     nullptr},
    {WC_BUTTON, "but2", ID_CHECK2, 10, 70, 100, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0, nullptr,
     nullptr},
    {WC_SLIDER, "", ID_SLIDER, 3, 40, 188, 16,
     SLS_HORIZONTAL | SLS_BOTTOM | SLS_PRIMARYSCALE2 | SLS_READONLY | WS_VISIBLE, 0, nullptr, &sliderData},
    {WC_STATIC, "#99", ID_ICON, 150, 80, 20, 20, SS_ICON | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_BUTTON, "Cancel", DID_CANCEL, 137, 3, 55, 12, kButton, 0, nullptr, nullptr},
};

// A box without title bar, like the score keeper's error boxes and graph.
const DLGITEM dlgBox[] = {
    {WC_FRAME, "Dialog Title", DLG_BOX, 72, 76, 401, 165, kFrame, FCF_DLGBORDER, nullptr, nullptr},
    {WC_BUTTON, "OK", DID_OK, 179, 4, 43, 20, kButton, 0, nullptr, nullptr},
};

// The first number is the nesting level: 0 sits on the action bar, 1 in the submenu opened by the
// nearest level 0 entry above. So 301 and 303 belong to 300, 604 belongs to 600, and 1000 is a
// command on the bar itself. The order of rows therefore matters. The tilde marks the mnemonic,
// while the ampersand in 604 is plain text here but the mnemonic mark in Qt.
const MENUITEMRES menuMain[] = {
    {0, MIS_TEXT | MIS_SUBMENU, 0, 300, "~Golfer"},
    {1, MIS_TEXT, 0, 301, "~Add"},
    {1, MIS_TEXT, 0, 303, "~Choose"},
    {0, MIS_TEXT | MIS_SUBMENU, 0, 600, "~Print"},
    {1, MIS_TEXT, 0, 604, "Choosen Golfer ~& Course"},
    {0, MIS_TEXT, 0, 1000, "~Quit"},
};

// Strings and messages are looked up separately: 104 is found as a string but not as a message.
const STRINGRES strings[] = {{104, "GOLF.HLP"}, {105, "Tevora"}, {434, "Install"}};
const STRINGRES messages[] = {{9513, "Failed to load string."}, {9514, "Failed to load help manager."}};

// g_iconBytes owns the encoded picture and g_icon only points into it, so the array must not
// change once g_icon is set.
QByteArray g_iconBytes;
RESBLOB g_icon;

// String and message tables are entered under id 0, as their rows carry the ids. The icon entry
// holds the address of g_icon, so the blob can be filled in after this table is initialised.
const RESOURCE table[] = {
    {RT_DIALOG, DLG_FIELDS, dlgFields, sizeof dlgFields / sizeof dlgFields[0]},
    {RT_DIALOG, DLG_LIST, dlgList, sizeof dlgList / sizeof dlgList[0]},
    {RT_DIALOG, DLG_OTHERS, dlgOthers, sizeof dlgOthers / sizeof dlgOthers[0]},
    {RT_DIALOG, DLG_BOX, dlgBox, sizeof dlgBox / sizeof dlgBox[0]},
    {RT_MENU, MENU_MAIN, menuMain, sizeof menuMain / sizeof menuMain[0]},
    {RT_STRING, 0, strings, sizeof strings / sizeof strings[0]},
    {RT_MESSAGE, 0, messages, sizeof messages / sizeof messages[0]},
    {RT_POINTER, 99, &g_icon, 0},
};

}  // namespace

void bind_test_resources() {
  // The picture is encoded on the first call only; later calls keep the bytes and just register
  // the table again.
  if (g_iconBytes.isEmpty()) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::green);
    QBuffer buf(&g_iconBytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // Taken after the save, because the array may move its storage while it grows.
    g_icon = RESBLOB{(const BYTE*)g_iconBytes.constData(), (ULONG)g_iconBytes.size()};
  }
  TvxSetResourceTable(NULLHANDLE, table, sizeof table / sizeof table[0]);
}

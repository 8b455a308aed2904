// The control library: the registration entry, BorBtn captions and glyphs, BorBtn as the dialog
// manager's push button (a click or Enter ends the dialog with the button's id through
// WinDefDlgProc), and BorShade as a line or a panel that takes no focus.
#include "os2.h"
#include "pmwin_ext.h"
#include "pmwin/pmwin_qt.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const ULONG DLG_BUTTONS = 100, ID_SHADE_LINE = 102, ID_SHADE_PANEL = 103;
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// The first entry is the dialog frame, the rest are its controls. The two shades differ in size
// alone, 127 by 2 against 40 by 30, and that decides line or panel. BS_DEFAULT on the DID_OK
// button is what the Enter case relies on.
const DLGITEM dlgButtons[] = {
    {WC_FRAME, "Dialog Title", DLG_BUTTONS, 72, 86, 200, 64, FS_DLGBORDER | WS_VISIBLE, FCF_DLGBORDER,
     nullptr, nullptr},
    {WC_BORSHADE, "", ID_SHADE_LINE, 17, 45, 127, 2, WS_VISIBLE, 0, nullptr, nullptr},
    {WC_BORSHADE, "", ID_SHADE_PANEL, 150, 30, 40, 30, WS_VISIBLE, 0, nullptr, nullptr},
    {WC_BORBTN, "Sample", DID_OK, 40, 6, 43, 20, kButton | BS_DEFAULT, 0, nullptr, nullptr},
    {WC_BORBTN, "Sample", DID_CANCEL, 100, 6, 43, 20, kButton, 0, nullptr, nullptr},
};
// The 5 is the number of entries in dlgButtons and must change with it.
const RESOURCE kTable[] = {{RT_DIALOG, DLG_BUTTONS, dlgButtons, 5}};

// What the test dialog does once its loop runs; every message then goes to WinDefDlgProc.
std::function<void(HWND)> g_act;
// The second parameter of each WM_COMMAND received: the command's source in the low word, whether
// the pointer caused it in the high word.
std::vector<ULONG> g_commands;

MRESULT EXPENTRY TestDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // WM_INITDLG arrives before the dialog's loop runs, so the zero timer puts the action off until
  // the loop can handle it. g_act is read when the timer fires, and an empty g_act starts no
  // timer.
  if (msg == WM_INITDLG && g_act) QTimer::singleShot(0, [hwnd] { g_act(hwnd); });
  // Noted before default processing, which ends the dialog on this message.
  if (msg == WM_COMMAND) g_commands.push_back(LONGFROMMP(mp2));
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Gives null when the window's widget is not a QPushButton, which the captions test checks for.
QPushButton* button_widget(HWND hwnd) { return qobject_cast<QPushButton*>(pmwin_widget(hwnd)); }

class BpmccTest : public ::testing::Test {
 protected:
  // The message queue has to exist before any window is made, and the classes before a dialog uses
  // them. The table is set for NULLHANDLE, the module the tests name when they load the dialog.
  // g_act and g_commands are globals, so they are emptied of what the previous test left.
  void SetUp() override {
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 100);
    ASSERT_TRUE(BpmccRegisterClasses());
    TvxSetResourceTable(NULLHANDLE, kTable, 1);
    g_act = nullptr;
    g_commands.clear();
  }
  void TearDown() override {  // the loop frees destroyed windows and ends pending work
    QMSG q;
    while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &q);
  }
  HAB hab = 0;
  HMQ hmq = 0;
};

// SetUp() has already registered the classes, so the call here is the repeat. Loading a dialog
// that uses both classes then shows that they still work.
TEST_F(BpmccTest, RegistrationMakesBothClassesAndMayBeRepeated) {
  EXPECT_TRUE(BpmccRegisterClasses());
  HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, TestDlgProc, NULLHANDLE, DLG_BUTTONS, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  const ULONG ids[] = {DID_OK, DID_CANCEL, ID_SHADE_LINE, ID_SHADE_PANEL};
  for (ULONG id : ids) EXPECT_NE(WinWindowFromID(dlg, id), NULLHANDLE) << id;
  WinDestroyWindow(dlg);
}

// The cases fix three rules: "Sample", an empty text or none gives way to the standard caption for
// DID_OK and DID_CANCEL only; the match is case-sensitive, so "sample" stays; and the glyph
// follows the id, not the text, so "Abort" with DID_CANCEL has one and id 7 has none.
TEST_F(BpmccTest, CaptionsForOkAndCancelUnlessTheProgramGivesOne) {
  const struct {
    PCSZ text;
    USHORT id;
    const char* caption;
    bool glyph;
  } cases[] = {
      {"Sample", DID_OK, "OK", true},
      {"Sample", DID_CANCEL, "Cancel", true},
      {"", DID_OK, "OK", true},
      {nullptr, DID_CANCEL, "Cancel", true},
      {"Abort", DID_CANCEL, "Abort", true},
      {"~Save", DID_OK, "~Save", true},
      {"Sample", 7, "Sample", false},
      {"sample", DID_OK, "sample", true},
  };
  HWND parent = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Parent", 0, 0, 0, 300, 200, NULLHANDLE, HWND_TOP, 1,
                                nullptr, nullptr);
  for (const auto& c : cases) {
    HWND b = WinCreateWindow(parent, WC_BORBTN, c.text, kButton, 10, 10, 86, 50, parent, HWND_TOP, c.id,
                             nullptr, nullptr);
    ASSERT_NE(b, NULLHANDLE) << c.caption;
    char buf[32];
    WinQueryWindowText(b, sizeof buf, buf);
    EXPECT_STREQ(buf, c.caption);
    QPushButton* w = button_widget(b);
    ASSERT_NE(w, nullptr) << c.caption;
    // The window text keeps the mnemonic mark, the accessible name drops it: "~Save" is read out
    // as "Save".
    EXPECT_EQ(w->accessibleName(), QString(c.caption).remove('~'));
    EXPECT_EQ(!w->icon().isNull(), c.glyph) << c.caption;
    WinDestroyWindow(b);
  }
  WinDestroyWindow(parent);
}

TEST_F(BpmccTest, ButtonEndsTheDialogWithItsIdThroughDefaultProcessing) {
  const struct {
    const char* name;
    std::function<void(HWND)> act;
    ULONG result;
    ULONG source;
  } cases[] = {
      {"click OK", [](HWND h) { button_widget(WinWindowFromID(h, DID_OK))->click(); }, DID_OK,
       MAKEULONG(CMDSRC_PUSHBUTTON, TRUE)},
      {"click Cancel", [](HWND h) { button_widget(WinWindowFromID(h, DID_CANCEL))->click(); }, DID_CANCEL,
       MAKEULONG(CMDSRC_PUSHBUTTON, TRUE)},
      {"Enter presses the default button",
       [](HWND) {
         // The key goes to whichever widget has the focus, not to a chosen button, so the dialog
         // itself must turn Enter into its default button.
         QWidget* f = QApplication::focusWidget();
         ASSERT_NE(f, nullptr);
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
         QApplication::sendEvent(f, &press);
       },
       DID_OK, MAKEULONG(CMDSRC_PUSHBUTTON, FALSE)},
  };
  for (const auto& c : cases) {
    // Set before WinDlgBox(), which returns only once the action has ended the dialog.
    g_act = c.act;
    g_commands.clear();
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, TestDlgProc, NULLHANDLE, DLG_BUTTONS, nullptr), c.result)
        << c.name;
    // The list is cleared for each case, so a size of 1 means that one press sent one command; it
    // also guards the index below.
    ASSERT_EQ(g_commands.size(), 1u) << c.name;
    EXPECT_EQ(g_commands[0], c.source) << c.name;
  }
}

TEST_F(BpmccTest, ShadeIsAnEtchedLineOrASunkenPanelWithoutFocus) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, TestDlgProc, NULLHANDLE, DLG_BUTTONS, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  const struct {
    ULONG id;
    QFrame::Shape shape;
  } cases[] = {{ID_SHADE_LINE, QFrame::HLine}, {ID_SHADE_PANEL, QFrame::Panel}};
  for (const auto& c : cases) {
    // WinLoadDlg() runs no loop, but the controls and their widgets exist once it returns, so they
    // can be examined directly.
    auto* f = qobject_cast<QFrame*>(pmwin_widget(WinWindowFromID(dlg, c.id)));
    ASSERT_NE(f, nullptr) << c.id;
    EXPECT_EQ(f->frameShape(), c.shape) << c.id;
    EXPECT_EQ(f->frameShadow(), QFrame::Sunken) << c.id;
    EXPECT_EQ(f->focusPolicy(), Qt::NoFocus) << c.id;
  }
  // A line 254 pixels long shows dark and light rows across its middle.
  QWidget* line = pmwin_widget(WinWindowFromID(dlg, ID_SHADE_LINE));
  // grab() renders the widget into a pixmap, so the line need not be visible on a screen.
  QImage img = line->grab().toImage();
  QRgb bg = QApplication::palette().color(QPalette::Window).rgb();
  int marked = 0;
  // Walks down the middle column and adds 1 for each row whose colour is not the window
  // background; a single such row passes.
  for (int y = 0; y < img.height(); ++y) marked += img.pixel(img.width() / 2, y) != bg;
  EXPECT_GE(marked, 1);
  WinDestroyWindow(dlg);
}

// The counterpart of the 127 by 2 line in the dialog: at 4 wide and 120 high the longer side is
// upright, so the shape must be VLine.
TEST_F(BpmccTest, VerticalShadeIsAVerticalLine) {
  HWND parent = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Parent", 0, 0, 0, 300, 200, NULLHANDLE, HWND_TOP, 1,
                                nullptr, nullptr);
  HWND v = WinCreateWindow(parent, WC_BORSHADE, "", WS_VISIBLE, 10, 10, 4, 120, parent, HWND_TOP, 5, nullptr,
                           nullptr);
  auto* f = qobject_cast<QFrame*>(pmwin_widget(v));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->frameShape(), QFrame::VLine);
  // Destroying the parent destroys the shade with it.
  WinDestroyWindow(parent);
}

}  // namespace

// F1 in the windows a help instance serves: the panel the help tables name for the window with
// the focus, in frames, modeless and modal dialogs; failures as HM_ERROR; and keys of windows no
// instance serves left alone.
#include "fixture.h"

#include "pmwin/pmwin_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

class KeysTest : public HelpTest {
 protected:
  void SetUp() override {
    HelpTest::SetUp();
    main = frame(WIN_MAIN, &client);
    ASSERT_NE(main, NULLHANDLE);
    item = WinCreateWindow(client, WC_ENTRYFIELD, "", WS_VISIBLE, 5, 5, 80, 20, client, HWND_TOP, ID_ITEM,
                           nullptr, nullptr);
    missing = WinCreateWindow(client, WC_ENTRYFIELD, "", WS_VISIBLE, 5, 30, 80, 20, client, HWND_TOP,
                              ID_ITEM_MISSING, nullptr, nullptr);
    other = WinCreateWindow(client, WC_ENTRYFIELD, "", WS_VISIBLE, 5, 55, 80, 20, client, HWND_TOP, ID_OTHER,
                            nullptr, nullptr);
    WinShowWindow(main, TRUE);
  }
  // A modeless dialog owned by the main frame; kept for TearDown.
  HWND dialog(ULONG id) {
    HWND d = WinLoadDlg(HWND_DESKTOP, main, WinDefDlgProc, NULLHANDLE, id, nullptr);
    if (d != NULLHANDLE) windows.insert(windows.begin(), d);
    return d;
  }
  HWND main = 0, client = 0, item = 0, missing = 0, other = 0;
};

TEST_F(KeysTest, PanelTheTablesNameForTheFocusWindow) {
  HWND h = instance();
  ASSERT_TRUE(WinAssociateHelpInstance(h, main));
  HWND named = dialog(DLG_NAMED), unnamed = dialog(DLG_UNNAMED);
  ASSERT_NE(named, NULLHANDLE);
  ASSERT_NE(unnamed, NULLHANDLE);
  struct Case {
    const char* what;
    HWND at;
    const char* heading;
  } cases[] = {
      {"main client: the main window's extended help", client, "Main Window"},
      {"item of the main window's subtable", item, "Item Panel"},
      {"item the subtable does not name: extended help", other, "Main Window"},
      {"dialog the table names: its extended help", WinWindowFromID(named, ID_OTHER), "Dialog Panel"},
      {"item of that dialog in its subtable", WinWindowFromID(named, ID_ITEM), "Item Panel"},
      {"dialog the table does not name: its owner's help", WinWindowFromID(unnamed, ID_ITEM), "Main Window"},
  };
  for (const Case& c : cases) {
    press_f1(c.at);
    EXPECT_TRUE(shown_text(h).startsWith(c.heading)) << c.what << ": " << shown_text(h).toStdString();
  }
  EXPECT_EQ(f1Chars, 0);  // the help manager took every F1
  EXPECT_TRUE(hmErrors.empty());
}

TEST_F(KeysTest, AssociatedWindowTakesTheFirstEntryWhenNoneNamesIt) {
  HWND h = instance("TEST.HLP", TBL_FIRST);  // its only entry names window 1, the frame is 77
  ASSERT_TRUE(WinAssociateHelpInstance(h, main));
  press_f1(client);
  EXPECT_TRUE(shown_text(h).startsWith("Main Window"));
  press_f1(item);
  EXPECT_TRUE(shown_text(h).startsWith("Item Panel"));
}

TEST_F(KeysTest, FailuresGoToTheAssociatedWindow) {
  struct Case {
    const char* what;
    PCSZ lib;
    USHORT table;
    HWND* at;
    ULONG error;
  } cases[] = {
      {"panel the library lacks", "TEST.HLP", TBL_MAIN, &missing, HMERR_PANEL_NOT_FOUND},
      {"no help table", "TEST.HLP", 0, &client, HMERR_HELPITEM_NOT_FOUND},
      {"no library", "NOSUCH.HLP", TBL_MAIN, &client, HMERR_OPEN_LIB_FILE},
  };
  for (const Case& c : cases) {
    hmErrors.clear();
    HWND h = instance(c.lib, c.table);
    ASSERT_TRUE(WinAssociateHelpInstance(h, main));
    press_f1(*c.at);
    EXPECT_EQ(hmErrors, std::vector<ULONG>{c.error}) << c.what;
    EXPECT_EQ(shown_text(h), QString()) << c.what;
    EXPECT_EQ(f1Chars, 0) << c.what;
  }
}

TEST_F(KeysTest, WindowsNoInstanceServesKeepTheirKey) {
  HWND h = instance();
  press_f1(client);  // not associated yet
  EXPECT_EQ(f1Chars, 1);
  ASSERT_TRUE(WinAssociateHelpInstance(h, main));
  press_f1(client);
  EXPECT_EQ(f1Chars, 1);
  ASSERT_TRUE(WinAssociateHelpInstance(NULLHANDLE, main));
  press_f1(client);
  EXPECT_EQ(f1Chars, 2);
  EXPECT_EQ(help_window(h)->isVisible(), true);  // from the one served F1
}

TEST_F(KeysTest, HelpInAModalDialogStaysUsable) {
  HWND h = instance();
  ASSERT_TRUE(WinAssociateHelpInstance(h, main));
  QWidget* helpParent = nullptr;
  QWidget* dlgWidget = nullptr;
  QString shown;
  QTimer::singleShot(0, [&] {
    dlgWidget = QApplication::activeModalWidget();
    HWND dlg = pmwin_hwnd(dlgWidget);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(pmwin_widget(WinWindowFromID(dlg, ID_ITEM)), &f1);
    shown = shown_text(h);
    helpParent = help_window(h) ? help_window(h)->parentWidget() : nullptr;
    WinDismissDlg(dlg, DID_OK);
  });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, main, WinDefDlgProc, NULLHANDLE, DLG_NAMED, nullptr), (ULONG)DID_OK);
  EXPECT_TRUE(shown.startsWith("Item Panel")) << shown.toStdString();
  ASSERT_NE(dlgWidget, nullptr);
  EXPECT_EQ(helpParent, dlgWidget);  // a window of the modal dialog: its modality leaves it usable
  pump();
  EXPECT_EQ(LONGFROMMR(WinSendMsg(h, HM_DISPLAY_HELP, MPFROMSHORT(10), MPFROMSHORT(HM_RESOURCEID))), 0u);
  EXPECT_TRUE(shown_text(h).startsWith("Main Window"));  // a new window once the dialog is gone
}

}  // namespace

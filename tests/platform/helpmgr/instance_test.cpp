// Help instances: creation and its return codes, association, HM_DISPLAY_HELP, the help window
// (its text, title, links, Back and Contents, its place in the cover page) and destruction.
#include "fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

namespace {

// Tests that drive the help manager through its API calls and messages and judge it by the Qt
// window it shows; the two helpers send a display request and find a button in that window.
class InstanceTest : public HelpTest {
 protected:
  // WinSendMsg returns only after the instance has handled the message, so the result is its
  // answer: 0, or an HMERR code when nothing new was shown.
  MRESULT display(HWND h, ULONG id, ULONG how = HM_RESOURCEID) {
    return WinSendMsg(h, HM_DISPLAY_HELP, MPFROMLONG(id), MPFROMSHORT(how));
  }
  // Needs a help window to exist, so call display() first; nullptr means no button in it has that
  // accessible name.
  QAbstractButton* button(HWND h, const char* name) {
    for (QAbstractButton* b : help_window(h)->findChildren<QAbstractButton*>())
      if (b->accessibleName() == name) return b;
    return nullptr;
  }
};

TEST_F(InstanceTest, RecordSizesTheProgramsGive) {
  struct Case {
    ULONG cb;
    bool made;
  } cases[] = {
      {HELPINIT_CB, true}, {sizeof(HELPINIT), true}, {0, false}, {HELPINIT_CB - 1, false}, {100, false}};
  for (const Case& c : cases) {
    HELPINIT hi = init("TEST.HLP", TBL_MAIN);
    hi.cb = c.cb;
    // A value other than 0, so that reading 0 afterwards proves the call wrote the field.
    hi.ulReturnCode = 12345;
    HWND h = WinCreateHelpInstance(hab, &hi);
    EXPECT_EQ(h != NULLHANDLE, c.made) << c.cb;
    if (h != NULLHANDLE) {
      instances.push_back(h);
      EXPECT_EQ(hi.ulReturnCode, 0u) << c.cb;
    }
  }
  EXPECT_EQ(WinCreateHelpInstance(hab, nullptr), NULLHANDLE);
}

TEST_F(InstanceTest, ReturnCodesOfTheStart) {
  // An existing file of no bytes, so the case that uses it fails on the content and not on the
  // opening.
  ASSERT_TRUE(put_file("empty.hlp", ""));
  ASSERT_TRUE(put_file("lower.hlp", kTestLibrary));
  struct Case {
    const char* what;
    PCSZ lib;
    USHORT table;
    ULONG want;
  } cases[] = {
      {"library and table", "TEST.HLP", TBL_MAIN, 0},
      {"library found whatever its case", "LOWER.HLP", TBL_MAIN, 0},
      {"no help table at all", "TEST.HLP", 0, 0},
      {"library missing", "NOSUCH.HLP", TBL_MAIN, HMERR_OPEN_LIB_FILE},
      {"no library name", nullptr, TBL_MAIN, HMERR_OPEN_LIB_FILE},
      {"not a help library", "empty.hlp", TBL_MAIN, HMERR_INVALID_LIB_FILE},
      {"help table missing", "TEST.HLP", 4711, HMERR_HELPTABLE_UNDEFINE},
  };
  for (const Case& c : cases) {
    ULONG rc = 99;
    HWND h = instance(c.lib, c.table, &rc);
    EXPECT_NE(h, NULLHANDLE) << c.what;  // the instance exists even when its start failed
    EXPECT_EQ(rc, c.want) << c.what;
  }
}

TEST_F(InstanceTest, TableNamedByAPointerIsRefused) {
  static const HELPITEM inMemory[] = {{1, 0, 1}};
  HELPINIT hi = init("TEST.HLP", 0);
  // A real address in the field takes the place of a resource id; it ends with the same code as
  // the missing table 4711 above, and the instance is still made.
  hi.phtHelpTable = (PHELPTABLE)(void*)inMemory;
  HWND h = WinCreateHelpInstance(hab, &hi);
  ASSERT_NE(h, NULLHANDLE);
  instances.push_back(h);
  EXPECT_EQ(hi.ulReturnCode, HMERR_HELPTABLE_UNDEFINE);
}

TEST_F(InstanceTest, DisplayShowsThePanelOrSaysWhyNot) {
  HWND h = instance();
  struct Case {
    ULONG id;
    ULONG how;
    ULONG rc;
    const char* heading;  // what the window then shows first
  } cases[] = {
      {20, HM_RESOURCEID, 0, "Second Panel"},
      {21, HM_RESOURCEID, 0, "Sub Panel"},
      {99, HM_RESOURCEID, HMERR_PANEL_NOT_FOUND, "Sub Panel"},  // the window is unchanged
      {0, HM_RESOURCEID, HMERR_PANEL_NOT_FOUND, "Sub Panel"},
      {1, HM_PANELNAME, HMERR_PANEL_NOT_FOUND, "Sub Panel"},
      {1, HM_RESOURCEID, 0, "Contents"},
  };
  // The order matters, as all cases share one instance: the three failures expect the Sub Panel
  // left by 21, and the last case shows that id 1 is good, so HM_PANELNAME alone made it fail
  // before.
  for (const Case& c : cases) {
    EXPECT_EQ(LONGFROMMR(display(h, c.id, c.how)), c.rc) << c.id;
    EXPECT_TRUE(shown_text(h).startsWith(c.heading)) << c.id << ": " << shown_text(h).toStdString();
  }
}

TEST_F(InstanceTest, WindowTitleAndAccessibleNames) {
  HWND h = instance();
  ASSERT_EQ(LONGFROMMR(display(h, 10)), 0u);
  QWidget* w = help_window(h);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Test Title");
  EXPECT_EQ(w->accessibleName(), "Test Title");
  EXPECT_EQ(w->findChild<QTextBrowser*>()->accessibleName(), "Main Window");
  EXPECT_NE(button(h, "Back"), nullptr);
  EXPECT_NE(button(h, "Contents"), nullptr);
  EXPECT_TRUE(shown_text(h).contains("The main window."));
}

TEST_F(InstanceTest, MissingLibraryShowsNothing) {
  HWND h = instance("NOSUCH.HLP");
  EXPECT_NE(LONGFROMMR(display(h, 1)), 0u);
  EXPECT_EQ(help_window(h), nullptr);
}

TEST_F(InstanceTest, LinksBackAndContents) {
  HWND hwndClient = 0;
  HWND f = frame(WIN_MAIN, &hwndClient);
  HWND h = instance();
  // A link that fails has no caller to answer, so its error arrives as HM_ERROR at the associated
  // window; the frame is therefore associated before hmErrors is checked.
  ASSERT_TRUE(WinAssociateHelpInstance(h, f));
  ASSERT_EQ(LONGFROMMR(display(h, 20)), 0u);
  QTextBrowser* text = help_window(h)->findChild<QTextBrowser*>();
  EXPECT_FALSE(button(h, "Back")->isEnabled());

  // Tab to the first link of the panel and press Enter, as a person does without a mouse.
  text->setFocus();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(text, &tab);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(text, &enter);
  EXPECT_TRUE(shown_text(h).startsWith("Sub Panel")) << shown_text(h).toStdString();

  emit text->anchorClicked(QUrl("panel:99"));  // a link to a panel the library lacks
  EXPECT_TRUE(shown_text(h).startsWith("Sub Panel"));
  EXPECT_EQ(hmErrors, std::vector<ULONG>{HMERR_PANEL_NOT_FOUND});

  button(h, "Contents")->click();
  EXPECT_TRUE(shown_text(h).startsWith("Test Help")) << shown_text(h).toStdString();
  for (const char* heading : {"Contents", "Main Window", "Second Panel", "Sub Panel", "Item Panel"})
    EXPECT_TRUE(shown_text(h).contains(heading)) << heading;
  EXPECT_FALSE(button(h, "Contents")->isEnabled());

  // The way back is now Second Panel, then Sub Panel; the failed link to 99 added no step, so two
  // clicks use it up and Back is disabled again.
  button(h, "Back")->click();
  EXPECT_TRUE(shown_text(h).startsWith("Sub Panel"));
  button(h, "Back")->click();
  EXPECT_TRUE(shown_text(h).startsWith("Second Panel"));
  EXPECT_FALSE(button(h, "Back")->isEnabled());
}

TEST_F(InstanceTest, ClosingForgetsTheWayBack) {
  HWND h = instance();
  display(h, 10);
  display(h, 20);
  EXPECT_TRUE(button(h, "Back")->isEnabled());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(help_window(h), &esc);
  EXPECT_FALSE(help_window(h)->isVisible());
  // The window was only hidden, and had the way back outlived that, Back would be enabled here and
  // lead to panel 20.
  display(h, 30);
  EXPECT_TRUE(shown_text(h).startsWith("Item Panel"));
  EXPECT_FALSE(button(h, "Back")->isEnabled());
}

TEST_F(InstanceTest, WindowStandsInItsCoverPage) {
  HWND h = instance();
  QSize screen = QApplication::primaryScreen()->size();
  // An all-zero cover page and one as large as the screen both give 640 x 520 in the middle. {100,
  // 50, 500, 450} is used as it is: 500 - 100 wide, 450 - 50 high, and its top edge, counted from
  // the bottom, becomes Qt's y 1080 - 450 = 630 on a screen 1080 high.
  struct Case {
    RECTL cover;
    QRect want;  // Qt coordinates, top-left origin
  } cases[] = {
      {{0, 0, 0, 0}, QRect((screen.width() - 640) / 2, (screen.height() - 520) / 2, 640, 520)},
      {{100, 50, 500, 450}, QRect(100, screen.height() - 450, 400, 400)},
      {{0, 0, screen.width(), screen.height()},
       QRect((screen.width() - 640) / 2, (screen.height() - 520) / 2, 640, 520)},
  };
  display(h, 1);
  for (const Case& c : cases) {
    // The posted message carries only the address of r, so r has to live until pump() has had it
    // handled; geometry read before that would still be the previous one.
    RECTL r = c.cover;
    ASSERT_TRUE(WinPostMsg(h, HM_SET_COVERPAGE_SIZE, MPFROMP(&r), MPVOID));
    pump();
    EXPECT_EQ(help_window(h)->geometry(), c.want) << c.cover.xLeft << "," << c.cover.yTop;
  }
}

TEST_F(InstanceTest, AssociationNeedsAWindowAndAnInstance) {
  HWND client = 0;
  HWND f = frame(WIN_MAIN, &client);
  HWND h = instance();
  EXPECT_FALSE(WinAssociateHelpInstance(h, (HWND)0x7777));
  EXPECT_FALSE(WinAssociateHelpInstance(h, HWND_DESKTOP));
  EXPECT_FALSE(WinAssociateHelpInstance(f, f));  // a frame is no help instance
  EXPECT_TRUE(WinAssociateHelpInstance(h, f));
  // A null instance takes the association away again.
  EXPECT_TRUE(WinAssociateHelpInstance(NULLHANDLE, f));
}

TEST_F(InstanceTest, DestroyClosesTheWindowAndEndsTheInstance) {
  HWND client = 0;
  HWND f = frame(WIN_MAIN, &client);
  HWND h = instance();
  ASSERT_TRUE(WinAssociateHelpInstance(h, f));
  display(h, 10);
  ASSERT_NE(help_window(h), nullptr);
  // The test destroys the instance itself, so its handle is taken off the fixture's list first.
  instances.clear();
  EXPECT_TRUE(WinDestroyHelpInstance(h));
  EXPECT_EQ(help_window(h), nullptr);
  EXPECT_FALSE(WinIsWindow(hab, h));
  EXPECT_FALSE(WinDestroyHelpInstance(h));
  EXPECT_FALSE(WinDestroyHelpInstance(f));
  // Searches by object name among Qt's top-level windows, because help_window() is asked with a
  // dead handle and could miss one left open.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "helpmgr-window");
  press_f1(client);  // no instance serves the frame any more: the key reaches the window
  EXPECT_EQ(f1Chars, 1);
}

TEST_F(InstanceTest, DestroyAfterTheQueueIsGone) {
  HWND h = instance();
  display(h, 1);
  instances.clear();
  ASSERT_TRUE(WinDestroyMsgQueue(hmq));
  EXPECT_TRUE(WinDestroyHelpInstance(h));
  // Leaves hmq naming a live queue again in place of the destroyed one.
  hmq = WinCreateMsgQueue(hab, 100);
}

}  // namespace

// Menus: the action bar from a menu resource, the system menu and what the score keeper does to
// it, and the commands that menu items send.
#include "fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

// Each test gets a new frame, so items that add_about puts into the system menu are gone in the
// next test. The frame starts hidden, and a test that sends keys has to show it first.
class MenuTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    frame = frame_with_client(
        FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_TASKLIST, &client);
  }
  // Adds the separator and "~About Tevora" the way the score keeper's WM_CREATE does.
  HWND add_about() {
    // The system menu is reached in two steps: FID_SYSMENU is a bar whose item at position 0 holds
    // the pull-down, and MM_QUERYITEM for that item's id yields the pull-down's handle in
    // hwndSubMenu.
    HWND sys = WinWindowFromID(frame, FID_SYSMENU);
    USHORT id = SHORT1FROMMR(WinSendMsg(sys, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), 0));
    MENUITEM mi;
    WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi));
    // MIT_END appends, so the order of the two inserts fixes the positions: Close stays at 0, the
    // separator takes 1 and the About item 2.
    MENUITEM sep = {MIT_END, MIS_SEPARATOR, 0, 0, NULLHANDLE, 0};
    MENUITEM about = {MIT_END, MIS_TEXT, 0, 10, NULLHANDLE, 0};
    WinSendMsg(mi.hwndSubMenu, MM_INSERTITEM, MPFROMP(&sep), MPFROMP(""));
    WinSendMsg(mi.hwndSubMenu, MM_INSERTITEM, MPFROMP(&about), MPFROMP("~About Tevora"));
    return mi.hwndSubMenu;
  }
  HWND frame = 0, client = 0;
};

TEST_F(MenuTest, ActionBarComesFromTheResource) {
  HWND bar = WinWindowFromID(frame, FID_MENU);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, 0, 0)), 3);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), 0)), 300);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(2), 0)), 1000);
  // Position 3 is one past the last of the three items. The cast to SHORT keeps the sign, so that
  // the answer can equal the negative MIT_ERROR.
  EXPECT_EQ((SHORT)SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(3), 0)), MIT_ERROR);
  MENUITEM mi;
  // The second half of the parameter says whether submenus are searched. Item 301 sits in a
  // pull-down, so it is found only with TRUE, and its position counts within that pull-down.
  EXPECT_FALSE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(301, FALSE), MPFROMP(&mi)));
  ASSERT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(301, TRUE), MPFROMP(&mi)));
  EXPECT_EQ(mi.iPosition, 0);
  char buf[32];
  WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(604, sizeof buf), MPFROMP(buf));
  EXPECT_STREQ(buf, "Choosen Golfer ~& Course");

  auto* qbar = qobject_cast<QMenuBar*>(widget(bar));
  ASSERT_NE(qbar, nullptr);
  QList<QAction*> acts = qbar->actions();
  ASSERT_EQ(acts.size(), 3);
  EXPECT_EQ(acts[0]->text(), "&Golfer");
  EXPECT_EQ(acts[2]->text(), "&Quit");
  ASSERT_NE(acts[1]->menu(), nullptr);
  // The query above returns the resource text unchanged, while the Qt action needs its own marks:
  // a tilde before a letter becomes '&', and a literal '&' is doubled. Here the tilde stands
  // before the '&' itself and leaves no mnemonic.
  EXPECT_EQ(acts[1]->menu()->actions()[0]->text(), "Choosen Golfer && Course");
}

TEST_F(MenuTest, ItemsSendCommandsToTheClient) {
  HWND bar = WinWindowFromID(frame, FID_MENU);
  auto* qbar = qobject_cast<QMenuBar*>(widget(bar));
  rec.start({WM_COMMAND});
  qbar->actions()[0]->menu()->actions()[1]->trigger();  // ~Golfer / ~Choose
  qbar->actions()[2]->trigger();                        // ~Quit, an item of the bar itself
  pump();
  std::vector<Rec> want = {{client, WM_COMMAND, 303, MAKEULONG(CMDSRC_MENU, TRUE)},
                           {client, WM_COMMAND, 1000, MAKEULONG(CMDSRC_MENU, TRUE)}};
  EXPECT_EQ(rec.log, want);
}

TEST_F(MenuTest, SystemMenuTakesTheProgramsItemsAndCloses) {
  HWND pull = add_about();
  ASSERT_NE(pull, NULLHANDLE);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pull, MM_QUERYITEMCOUNT, 0, 0)), 3);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pull, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), 0)), SC_CLOSE);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pull, MM_ITEMIDFROMPOSITION, MPFROMSHORT(2), 0)), 10);

  auto* qbar = qobject_cast<QMenuBar*>(widget(WinWindowFromID(frame, FID_MENU)));
  auto* btn = qobject_cast<QToolButton*>(qbar->cornerWidget(Qt::TopLeftCorner));
  ASSERT_NE(btn, nullptr);
  ASSERT_NE(btn->menu(), nullptr);
  QList<QAction*> acts = btn->menu()->actions();
  ASSERT_EQ(acts.size(), 3);
  EXPECT_EQ(acts[0]->text(), "&Close");
  EXPECT_TRUE(acts[1]->isSeparator());
  EXPECT_EQ(acts[2]->text(), "&About Tevora");

  // Close arrives as WM_CLOSE with both parameters zero, not as a WM_COMMAND carrying SC_CLOSE, so
  // both messages are recorded.
  rec.start({WM_COMMAND, WM_CLOSE});
  acts[2]->trigger();
  acts[0]->trigger();
  pump();
  std::vector<Rec> want = {{client, WM_COMMAND, 10, MAKEULONG(CMDSRC_MENU, TRUE)}, {client, WM_CLOSE, 0, 0}};
  EXPECT_EQ(rec.log, want);
}

// The mnemonic letters work with Alt; Alt+Space opens the system menu.
TEST_F(MenuTest, KeyboardReachesTheMenus) {
  // Key events need a visible, active window, and the frame was created hidden.
  WinSetWindowPos(frame, HWND_TOP, 100, 100, 630, 470, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  pump();
  ASSERT_TRUE(widget(frame)->isActiveWindow());
  rec.start({WM_COMMAND});
  QTest::keyClick(widget(client), Qt::Key_Q, Qt::AltModifier);
  pump();
  // The message equals the one a triggered action sends, with the upper half of the second
  // parameter TRUE for the keyboard too.
  std::vector<Rec> want = {{client, WM_COMMAND, 1000, MAKEULONG(CMDSRC_MENU, TRUE)}};
  EXPECT_EQ(rec.log, want);

  HWND pull = add_about();
  auto* popup = qobject_cast<QMenu*>(widget(pull));
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(widget(client), Qt::Key_Space, Qt::AltModifier);
  pump();
  EXPECT_TRUE(popup->isVisible());
  popup->close();
}

}  // namespace

// Windows: creation of frames and clients, the window tree, texts, window words, position and
// size, and what a handle of no window does.
#include "fixture.h"

#include <cstring>
#include <functional>

namespace {

// Checks the window calls against real frames and clients: what creation builds, what setters
// store, how children are found, and what stale handles and state changes do. Most tests make a
// frame through frame_with_client() and work on the client it hands back. Children of the class
// TestClient report to the shared recorder, while WC_STATIC children serve as plain tree nodes.
// Several tests build step by step on the same windows, so their statements cannot be reordered
// freely.
class WindowTest : public PmTest {};

TEST_F(WindowTest, StdWindowHasItsFrameControlsAndClient) {
  HWND client = 0;
  HWND frame = frame_with_client(
      FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_TASKLIST, &client);
  ASSERT_NE(frame, NULLHANDLE);
  ASSERT_NE(client, NULLHANDLE);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  EXPECT_EQ(WinQueryWindow(client, QW_PARENT), frame);
  EXPECT_EQ(WinQueryWindow(frame, QW_PARENT), HWND_DESKTOP);
  EXPECT_NE(WinWindowFromID(frame, FID_SYSMENU), NULLHANDLE);
  EXPECT_NE(WinWindowFromID(frame, FID_MENU), NULLHANDLE);
  EXPECT_NE(WinWindowFromID(frame, FID_TITLEBAR), NULLHANDLE);
  EXPECT_FALSE(WinIsWindowVisible(frame));  // created without WS_VISIBLE
  ASSERT_FALSE(rec.log.empty());
  EXPECT_EQ(rec.log.front().msg, (ULONG)WM_CREATE);
  EXPECT_EQ(rec.log.front().hwnd, client);
}

TEST_F(WindowTest, MissingClientClassOrMenuCreatesNothing) {
  ULONG fcf = FCF_TITLEBAR;
  // Starts as a value that is not NULLHANDLE, so the check below proves that the failed call
  // cleared it.
  HWND client = 1;
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "NoSuchClass", "x", 0, 0, 0, &client), NULLHANDLE);
  EXPECT_EQ(client, NULLHANDLE);
  // The client class is good this time; what fails is menu 4711, which the test resources do not
  // have.
  fcf = FCF_MENU;
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "TestClient", "x", 0, 0, 4711, &client), NULLHANDLE);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_RESOURCE_NOT_FOUND);
}

TEST_F(WindowTest, SetValuesAndQueryThemBack) {
  HWND client = 0;
  HWND frame = frame_with_client(FCF_TITLEBAR | FCF_MENU, &client);
  char buf[64];
  ASSERT_TRUE(WinSetWindowText(frame, "Tevora v8.3"));
  // The count leaves out the terminating zero: "Tevora v8.3" has 11 characters.
  EXPECT_EQ(WinQueryWindowText(frame, sizeof buf, buf), 11);
  EXPECT_STREQ(buf, "Tevora v8.3");
  EXPECT_EQ(WinQueryWindowText(frame, 4, buf), 3);  // cut to the buffer, terminated
  EXPECT_STREQ(buf, "Tev");
  EXPECT_EQ(WinQueryWindowTextLength(frame), 11);

  int thing = 7;
  ASSERT_TRUE(WinSetWindowPtr(frame, QWL_USER, &thing));
  EXPECT_EQ(WinQueryWindowPtr(frame, QWL_USER), &thing);
  // A ULONG takes 4 bytes, so offset 4 fills bytes 4 to 7 and is the last that fits in the class's
  // 8.
  ASSERT_TRUE(WinSetWindowULong(client, 4, 0xCAFEu));
  EXPECT_EQ(WinQueryWindowULong(client, 4), 0xCAFEu);
  EXPECT_EQ(WinQueryWindowUShort(client, QWS_ID), FID_CLIENT);
  EXPECT_FALSE(WinSetWindowULong(client, 8, 1));  // past the class's 8 bytes of words
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_PARAMETER_OUT_OF_RANGE);

  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 197, 149, 630, 470, SWP_SIZE | SWP_MOVE | SWP_ZORDER));
  SWP swp;
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  EXPECT_EQ(swp.x, 197);
  EXPECT_EQ(swp.y, 149);
  EXPECT_EQ(swp.cx, 630);
  EXPECT_EQ(swp.cy, 470);
  RECTL rc;
  ASSERT_TRUE(WinQueryWindowRect(client, &rc));
  EXPECT_EQ(rc.xLeft, 0);
  EXPECT_EQ(rc.yBottom, 0);
  // The client is as wide as the frame, so the dialog-free frame takes nothing from its sides;
  // only the height shrinks.
  EXPECT_EQ(rc.xRight, 630);
  EXPECT_GT(rc.yTop, 400);  // the action bar takes the top
  EXPECT_LT(rc.yTop, 470);

  POINTL pt[2] = {{5, 5}, {0, 0}};
  ASSERT_TRUE(WinMapWindowPoints(client, HWND_DESKTOP, pt, 2));
  // The client's origin is the frame's lower left corner, because the action bar takes its space
  // at the top. The point (5, 5) thus becomes 197 + 5 = 202 and 149 + 5 = 154.
  EXPECT_EQ(pt[0].x, 202);
  EXPECT_EQ(pt[0].y, 154);
  EXPECT_EQ(pt[1].x, 197);

  ASSERT_TRUE(WinEnableWindow(client, FALSE));
  EXPECT_FALSE(WinIsWindowEnabled(client));
  ASSERT_TRUE(WinShowWindow(frame, TRUE));
  // Only the frame was shown, yet the client is asked: a window counts as visible only when its
  // parents are visible too.
  EXPECT_TRUE(WinIsWindowVisible(client));
  // Without SWP_SIZE the zero width and height are ignored.
  ASSERT_TRUE(WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE | SWP_ACTIVATE | SWP_MOVE));
  ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
  EXPECT_TRUE(swp.fl & SWP_MINIMIZE);
}

TEST_F(WindowTest, TreeAndIdsAreFoundAgain) {
  HWND client = 0;
  HWND frame = frame_with_client(FCF_TITLEBAR | FCF_SYSMENU, &client);
  HWND a = WinCreateWindow(client, WC_STATIC, "a", WS_VISIBLE, 0, 0, 10, 10, client, HWND_TOP, 11, nullptr,
                           nullptr);
  HWND b = WinCreateWindow(client, WC_STATIC, "b", WS_VISIBLE, 0, 0, 10, 10, client, HWND_TOP, 12, nullptr,
                           nullptr);
  // Siblings are walked in creation order: a comes first and b follows, although both were created
  // with HWND_TOP.
  EXPECT_EQ(WinQueryWindow(client, QW_TOP), a);
  EXPECT_EQ(WinQueryWindow(a, QW_NEXT), b);
  EXPECT_EQ(WinQueryWindow(b, QW_NEXT), NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(b, QW_PREV), a);
  EXPECT_EQ(WinQueryWindow(a, QW_OWNER), client);
  EXPECT_EQ(WinWindowFromID(client, 12), b);
  EXPECT_EQ(WinWindowFromID(client, 13), NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(frame, QW_PARENT), HWND_DESKTOP);
  // Ids are found as they are now: the first child in creation order that has it.
  HWND c = WinCreateWindow(client, WC_STATIC, "c", WS_VISIBLE, 0, 0, 10, 10, client, HWND_TOP, 12, nullptr,
                           nullptr);
  // The cases run in order and each starts from the tree the last one left. At first a has 11
  // while b and c share 12. Then a moves to 13, so 11 finds nothing; with b destroyed, 12 finds c;
  // with a destroyed, 13 finds nothing.
  struct Case {
    const char* what;
    std::function<void()> change;
    ULONG id;
    HWND want;
  } cases[] = {
      {"an id shared with a later child", [] {}, 12, b},
      {"a changed id", [&] { WinSetWindowUShort(a, QWS_ID, 13); }, 13, a},
      {"the id it had before", [] {}, 11, NULLHANDLE},
      {"an id whose first child is gone", [&] { WinDestroyWindow(b); }, 12, c},
      {"the id of a destroyed child", [&] { WinDestroyWindow(a); }, 13, NULLHANDLE},
  };
  for (auto& k : cases) {
    k.change();
    EXPECT_EQ(WinWindowFromID(client, k.id), k.want) << k.what;
  }
}

// Each call given a handle of a destroyed window fails, changes nothing and leaves
// PMERR_INVALID_HWND.
TEST_F(WindowTest, BadHandleGivesTheErrorAndChangesNothing) {
  HWND client = 0;
  HWND frame = frame_with_client(FCF_TITLEBAR, &client);
  HWND gone = WinCreateWindow(client, WC_STATIC, "x", 0, 0, 0, 1, 1, client, HWND_TOP, 1, nullptr, nullptr);
  ASSERT_TRUE(WinDestroyWindow(gone));
  // A new window may take the freed slot; the old handle still names nothing.
  HWND again = WinCreateWindow(client, WC_STATIC, "y", 0, 0, 0, 1, 1, client, HWND_TOP, 1, nullptr, nullptr);
  // The handles must differ even if the slot is reused, or the calls below would act on the new
  // window.
  ASSERT_NE(again, gone);
  // These start with known contents, so the checks after the loop can tell whether a failed call
  // wrote to them.
  char buf[8] = "keep";
  SWP swp = {};
  RECTL rc = {1, 2, 3, 4};
  POINTL pt = {9, 9};
  // Each call is reduced to a bool, since failure is zero for all of them, whether they return a
  // flag, a length or a handle.
  struct Case {
    const char* name;
    std::function<bool()> call;
  } cases[] = {
      {"WinSetWindowText", [&] { return WinSetWindowText(gone, "new") != 0; }},
      {"WinQueryWindowText", [&] { return WinQueryWindowText(gone, sizeof buf, buf) != 0; }},
      {"WinSetWindowPos", [&] { return WinSetWindowPos(gone, HWND_TOP, 1, 1, 1, 1, SWP_MOVE) != 0; }},
      {"WinQueryWindowPos", [&] { return WinQueryWindowPos(gone, &swp) != 0; }},
      {"WinQueryWindowRect", [&] { return WinQueryWindowRect(gone, &rc) != 0; }},
      {"WinMapWindowPoints", [&] { return WinMapWindowPoints(gone, HWND_DESKTOP, &pt, 1) != 0; }},
      {"WinShowWindow", [&] { return WinShowWindow(gone, TRUE) != 0; }},
      {"WinEnableWindow", [&] { return WinEnableWindow(gone, FALSE) != 0; }},
      {"WinSetFocus", [&] { return WinSetFocus(HWND_DESKTOP, gone) != 0; }},
      {"WinDestroyWindow", [&] { return WinDestroyWindow(gone) != 0; }},
      {"WinPostMsg", [&] { return WinPostMsg(gone, WM_USER, 0, 0) != 0; }},
      {"WinSendMsg", [&] { return WinSendMsg(gone, WM_USER, 0, 0) != 0; }},
      {"WinSetWindowPtr", [&] { return WinSetWindowPtr(gone, QWL_USER, buf) != 0; }},
      {"WinQueryWindow", [&] { return WinQueryWindow(gone, QW_PARENT) != 0; }},
      {"WinWindowFromID", [&] { return WinWindowFromID(gone, 1) != 0; }},
      {"WinDismissDlg", [&] { return WinDismissDlg(gone, 1) != 0; }},
      {"WinInvalidateRegion", [&] { return WinInvalidateRegion(gone, 0, FALSE) != 0; }},
  };
  for (auto& c : cases) {
    // Reading the error also resets it, so an error left by the previous case cannot pass for this
    // one's.
    WinGetLastError(hab);
    EXPECT_FALSE(c.call()) << c.name;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_INVALID_HWND) << c.name;
  }
  EXPECT_STREQ(buf, "");  // the query emptied its buffer and wrote nothing else
  EXPECT_EQ(rc.xLeft, 1);
  EXPECT_EQ(pt.x, 9);
  // The new window still has its own text, so neither the "new" text nor the destroy call reached
  // it through the old handle.
  EXPECT_EQ(WinQueryWindowText(again, sizeof buf, buf), 1);
  EXPECT_STREQ(buf, "y");
  EXPECT_EQ(WinQueryWindow(client, QW_BOTTOM), again);
  (void)frame;
}

// Sizing the frame sends WM_SIZE to the client; showing sends WM_SHOW; destroying sends
// WM_DESTROY to the window before its children.
TEST_F(WindowTest, MessagesOfSizingShowingAndDestroying) {
  HWND client = 0;
  HWND frame = frame_with_client(FCF_TITLEBAR, &client);
  HWND kid = WinCreateWindow(client, "TestClient", "", WS_VISIBLE, 0, 0, 5, 5, client, HWND_TOP, 5, nullptr,
                             nullptr);
  // Started after the windows exist, so that only the changes below are logged. The child uses the
  // recording class too, and its messages land in the same log.
  rec.start({WM_SIZE, WM_SHOW, WM_DESTROY});
  WinSetWindowPos(frame, HWND_TOP, 0, 0, 300, 200, SWP_SIZE);
  WinShowWindow(client, FALSE);
  WinShowWindow(client, FALSE);  // no change, no message
  WinDestroyWindow(client);
  // The sizes in WM_SIZE are old, then new, with the width in the low word and the height in the
  // high word: 300 by 200 is 200 * 65536 + 300. The child is absent from the first two rows, as
  // neither resizing nor hiding its parent sends it a watched message.
  std::vector<Rec> want = {
      {client, WM_SIZE, MAKEULONG(0, 0), MAKEULONG(300, 200)},
      {client, WM_SHOW, FALSE, 0},
      {client, WM_DESTROY, 0, 0},
      {kid, WM_DESTROY, 0, 0},
  };
  EXPECT_EQ(rec.log, want);
}

}  // namespace

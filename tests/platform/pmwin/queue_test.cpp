// The queue: posted messages come out in order, WM_QUIT ends WinGetMsg, WinPeekMsg looks without
// taking, and a message for a window destroyed meanwhile is dropped.
#include "fixture.h"

namespace {

// Drives the message queue with a recording client window and compares what reaches its procedure
// with what was posted or sent. Each test creates its windows before it calls rec.start(), which
// empties the log, so messages of creation do not count. Messages then leave the queue through a
// loop written out in the test or through pump(), and rec.log holds the watched ones in order of
// arrival.
class QueueTest : public PmTest {};

TEST_F(QueueTest, PostedMessagesComeOutInOrderAndQuitEndsTheLoop) {
  HWND client = 0;
  frame_with_client(FCF_TITLEBAR, &client);
  rec.start({WM_USER, WM_USER + 1, WM_USER + 2});
  WinPostMsg(client, WM_USER, MPFROMSHORT(1), MPVOID);
  WinPostMsg(client, WM_USER + 1, MPFROMSHORT(2), MPVOID);
  WinPostMsg(client, WM_QUIT, MPVOID, MPVOID);
  // Posted behind WM_QUIT, so the loop has to stop with this message still queued. It is what the
  // peeks below find.
  WinPostMsg(client, WM_USER + 2, MPVOID, MPVOID);
  QMSG q;
  int loops = 0;
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(hab, &q);
    ++loops;
  }
  EXPECT_EQ(loops, 2);
  std::vector<Rec> want = {{client, WM_USER, 1, 0}, {client, WM_USER + 1, 2, 0}};
  EXPECT_EQ(rec.log, want);
  ASSERT_TRUE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(q.msg, (ULONG)(WM_USER + 2));
  ASSERT_TRUE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE));
  EXPECT_FALSE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, SendCallsAtOnceAndPostWaits) {
  HWND client = 0;
  frame_with_client(FCF_TITLEBAR, &client);
  rec.start({WM_USER});
  WinPostMsg(client, WM_USER, MPFROMSHORT(1), MPVOID);
  WinSendMsg(client, WM_USER, MPFROMSHORT(2), MPVOID);
  // Only the sent message, with 2, is logged so far: sending goes past the queue, although the 1
  // was posted earlier.
  ASSERT_EQ(rec.log.size(), 1u);
  EXPECT_EQ(rec.log[0].mp1, 2u);
  pump();
  ASSERT_EQ(rec.log.size(), 2u);
  EXPECT_EQ(rec.log[1].mp1, 1u);
}

TEST_F(QueueTest, MessageForADestroyedWindowIsDropped) {
  HWND client = 0;
  HWND frame = frame_with_client(FCF_TITLEBAR, &client);
  HWND kid = WinCreateWindow(client, "TestClient", "", 0, 0, 0, 5, 5, client, HWND_TOP, 5, nullptr, nullptr);
  rec.start({WM_USER});
  WinPostMsg(kid, WM_USER, MPVOID, MPVOID);
  WinDestroyWindow(kid);
  pump();
  EXPECT_TRUE(rec.log.empty());
  (void)frame;
}

TEST_F(QueueTest, ClosingAWindowWithoutHandlingItQuits) {
  HWND client = 0;
  frame_with_client(FCF_TITLEBAR | FCF_SYSMENU, &client);
  HWND frame = WinQueryWindow(client, QW_PARENT);
  WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  rec.start({WM_CLOSE});
  QMSG q;
  int n = 0;
  // The limit of 10 ends the loop if WM_QUIT never comes, so a failure does not hang on a stream
  // of other messages.
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0) && n < 10) {
    WinDispatchMsg(hab, &q);
    ++n;
  }
  // WinGetMsg fills q even when it returns FALSE, which is how WM_QUIT can be seen here.
  EXPECT_EQ(q.msg, (ULONG)WM_QUIT);
  std::vector<Rec> want = {{client, WM_CLOSE, 0, 0}};
  EXPECT_EQ(rec.log, want);
}

}  // namespace

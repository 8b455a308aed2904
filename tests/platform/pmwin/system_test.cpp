// System values, pointers and the alarm; strings, messages and resources; the code page.
#include "fixture.h"
#include "pmwin_ext.h"

#include "doscalls/doscalls_codepage.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

class SystemTest : public PmTest {};

TEST_F(SystemTest, ScreenSizeOfTheTestScreen) {
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 1024);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 768);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, 9999), 0);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_PARAMETER_OUT_OF_RANGE);
}

TEST_F(SystemTest, WaitAndArrowPointers) {
  HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  ASSERT_NE(wait, arrow);
  HWND client = 0;
  HWND frame = frame_with_client(FCF_TITLEBAR, &client);
  WinShowWindow(frame, TRUE);
  ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));  // a window shows it: at once
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
  WinSetPointer(HWND_DESKTOP, wait);  // twice: one arrow still takes it away
  WinSetPointer(HWND_DESKTOP, arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), arrow);
  EXPECT_FALSE(WinSetPointer(client, wait));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_INVALID_HWND);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// With no window on the screen the wait pointer has nothing to show on: it is the pointer the
// program has, and the toolkit gets it when the program next waits for messages, unless the arrow
// came back before.
TEST_F(SystemTest, WaitPointerWithNoWindowShownWaitsForTheMessageLoop) {
  HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  QMSG q;
  ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  WinSetPointer(HWND_DESKTOP, arrow);  // back before the program waits: never handed over
  WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), arrow);
  WinSetPointer(HWND_DESKTOP, wait);
  WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE);  // still wanted when the program waits
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
  WinSetPointer(HWND_DESKTOP, arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SystemTest, PointerGoesToTheScreenCentre) {
  ASSERT_TRUE(WinSetPointerPos(HWND_DESKTOP, 512, 384));
  EXPECT_EQ(QCursor::pos(), QPoint(512, 768 - 1 - 384));
  EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
  EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 7));
}

TEST_F(SystemTest, StringsAndMessagesByIdWithinTheirBuffers) {
  struct Case {
    bool message;
    ULONG id;
    LONG cch;
    LONG wantLen;
    const char* want;
  } cases[] = {
      {false, 105, 20, 6, "Tevora"},
      {false, 104, 20, 8, "GOLF.HLP"},
      {false, 104, 5, 4, "GOLF"},
      {false, 999, 20, 0, ""},
      {true, 9513, 50, 22, "Failed to load string."},
      {true, 9514, 8, 7, "Failed "},
      {true, 104, 20, 0, ""},
  };
  for (auto& c : cases) {
    char buf[64] = "junk";
    LONG n = c.message ? (LONG)WinLoadMessage(hab, NULLHANDLE, c.id, c.cch, buf)
                       : WinLoadString(hab, NULLHANDLE, c.id, c.cch, buf);
    EXPECT_EQ(n, c.wantLen) << c.id;
    EXPECT_STREQ(buf, c.want) << c.id;
  }
  EXPECT_EQ(TvxFindResource(NULLHANDLE, RT_DIALOG, 4711), nullptr);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(TvxFindResource(7, RT_DIALOG, DLG_LIST), nullptr);  // another module has no table
  EXPECT_NE(TvxFindResource(NULLHANDLE, RT_DIALOG, DLG_LIST), nullptr);
}

TEST(CodePageTest, EveryByteComesBackAndForeignCharactersAreMarked) {
  EXPECT_STREQ(CpName(), "CP437");
  for (int b = 1; b < 256; ++b) {
    std::string one(1, (char)b);
    bool lossless = false;
    EXPECT_EQ(CpFromUtf8(CpToUtf8(one), &lossless), one) << b;
    EXPECT_TRUE(lossless) << b;
  }
  EXPECT_EQ(CpToUtf8("M\x81ller"), "Müller");
  EXPECT_EQ(CpFromUtf8("Müller"), "M\x81ller");
  bool lossless = true;
  EXPECT_EQ(CpFromUtf8("5 €", &lossless), "5 ?");
  EXPECT_FALSE(lossless);
  EXPECT_TRUE(CpHasChar(U'ü'));
  EXPECT_FALSE(CpHasChar(U'€'));
}

}  // namespace

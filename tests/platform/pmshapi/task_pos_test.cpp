// WinQueryTaskSizePos on the checked-in 1024 x 768 offscreen screen.
#include "pmshapi.h"

#include <gtest/gtest.h>

#include <cstring>

// The suggested window leaves an eighth of the screen free on each side: at 1024 x 768 it stands
// at (128, 96) and is 768 x 576.
TEST(TaskSizePos, SuggestsTheMiddleOfTheScreen) {
  HAB hab = WinInitialize(0);
  SWP swp;
  // Filled with a pattern so that a field the call leaves unset fails its check.
  memset(&swp, 0x55, sizeof swp);
  ASSERT_EQ(WinQueryTaskSizePos(hab, 0, &swp), 0u);
  LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  ASSERT_GT(cx, 0);
  EXPECT_EQ(swp.fl, (ULONG)(SWP_MOVE | SWP_SIZE));
  EXPECT_EQ(swp.x, cx / 8);
  EXPECT_EQ(swp.y, cy / 8);
  EXPECT_EQ(swp.x + swp.cx + swp.x, cx);  // centred
  EXPECT_EQ(swp.y + swp.cy + swp.y, cy);
  EXPECT_EQ(swp.hwndInsertBehind, HWND_TOP);
  EXPECT_EQ(swp.hwnd, NULLHANDLE);
}

TEST(TaskSizePos, NoRecordIsAnError) { EXPECT_NE(WinQueryTaskSizePos(0, 0, nullptr), 0u); }

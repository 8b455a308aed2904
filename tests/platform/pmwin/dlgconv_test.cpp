// The dialog convention: centred placement with the pointer at the screen centre, fill once per
// opening, and closing by minimising before the dialog ends.
#include "fixture.h"
#include "pmwin_ext.h"

#include <QCursor>

namespace {

class DlgConvTest : public PmTest {};

TEST_F(DlgConvTest, PlacesCentredAndMovesThePointerToTheScreenCentre) {
  struct Case {
    LONG cx, cy, x, y;
  } cases[] = {
      {300, 201, 362, 283},   // 1024 x 768 screen: (1024-300)/2, (768-201)/2 truncated
      {1100, 800, -38, -16},  // larger than the screen: negative position
  };
  for (const Case& c : cases) {
    HWND client;
    HWND f = frame_with_client(FCF_TITLEBAR | FCF_DLGBORDER, &client);
    WinSetWindowPos(f, HWND_TOP, 10, 10, c.cx, c.cy, SWP_SIZE | SWP_MOVE);
    TvxDlgPlace(f);
    SWP swp;
    WinQueryWindowPos(f, &swp);
    EXPECT_EQ(swp.x, c.x) << c.cx;
    EXPECT_EQ(swp.y, c.y) << c.cx;
    EXPECT_TRUE(WinIsWindowVisible(f));
    EXPECT_EQ(QCursor::pos(), QPoint(512, 768 - 1 - 384));  // (512, 384) from the lower left
  }
}

int fills = 0;
VOID count_fill(HWND) { ++fills; }

TEST_F(DlgConvTest, FillsOncePerOpening) {
  ULONG loaded = FALSE;
  fills = 0;
  TvxDlgFillOnce(NULLHANDLE, &loaded, count_fill);
  TvxDlgFillOnce(NULLHANDLE, &loaded, count_fill);  // activated again: no second fill
  EXPECT_EQ(fills, 1);
  EXPECT_TRUE(loaded);
  loaded = FALSE;  // the next opening clears the flag
  TvxDlgFillOnce(NULLHANDLE, &loaded, count_fill);
  EXPECT_EQ(fills, 2);
}

TEST_F(DlgConvTest, CloseMinimisesFirstThenEndsWithResultOne) {
  static SWP seen;
  onMessage = [](HWND h, ULONG msg, MPARAM, MPARAM) {
    if (msg == WM_INITDLG)
      later([h] {
        TvxDlgMinimise(h);
        WinQueryWindowPos(h, &seen);  // still alive, already gone from view
        TvxDlgClose(h);
      });
    return false;
  };
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, DLG_FIELDS, nullptr), 1u);
  EXPECT_TRUE(seen.fl & SWP_MINIMIZE);
}

}  // namespace

// The three addition dialogs (golfer, course, round) open centred on the 1024 x 768 screen, with
// the size of their templates and their titles.
#include <QTest>

#include <cstring>

#include "golf/resources/roster_resources.h"
#include "golf/resources/rounds_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/rounds/round_add.h"
#include "golf/shell/globals.h"
#include "support/dialog_driver.h"

namespace {

class AddDialogTest : public GolfDialogTest {};

TEST_F(AddDialogTest, IsCentredWithTheTemplateSize) {
  struct Case {
    const char* title;
    ULONG id;
    PFNWP proc;
    LONG cx, cy;  // the template's size in pixels
  } cases[] = {
      {"Golfer Addition", DLG_GOLFER_ADD, GolferAddDlgProc, 440, 210},  // 220 x 84 dialog units
      {"Course Addition", DLG_COURSE_ADD, CourseAddDlgProc, 560, 500},  // 280 x 200 dialog units
      {"Round Addition", DLG_ROUND_ADD, RoundAddDlgProc, 560, 437},     // 280 x 175 dialog units
  };
  std::strcpy(choosengolfer, "Jack Nicklaus");  // the round dialog opens for a chosen pair
  std::strcpy(choosencourse, "Pebble Beach");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Script s;
    s.then([&c](HWND dlg) {
      SWP swp;
      WinQueryWindowPos(dlg, &swp);
      EXPECT_EQ(swp.cx, c.cx);
      EXPECT_EQ(swp.cy, c.cy);
      EXPECT_EQ(swp.x, (1024 - c.cx) / 2);
      EXPECT_EQ(swp.y, (768 - c.cy) / 2);
      char title[64];
      WinQueryWindowText(dlg, sizeof title, title);
      EXPECT_STREQ(title, c.title);
    });
    s.key(Qt::Key_Escape);
    run_dialog(c.id, c.proc, s);
  }
}

}  // namespace

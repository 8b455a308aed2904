// Check boxes, sliders, static texts, icons and group boxes.
#include "fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// Every test works on its own copy of the DLG_OTHERS dialog, with pending events already run, so
// nothing from its creation is still queued when a test starts to act.
class ControlsTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, DLG_OTHERS, nullptr);
    made.push_back(dlg);
    pump();
  }
  HWND dlg = 0;
};

TEST_F(ControlsTest, CheckBoxSetQueryAndClick) {
  auto* box = qobject_cast<QCheckBox*>(item_widget(dlg, ID_CHECK1));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "but1");
  // The reply is 0 although the box is checked afterwards, so it is not the new state.
  EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_CHECK1, BM_SETCHECK, MPFROMSHORT(1), 0)), 0);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_CHECK1, BM_QUERYCHECK, 0, 0)), 1);
  // Recording starts only after BM_SETCHECK. The log compared at the end holds just what the mouse
  // click and the Space key cause, one BN_CLICKED each.
  rec.start({WM_CONTROL});
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));  // on the box itself
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_CHECK1, BM_QUERYCHECK, 0, 0)), 0);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_CHECK2));
  QTest::keyClick(item_widget(dlg, ID_CHECK2), Qt::Key_Space);
  pump();
  EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_CHECK2, BM_QUERYCHECK, 0, 0)), 1);
  std::vector<Rec> want = {
      {dlg, WM_CONTROL, MAKEULONG(ID_CHECK1, BN_CLICKED), (ULONG)WinWindowFromID(dlg, ID_CHECK1)},
      {dlg, WM_CONTROL, MAKEULONG(ID_CHECK2, BN_CLICKED), (ULONG)WinWindowFromID(dlg, ID_CHECK2)},
  };
  EXPECT_EQ(rec.log, want);
}

// The progress dialog's use: ticks of two sizes, three scale texts, and the arm moved in pixels
// of the range that SLM_QUERYSLIDERINFO gives.
TEST_F(ControlsTest, SliderTicksTextsAndArm) {
  HWND s = WinWindowFromID(dlg, ID_SLIDER);
  MRESULT info = WinSendMsg(s, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), 0);
  // The high word counts the arm's positions, which start at 0, so the last one is one less.
  LONG range = SHORT2FROMMR(info) - 1;
  EXPECT_GT(range, 300);  // 188 units of shaft are 376 pixels
  // The arm cannot travel the whole shaft, so its range stays below the 376 pixels.
  EXPECT_LT(range, 376);
  EXPECT_EQ(SHORT1FROMMR(info), 0);
  // Ticks 0, 5 and 10 get size 6 and the others 3. The scale has these eleven ticks, so number 11
  // is refused below.
  for (USHORT t = 0; t <= 10; ++t)
    EXPECT_TRUE(WinSendMsg(s, SLM_SETTICKSIZE, MPFROM2SHORT(t, t % 5 == 0 ? 6 : 3), 0));
  EXPECT_FALSE(WinSendMsg(s, SLM_SETTICKSIZE, MPFROM2SHORT(11, 6), 0));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(s, SLM_QUERYTICKSIZE, MPFROMSHORT(5), 0)), 6);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(s, SLM_QUERYTICKSIZE, MPFROMSHORT(4), 0)), 3);
  WinSendMsg(s, SLM_SETSCALETEXT, MPFROMSHORT(10), MPFROMP("100  "));
  char buf[16];
  // The reply is the text length without the NUL, and the two trailing blanks count: "100  " gives
  // 5.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(s, SLM_QUERYSCALETEXT, MPFROM2SHORT(10, sizeof buf), MPFROMP(buf))), 5);
  EXPECT_STREQ(buf, "100  ");
  struct Case {
    LONG set;
    // Positions outside the range stop at its ends: range + 50 gives range, and -5 gives 0.
    LONG want;
  } cases[] = {{0, 0}, {range / 2, range / 2}, {range, range}, {range + 50, range}, {-5, 0}};
  for (auto& c : cases) {
    WinSendMsg(s, SLM_SETSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), MPFROMLONG(c.set));
    info = WinSendMsg(s, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), 0);
    // The cast makes a negative position visible as such; without it -5 would read as 65531.
    EXPECT_EQ((SHORT)SHORT1FROMMR(info), c.want) << c.set;
  }
}

TEST_F(ControlsTest, StaticsShowTextIconAndFrame) {
  auto* text = qobject_cast<QLabel*>(item_widget(dlg, 4001));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Text");
  WinSetDlgItemText(dlg, 4001, "Install is copying files...");
  EXPECT_EQ(text->text(), "Install is copying files...");
  // The accessible name has to follow the text, or a screen reader would go on announcing the old
  // one.
  EXPECT_EQ(text->accessibleName(), "Install is copying files...");
  auto* icon = qobject_cast<QLabel*>(item_widget(dlg, ID_ICON));
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(LONGFROMMR(WinSendDlgItemMsg(dlg, ID_ICON, SM_QUERYHANDLE, 0, 0)), 0u);
  ASSERT_FALSE(icon->pixmap().isNull());
  // A pixel inside the picture proves that the icon's own image is shown, not just a pixmap of
  // some kind.
  EXPECT_EQ(icon->pixmap().toImage().pixelColor(8, 8), QColor(Qt::green));
  EXPECT_NE(qobject_cast<QGroupBox*>(item_widget(dlg, 403)), nullptr);
  // A group box is only a frame, so it must not take the focus.
  EXPECT_EQ(item_widget(dlg, 403)->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(widget(dlg)->windowTitle(), "dialog.caption");
}

}  // namespace

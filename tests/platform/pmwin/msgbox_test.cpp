// Message boxes: the button pressed comes back as its MBID_ value; the default button, Escape,
// the caption and the text.
#include "fixture.h"

#include <QLabel>
#include <QTest>

namespace {

class MsgBoxTest : public PmTest {};

TEST_F(MsgBoxTest, AnswersByButtonKeyAndDefault) {
  struct Case {
    ULONG style;
    std::function<void()> act;
    ULONG want;
  } cases[] = {
      {MB_OK | MB_ERROR, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, MBID_OK},
      {MB_OK, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, MBID_OK},
      {MB_YESNO | MB_ICONEXCLAMATION, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
       MBID_YES},
      {MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SYSTEMMODAL,
       [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, MBID_NO},
      {MB_YESNO, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, MBID_NO},
      {MB_OKCANCEL, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, MBID_CANCEL},
      {MB_YESNO | MB_MOVEABLE,
       [] {
         HWND box = WinQueryActiveWindow(HWND_DESKTOP);
         QTest::mouseClick(item_widget(box, MBID_YES), Qt::LeftButton);
       },
       MBID_YES},
  };
  for (auto& c : cases) {
    later(c.act);
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Application installation is not yet complete.",
                            "Install Error", 0, c.style),
              c.want)
        << std::hex << c.style;
  }
}

TEST_F(MsgBoxTest, ShowsCaptionTextAndDefaultTitle) {
  QString title, text;
  later([&] {
    QWidget* w = QApplication::activeWindow();
    title = w->windowTitle();
    for (QLabel* l : w->findChildren<QLabel*>())
      if (!l->text().isEmpty()) text = l->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Failed to load string.", nullptr, 13, MB_OK | MB_ERROR);
  EXPECT_EQ(title, "Error");
  EXPECT_EQ(text, "Failed to load string.");
}

}  // namespace

namespace {

class FocusReturnTest : public PmTest {};

// Closing a message box or a modal dialog gives the focus back to the window that had it, in the
// toolkit too, so that the keyboard works at once, with or without a window manager.
TEST_F(FocusReturnTest, AModalBoxOrDialogGivesTheFocusBack) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, DLG_FIELDS, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  WinShowWindow(dlg, TRUE);
  HWND field = WinWindowFromID(dlg, ID_HOLE2);
  const std::function<void()> closers[] = {
      [] { WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Disk full.", "Error", 0, MB_OK | MB_ERROR); },
      [] { WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, DLG_LIST, nullptr); },
  };
  for (const auto& open_and_close : closers) {
    WinSetFocus(HWND_DESKTOP, field);
    later([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    open_and_close();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field);
    EXPECT_EQ(QApplication::focusWidget(), item_widget(dlg, ID_HOLE2));
  }
  WinDestroyWindow(dlg);
}

}  // namespace

// Entry fields: text limits, ES_AUTOTAB, read-only and centred fields, selection, EN_CHANGE, and
// texts typed in as code-page bytes.
#include "fixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class EntryFieldTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, DLG_FIELDS, nullptr);
    made.push_back(dlg);
    pump();
  }
  QLineEdit* edit(ULONG id) { return qobject_cast<QLineEdit*>(item_widget(dlg, id)); }
  std::string text(ULONG id) {
    char buf[64];
    WinQueryDlgItemText(dlg, id, sizeof buf, buf);
    return buf;
  }
  // Types into the field that has the focus and serves the queue.
  void type(const QString& s) {
    for (QChar c : s) {  // QTest knows only ASCII keys: the events are made here
      QKeyEvent press(QEvent::KeyPress, c.isLetter() ? c.toUpper().unicode() : 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(QApplication::focusWidget(), &press);
      QApplication::sendEvent(QApplication::focusWidget(), &release);
      pump();
    }
  }
  HWND focus_id() { return WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID); }
  HWND dlg = 0;
};

TEST_F(EntryFieldTest, AutoTabMovesOnWhenTheCharacterFillsTheField) {
  for (ULONG id : {ID_HOLE1, ID_HOLE2, ID_HOLE3})
    WinSendDlgItemMsg(dlg, id, EM_SETTEXTLIMIT, MPFROMSHORT(1), MPVOID);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_HOLE1));
  type("5");
  EXPECT_EQ(text(ID_HOLE1), "5");
  EXPECT_EQ(focus_id(), (HWND)ID_HOLE2);
  type("2");
  EXPECT_EQ(text(ID_HOLE2), "2");
  EXPECT_EQ(focus_id(), (HWND)ID_HOLE3);
  type("4");
  EXPECT_EQ(focus_id(), (HWND)DID_OK);  // the next tab stop after the last hole
  // Back into a full field by Backtab: its text is selected, and typing over it moves on again.
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_HOLE3));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  pump();
  ASSERT_EQ(focus_id(), (HWND)ID_HOLE2);
  type("7");
  EXPECT_EQ(text(ID_HOLE2), "7");
  EXPECT_EQ(focus_id(), (HWND)ID_HOLE3);
}

TEST_F(EntryFieldTest, LimitRefusesFurtherCharacters) {
  struct Case {
    SHORT limit;
    const char* typed;
    const char* kept;
  } cases[] = {{1, "ab", "a"}, {2, "abc", "ab"}, {10, "Jean Pierre", "Jean Pierr"}, {0, "x", ""}};
  for (auto& c : cases) {
    WinSetDlgItemText(dlg, ID_NAME, "");
    WinSendDlgItemMsg(dlg, ID_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(c.limit), MPVOID);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_NAME));
    type(c.typed);
    EXPECT_EQ(text(ID_NAME), c.kept) << c.typed;
    EXPECT_EQ(focus_id(), (HWND)ID_NAME) << "no ES_AUTOTAB: the focus stays";
  }
}

// A program text longer than the field's limit widens the widget's limit to hold it; a shorter
// text after it brings the field's own limit back, so that typing stops there again.
TEST_F(EntryFieldTest, ProgramTextsMoveTheWidgetLimitBothWays) {
  WinSendDlgItemMsg(dlg, ID_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(5), MPVOID);
  struct Case {
    const char* set;
    int widgetLimit;
  } cases[] = {{"Pebble B", 8}, {"Pebble B", 8}, {"Oak", 5}, {"", 5}, {"Lakesi", 6}, {"Oa", 5}};
  rec.start({WM_CONTROL});
  for (auto& c : cases) {
    WinSetDlgItemText(dlg, ID_NAME, c.set);
    EXPECT_EQ(edit(ID_NAME)->maxLength(), c.widgetLimit) << c.set;
    EXPECT_EQ(edit(ID_NAME)->text(), QString(c.set)) << c.set;
    EXPECT_EQ(text(ID_NAME), c.set);
  }
  EXPECT_EQ(rec.log.size(), std::size(cases)) << "one EN_CHANGE for each text set, no other";
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_NAME));
  edit(ID_NAME)->end(false);
  type("kRidge");
  EXPECT_EQ(text(ID_NAME), "OakRi");
}

// A read-only field set inside a window procedure (a count set for every line of a list fill)
// shows only its last text, once that procedure returns; a field the user can type into shows
// each text at once. A field made read-only by EM_SETREADONLY waits as well.
TEST_F(EntryFieldTest, ReadOnlyFieldsShowTheirLastTextWhenTheProcedureReturns) {
  WinSendDlgItemMsg(dlg, ID_HOLE1, EM_SETREADONLY, MPFROMSHORT(TRUE), MPVOID);
  std::vector<QString> inside;  // the count, the hole and the name as shown inside the procedure
  onMessage = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM) {
    if (msg != WM_USER) return false;
    for (USHORT i = 1; i <= 300; i++) WinSetDlgItemShort(hwnd, ID_COUNT, i, FALSE);
    WinSetDlgItemText(hwnd, ID_HOLE1, "7");
    WinSetDlgItemText(hwnd, ID_NAME, "Ann");
    inside = {edit(ID_COUNT)->text(), edit(ID_HOLE1)->text(), edit(ID_NAME)->text()};
    return true;
  };
  WinSendMsg(dlg, WM_USER, MPVOID, MPVOID);
  EXPECT_EQ(inside, (std::vector<QString>{"0", "", "Ann"}));
  EXPECT_EQ(edit(ID_COUNT)->text(), "300");
  EXPECT_EQ(edit(ID_HOLE1)->text(), "7");
  EXPECT_EQ(text(ID_COUNT), "300");
}

TEST_F(EntryFieldTest, TypedTextIsKeptInTheCodePage) {
  WinSendDlgItemMsg(dlg, ID_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(15), MPVOID);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_NAME));
  type(QString::fromUtf8("Müller€"));  // no euro sign in code page 437: refused
  EXPECT_EQ(text(ID_NAME), "M\x81ller");
  EXPECT_EQ(edit(ID_NAME)->text(), QString::fromUtf8("Müller"));
  WinSetDlgItemText(dlg, ID_NAME,
                    "\x9A"
                    "ber");
  EXPECT_EQ(edit(ID_NAME)->text(), QString::fromUtf8("Über"));
}

TEST_F(EntryFieldTest, ChangesAreNotifiedToTheOwner) {
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_HOLE1));
  rec.start({WM_CONTROL});
  WinSetDlgItemText(dlg, ID_NAME, "x");
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_NAME));
  type("y");
  HWND name = WinWindowFromID(dlg, ID_NAME), hole = WinWindowFromID(dlg, ID_HOLE1);
  std::vector<Rec> want = {
      {dlg, WM_CONTROL, MAKEULONG(ID_NAME, EN_CHANGE), (ULONG)name},
      {dlg, WM_CONTROL, MAKEULONG(ID_HOLE1, EN_KILLFOCUS), (ULONG)hole},
      {dlg, WM_CONTROL, MAKEULONG(ID_NAME, EN_SETFOCUS), (ULONG)name},
      {dlg, WM_CONTROL, MAKEULONG(ID_NAME, EN_CHANGE), (ULONG)name},
  };
  EXPECT_EQ(rec.log, want);
  EXPECT_TRUE(WinSendDlgItemMsg(dlg, ID_NAME, EM_QUERYCHANGED, 0, 0));
  EXPECT_FALSE(WinSendDlgItemMsg(dlg, ID_NAME, EM_QUERYCHANGED, 0, 0));
}

TEST_F(EntryFieldTest, ReadOnlyCentredFieldAndLongProgramText) {
  EXPECT_TRUE(edit(ID_COUNT)->isReadOnly());
  EXPECT_TRUE(edit(ID_COUNT)->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(WinSendDlgItemMsg(dlg, ID_COUNT, EM_QUERYREADONLY, 0, 0));
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_COUNT));
  type("9");
  EXPECT_EQ(text(ID_COUNT), "0");
  // A text longer than the default limit of 32 is kept whole.
  std::string path = "C:\\Program Files\\Tevora\\Golf Score Keeper";
  WinSetDlgItemText(dlg, ID_NAME, path.c_str());
  EXPECT_EQ(text(ID_NAME), path);
  EXPECT_EQ(edit(ID_NAME)->accessibleName(), "First Name");
}

TEST_F(EntryFieldTest, SelectionPlacesTheCursor) {
  WinSetDlgItemText(dlg, ID_NAME, "C:\\GOLF");
  WinSendDlgItemMsg(dlg, ID_NAME, EM_SETSEL, MPFROM2SHORT(7, 7), MPVOID);
  EXPECT_EQ(edit(ID_NAME)->cursorPosition(), 7);
  EXPECT_FALSE(edit(ID_NAME)->hasSelectedText());
  WinSendDlgItemMsg(dlg, ID_NAME, EM_SETSEL, MPFROM2SHORT(0, 2), MPVOID);
  EXPECT_EQ(edit(ID_NAME)->selectedText(), "C:");
}

}  // namespace

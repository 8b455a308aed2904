// The scripted user and the dialog fixture (see dialog_driver.h).
#include "support/dialog_driver.h"

#include <QApplication>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <memory>

#include "golf/resources/golf_resources.h"
#include "golf/shell/globals.h"
#include "pmwin/pmwin_qt.h"

namespace {

// Turns of the loop that a dialog may stay open after its script before the test gives up.
const int kIdleTurns = 200;

// Returns null when nothing has the focus, after recording a failure; callers test the result, so
// the script goes on instead of crashing.
QWidget* focused() {
  QWidget* w = QApplication::focusWidget();
  EXPECT_NE(w, nullptr) << "no widget has the focus";
  return w;
}

QListView* list_widget(HWND dlg, ULONG idList) {
  QListView* l = pmwin_list_view(WinWindowFromID(dlg, idList));
  EXPECT_NE(l, nullptr) << "no list box " << idList;
  return l;
}

// The point of line `row` in the list's viewport, scrolled into view.
QPoint line_point(QListView* l, int row) {
  EXPECT_LT(row, l->model()->rowCount());
  QModelIndex at = l->model()->index(row, 0);
  // Scrolling comes before the rectangle is taken, because a line outside the viewport would give
  // a point that a click cannot hit.
  l->scrollTo(at);
  return l->visualRect(at).center();
}

// The play of one script: the steps, the next one, and whether the dialog has ended.
struct Play {
  std::vector<Step> steps;
  size_t next = 0;
  int idle = 0;
  bool ended = false;
};

void turn(std::shared_ptr<Play> play) {
  // A timer may still be pending when the dialog ends. It then stops here and is not set again,
  // which releases the last reference to the play.
  if (play->ended) return;
  // Looked up on each turn, so a step acts on whatever is active by then, such as a message box
  // opened by an earlier step.
  HWND active = WinQueryActiveWindow(HWND_DESKTOP);
  if (play->next < play->steps.size()) {
    play->steps[play->next++](active);
  } else if (++play->idle > kIdleTurns) {
    ADD_FAILURE() << "the dialog is still open after its script";
    // Dismissing the window lets run_dialog return instead of hanging. The idle count restarts, so
    // a window still open beneath gets its own 200 turns.
    WinDismissDlg(active, DID_ERROR);
    play->idle = 0;
  }
  // Going through a zero timer gives the event loop a chance to handle what the step caused before
  // the next one runs.
  QTimer::singleShot(0, [play] { turn(play); });
}

}  // namespace

// Adds one step per character, so the focus is looked up anew for each key and may move in
// between.
Script& Script::type(const std::string& text) {
  for (char c : text)
    steps.push_back([c](HWND) {
      if (QWidget* w = focused()) QTest::keyClick(w, c);
    });
  return *this;
}

Script& Script::key(int qtKey) {
  steps.push_back([qtKey](HWND) {
    if (QWidget* w = focused()) QTest::keyClick(w, (Qt::Key)qtKey);
  });
  return *this;
}

Script& Script::click_line(ULONG idList, int row) {
  steps.push_back([idList, row](HWND dlg) {
    if (QListView* l = list_widget(dlg, idList))
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, line_point(l, row));
  });
  return *this;
}

Script& Script::dclick_line(ULONG idList, int row) {
  steps.push_back([idList, row](HWND dlg) {
    if (QListView* l = list_widget(dlg, idList)) {
      // What the window system delivers for a double click: press, release, double click, release.
      QPoint at = line_point(l, row);
      QTest::mousePress(l->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
    }
  });
  return *this;
}

Script& Script::click(ULONG id) {
  steps.push_back([id](HWND dlg) {
    QWidget* b = pmwin_widget(WinWindowFromID(dlg, id));
    // A missing button ends only this step; the rest of the script still runs.
    ASSERT_NE(b, nullptr) << "no button " << id;
    QTest::mouseClick(b, Qt::LeftButton);
  });
  return *this;
}

Script& Script::focus_is(ULONG id) {
  steps.push_back([id](HWND dlg) {
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, id)) << "focus not on " << id;
  });
  return *this;
}

// Both pointers are used when the step runs, so the strings must live until the dialog has ended;
// title may be null.
Script& Script::answer_box(std::string* text, std::string* title) {
  steps.push_back([text, title](HWND box) {
    char buf[256] = "";
    if (title) {
      WinQueryWindowText(box, sizeof buf, buf);
      *title = buf;
    }
    *text = "";
    for (HWND h = WinQueryWindow(box, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT)) {
      WinQueryWindowText(h, sizeof buf, buf);
      // The message is recognised as a child with id 0 and some text. If several match, the last
      // one is kept.
      if (WinQueryWindowUShort(h, QWS_ID) == 0 && buf[0] != '\0') *text = buf;
    }
    EXPECT_FALSE(text->empty()) << "no message box";
    if (QWidget* w = focused()) QTest::keyClick(w, Qt::Key_Return);
  });
  return *this;
}

Script& Script::then(Step step) {
  steps.push_back(std::move(step));
  return *this;
}

ULONG run_dialog(ULONG idDlg, PFNWP pfnDlgProc, const Script& script) {
  auto play = std::make_shared<Play>();
  play->steps = script.steps;
  // The first turn is queued before WinDlgBox, which returns only when the dialog has ended; the
  // dialog's own loop then runs the script.
  QTimer::singleShot(0, [play] { turn(play); });
  ULONG result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, pfnDlgProc, NULLHANDLE, idDlg, nullptr);
  play->ended = true;
  // Fewer steps played than written means that the later ones, and any checks in them, did not
  // run.
  EXPECT_EQ(play->next, play->steps.size()) << "the dialog ended before its script did";
  return result;
}

std::vector<std::string> list_lines(HWND hwndDlg, ULONG idList) {
  std::vector<std::string> lines;
  LONG count = LONGFROMMR(WinSendDlgItemMsg(hwndDlg, idList, LM_QUERYITEMCOUNT, MPVOID, MPVOID));
  for (LONG i = 0; i < count; i++) {
    char buf[256] = "";
    // The message takes the line index and the buffer size together in one parameter, so a line is
    // limited to the 256 bytes of buf.
    WinSendDlgItemMsg(hwndDlg, idList, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), MPFROMP(buf));
    lines.push_back(buf);
  }
  return lines;
}

void GolfDialogTest::SetUp() {
  DataDirTest::SetUp();
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 100);
  BpmccRegisterClasses();
  ASSERT_TRUE(golf_bind_resources());
  // These globals outlive a single test, so they are put back to the state with no golfer and no
  // course chosen.
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  std::memset(dummy, 0, sizeof dummy);
  dummy_length = 0;
  dlgloaded = FALSE;
}

void GolfDialogTest::TearDown() {
  // Messages still queued are dispatched before the folder goes, so they do not run into the next
  // test.
  QMSG q;
  while (WinPeekMsg(0, &q, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(0, &q);
  DataDirTest::TearDown();
}

void set_read_only(const char* name, bool readOnly) {
  namespace fs = std::filesystem;
  // Turning read-only off gives write permission to owner, group and others alike; it does not
  // bring back the earlier mode.
  fs::permissions(name, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

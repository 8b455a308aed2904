// What a screen reader and the window system announce: every field and list of every dialog has a
// name of its own, distinct within its dialog, and a box without a title bar goes by the name of
// the program's window, never by a placeholder of its template.
#include <QLineEdit>
#include <QListView>
#include <QWidget>

#include <set>
#include <string>

#include "support/dialog_driver.h"
#include "golf/resources/roster_resources.h"
#include "golf/resources/rounds_resources.h"
#include "golf/resources/shell_ids.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/rounds/round_add.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "pmwin/pmwin_qt.h"

namespace {

// The tests open their dialogs through run_dialog with a Script whose then step copies names or a
// title out of the open window before a key is sent to it. The checks run on these copies after
// run_dialog has returned, so they do not need the window any more. Tables of Dialog rows give the
// label for failure messages, the id and the window procedure.
class DialogNamesTest : public GolfDialogTest {};

struct Dialog {
  const char* what;
  ULONG id;
  PFNWP proc;
};

// The names of the dialog's fields and lists, in order.
std::vector<std::string> input_names(HWND dlg) {
  std::vector<std::string> names;
  QWidget* frame = pmwin_widget(dlg);
  // findChildren searches every level below the frame, so inputs inside nested widgets are found
  // too. The casts give null for other kinds of widget, which are passed over.
  for (QWidget* w : frame->findChildren<QWidget*>())
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QListView*>(w))
      names.push_back(w->accessibleName().toStdString());
  return names;
}

TEST_F(DialogNamesTest, EveryFieldAndListHasADistinctName) {
  std::strcpy(choosengolfer, "Jack Nicklaus");
  std::strcpy(choosencourse, "Pebble Beach");
  const Dialog dialogs[] = {
      {"Golfer Addition", DLG_GOLFER_ADD, GolferAddDlgProc},
      {"Golfer Choose", DLG_GOLFER_CHOOSE, GolferChooseDlgProc},
      {"Golfer Delete", DLG_GOLFER_DELETE, GolferDeleteDlgProc},
      {"Course Addition", DLG_COURSE_ADD, CourseAddDlgProc},
      {"Course Choose", DLG_COURSE_CHOOSE, CourseChooseDlgProc},
      {"Course Delete", DLG_COURSE_DELETE, CourseDeleteDlgProc},
      {"Round Addition", DLG_ROUND_ADD, RoundAddDlgProc},
  };
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.what);
    std::vector<std::string> names;
    // This global outlives a dialog, so it is cleared before each one instead of carrying over
    // from the last.
    dlgloaded = FALSE;
    run_dialog(d.id, d.proc, Script().then([&](HWND dlg) { names = input_names(dlg); }).key(Qt::Key_Escape));
    ASSERT_FALSE(names.empty());
    std::set<std::string> distinct;
    for (const std::string& n : names) {
      EXPECT_FALSE(n.empty()) << "a field or list without a name";
      // Several unnamed inputs fail here as well, because the empty name is already in the set.
      EXPECT_TRUE(distinct.insert(n).second) << "\"" << n << "\" twice";
    }
  }
}

TEST_F(DialogNamesTest, TheCardsFieldsAreNamedByHole) {
  std::strcpy(choosengolfer, "Jack Nicklaus");
  std::strcpy(choosencourse, "Pebble Beach");
  std::vector<std::string> names;
  run_dialog(DLG_ROUND_ADD, RoundAddDlgProc,
             Script().then([&](HWND dlg) { names = input_names(dlg); }).key(Qt::Key_Escape));
  // A sample from both nines plus the date. std::find compares the texts, since the elements are
  // std::string.
  for (const char* want : {"Hole 1 score", "Hole 1 putts", "Hole 7 putts", "Hole 18 score", "Date played"})
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want;
}

TEST_F(DialogNamesTest, UntitledBoxesGoByTheirOwnersTitle) {
  const Dialog boxes[] = {
      {"golfer error", DLG_GOLFER_ERROR, PrintGolfersErrorDlgProc},
      {"course error", DLG_COURSE_ERROR, PrintCoursesErrorDlgProc},
      {"round error", DLG_ROUND_ADD_ERROR, RoundAddErrorDlgProc},
      {"about", DLG_ABOUT, AboutDlgProc},
  };
  for (const Dialog& b : boxes) {
    SCOPED_TRACE(b.what);
    QString title;
    run_dialog(
        b.id, b.proc,
        Script().then([&](HWND dlg) { title = pmwin_widget(dlg)->windowTitle(); }).key(Qt::Key_Return));
    // Needed beside the next check, which an empty title would pass.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_NE(title, "Dialog Title");
  }
}

}  // namespace

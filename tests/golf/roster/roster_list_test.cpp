// Golfer and Course Choose and Delete, driven as a person uses them, once for golfers and once for
// courses: the sorted list filled once, a double click that chooses, a single click that does not,
// and the deletion of every record of a name with its rounds, files compared whole.
#include <QTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <filesystem>

#include "support/dialog_driver.h"
#include "doscalls/faults/doscalls_faults.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/shell/globals.h"

namespace {

// What differs between the golfer and the course dialogs.
struct Kind {
  const char* name;
  ULONG dlgChoose, listChoose, dlgDelete, listDelete;
  PFNWP choose, erase;
  const char* file;
  const char* backup;
  const char* names[4];  // the roster: names[0] twice, names[3] is names[0] and one letter more
  std::string (*record)(const char* name);
  char* choosen;
  size_t choosenSize;
  const char* none;
  bool golfers;  // rounds name their golfer (else their course) by the roster's names
};

std::string golfer(const char* name) { return golfer_record(name); }
std::string course(const char* name) {
  return course_record(name, "72", "113", "6500", "443545344453445434");
}

const Kind kGolfers = {"golfers",
                       DLG_GOLFER_CHOOSE,
                       IDL_GOLFER_CHOOSE,
                       DLG_GOLFER_DELETE,
                       IDL_GOLFER_DELETE,
                       GolferChooseDlgProc,
                       GolferDeleteDlgProc,
                       "GOLFER.DAT",
                       "GOLFER.BAK",
                       {"Tom Watson", "Arnold Palmer", "Jack Nicklaus", "Tom Watsons"},
                       golfer,
                       choosengolfer,
                       sizeof choosengolfer,
                       NO_GOLFER_TEXT,
                       true};
const Kind kCourses = {"courses",
                       DLG_COURSE_CHOOSE,
                       IDL_COURSE_CHOOSE,
                       DLG_COURSE_DELETE,
                       IDL_COURSE_DELETE,
                       CourseChooseDlgProc,
                       CourseDeleteDlgProc,
                       "COURSE.DAT",
                       "COURSE.BAK",
                       {"Pebble Beach", "Augusta", "Muirfield", "Pebble Beachx"},
                       course,
                       choosencourse,
                       sizeof choosencourse,
                       NO_COURSE_TEXT,
                       false};

class RosterListTest : public GolfDialogTest, public ::testing::WithParamInterface<const Kind*> {
 protected:
  const Kind& k = *GetParam();
  // The roster file: names 0, 1, 0 again, 2, 3, in that order.
  std::string roster() {
    return k.record(k.names[0]) + k.record(k.names[1]) + k.record(k.names[0]) + k.record(k.names[2]) +
           k.record(k.names[3]);
  }
  // A round of roster name `name` (the other name of the round is a fixed one, or empty).
  std::string round_of(const char* name, bool otherEmpty = false) {
    const char* other = otherEmpty ? "" : k.golfers ? "Links" : "Gary Player";
    return k.golfers ? round_record(name, other, "04/03/05", "454", "212")
                     : round_record(other, name, "04/03/05", "454", "212");
  }
};

INSTANTIATE_TEST_SUITE_P(Both, RosterListTest, ::testing::Values(&kGolfers, &kCourses),
                         [](const auto& info) { return std::string(info.param->name); });

TEST_P(RosterListTest, ListsEveryRecordSortedAndOnlyOnce) {
  put_file(k.file, roster());
  for (auto [dlg, list, proc] :
       {std::tuple{k.dlgChoose, k.listChoose, k.choose}, std::tuple{k.dlgDelete, k.listDelete, k.erase}}) {
    dlgloaded = FALSE;  // as the command handler does
    std::vector<std::string> sorted = {k.names[0], k.names[0], k.names[1], k.names[2], k.names[3]};
    std::sort(sorted.begin(), sorted.end());
    Script s;
    s.then([&, list = list](HWND dlg) { EXPECT_EQ(list_lines(dlg, list), sorted); });
    s.then([](HWND dlg) { WinSendMsg(dlg, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(dlg)); });
    s.then([&, list = list](HWND dlg) { EXPECT_EQ(list_lines(dlg, list), sorted) << "filled again"; });
    s.key(Qt::Key_Escape);
    run_dialog(dlg, proc, s);
  }
}

TEST_P(RosterListTest, ListOpenedAgainReadsTheFileAgain) {
  put_file(k.file, k.record(k.names[1]));
  run_dialog(k.dlgChoose, k.choose, Script().key(Qt::Key_Escape));
  put_file(k.file, k.record(k.names[1]) + k.record(k.names[2]));
  dlgloaded = FALSE;
  std::vector<std::string> want = {k.names[1], k.names[2]};
  std::sort(want.begin(), want.end());
  Script s;
  s.then([&](HWND dlg) { EXPECT_EQ(list_lines(dlg, k.listChoose), want); }).key(Qt::Key_Escape);
  run_dialog(k.dlgChoose, k.choose, s);
}

TEST_P(RosterListTest, DoubleClickChoosesAndClosesSingleClickDoesNot) {
  put_file(k.file, roster());
  // Sorted, line 0 is names[1] in both rosters.
  struct Case {
    const char* what;
    Script script;
    ULONG result;
    std::string chosen;
  } cases[] = {
      {"double click", Script().dclick_line(k.listChoose, 0), 1, k.names[1]},
      {"single click, then Enter", Script().click_line(k.listChoose, 0).key(Qt::Key_Return), 1, k.names[1]},
      {"single click, then Cancel", Script().click_line(k.listChoose, 0).click(DID_CANCEL), 1, "Old Choice"},
      {"single click, then Escape", Script().click_line(k.listChoose, 0).key(Qt::Key_Escape), 1,
       "Old Choice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::strcpy(k.choosen, "Old Choice");
    dlgloaded = FALSE;
    EXPECT_EQ(run_dialog(k.dlgChoose, k.choose, c.script), c.result);
    EXPECT_EQ(std::string(k.choosen), c.chosen);
  }
}

TEST_P(RosterListTest, EmptyOrMissingFileGivesOneEmptyLineThatChoosesNone) {
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "empty file" : "missing file");
    if (present) put_file(k.file, "");
    std::strcpy(k.choosen, "Old Choice");
    dlgloaded = FALSE;
    Script s;
    s.then([&](HWND dlg) { EXPECT_EQ(list_lines(dlg, k.listChoose), std::vector<std::string>{""}); });
    s.dclick_line(k.listChoose, 0);
    run_dialog(k.dlgChoose, k.choose, s);
    EXPECT_STREQ(k.choosen, k.none);
  }
}

TEST_P(RosterListTest, AFullNameFieldIsChosenCutToTheSelectionField) {
  // A file written by other means: a name that fills its field, with no terminator.
  std::string record = k.record("");
  size_t field = k.golfers ? 35 : 40;
  record.replace(0, field, std::string(field, 'N'));
  put_file(k.file, record);
  run_dialog(k.dlgChoose, k.choose, Script().dclick_line(k.listChoose, 0));
  EXPECT_EQ(std::string(k.choosen), std::string(k.choosenSize - 1, 'N'));
}

TEST_P(RosterListTest, DeleteTakesEveryRecordOfTheNameAndItsRounds) {
  const std::string before = roster();
  const std::string rounds = round_of(k.names[0]) + round_of(k.names[1]) + round_of("") +
                             round_of(k.names[3]) + round_of(k.names[0], true) + round_of(k.names[2], true);
  put_file(k.file, before);
  put_file("ROUNDS.DA2", rounds);
  std::strcpy(k.choosen, k.names[0]);
  // Sorted: names[1], names[2], names[0], names[0], names[3] in both rosters.
  Script s;
  s.click_line(k.listDelete, 3).click(DID_OK);
  EXPECT_EQ(run_dialog(k.dlgDelete, k.erase, s), (ULONG)DID_OK);
  // The name that begins with the deleted one stays, with its rounds; a round without a name of
  // this kind goes; a round whose other name is empty stays when this name is another's.
  EXPECT_EQ(file_bytes(k.file), k.record(k.names[1]) + k.record(k.names[2]) + k.record(k.names[3]));
  std::string kept = round_of(k.names[1]) + round_of(k.names[3]) + round_of(k.names[2], true);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), kept);
  EXPECT_EQ(file_bytes(k.backup), before);
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), rounds);
  EXPECT_FALSE(file_there("NEW.DAT"));
  EXPECT_STREQ(k.choosen, k.none);
}

TEST_P(RosterListTest, DeleteWithoutASelectionOrCancelledChangesNothing) {
  struct Case {
    const char* what;
    Script script;
  } cases[] = {
      {"OK without a line", Script().click(DID_OK)},
      {"Enter without a line", Script().key(Qt::Key_Tab).focus_is(DID_OK).key(Qt::Key_Return)},
      {"a line, then Cancel", Script().click_line(k.listDelete, 0).click(DID_CANCEL)},
      {"a line, then Escape", Script().click_line(k.listDelete, 0).key(Qt::Key_Escape)},
  };
  const std::string rounds = round_of(k.names[0]) + round_of("");
  put_file(k.file, roster());
  put_file("ROUNDS.DA2", rounds);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::strcpy(k.choosen, "Old Choice");
    dlgloaded = FALSE;
    std::memset(dummy, 0, sizeof dummy);
    run_dialog(k.dlgDelete, k.erase, c.script);
    EXPECT_EQ(file_bytes(k.file), roster());
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds);
    EXPECT_FALSE(file_there(k.backup));
    EXPECT_FALSE(file_there("ROUNDS.BAK"));
    EXPECT_STREQ(k.choosen, "Old Choice");  // the command handler clears it afterwards
  }
}

// What the program shows while OK works on the files: the pointer at every base-service call, and
// whether the selection was cleared by then.
struct WorkSeen {
  bool calls = false, arrow = false, selected = false;
} seen;
const char* watched_selection;

void note_work() {
  seen.calls = true;
  seen.arrow |= WinQueryPointer(HWND_DESKTOP) != WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  seen.selected |= std::strcmp(watched_selection, "Old Choice") == 0;
}

// OK works on the files under the wait pointer, with the selection cleared before the first file
// call, and gives the arrow back when it is done, before the dialog ends: also when no line was
// selected and nothing is deleted.
TEST_P(RosterListTest, OkWorksUnderTheWaitPointerAndGivesTheArrowBack) {
  const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  for (bool line : {false, true}) {
    SCOPED_TRACE(line ? "a line selected" : "no line");
    put_file(k.file, roster());
    put_file("ROUNDS.DA2", round_of(k.names[0]));
    std::strcpy(k.choosen, "Old Choice");
    dlgloaded = FALSE;
    std::memset(dummy, 0, sizeof dummy);
    seen = WorkSeen();
    watched_selection = k.choosen;
    HPOINTER afterOk = NULLHANDLE;
    Script s;
    if (line) s.click_line(k.listDelete, 0);
    s.then([&](HWND dlg) {
      TvxTestWatchCalls(note_work);
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      TvxTestWatchCalls(nullptr);
      afterOk = WinQueryPointer(HWND_DESKTOP);
    });
    run_dialog(k.dlgDelete, k.erase, s);
    EXPECT_EQ(seen.calls, line);
    EXPECT_FALSE(seen.arrow);
    EXPECT_FALSE(seen.selected);
    EXPECT_EQ(afterOk, arrow);
  }
}

TEST_P(RosterListTest, DeletingTheEmptyLineOfAMissingFileDeletesNothing) {
  const std::string rounds = round_of(k.names[0]);
  put_file("ROUNDS.DA2", rounds);
  run_dialog(k.dlgDelete, k.erase, Script().click_line(k.listDelete, 0).click(DID_OK));
  EXPECT_FALSE(file_there(k.file));
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds);
}

}  // namespace

namespace {

// Lists longer than a 16-bit position reaches: the line picked near the end of 70,000 is the one
// chosen or deleted, never the line whose position is the picked one cut to 16 bits.
TEST_P(RosterListTest, EveryLineOfALongListIsChosenAndDeletedExactly) {
  const int count = 70000;
  std::string file;
  std::vector<std::string> names;
  for (int i = 0; i < count; i++) {
    char name[16];
    std::snprintf(name, sizeof name, "N%05d", (i * 7919) % count);  // in no order
    names.push_back(name);
    file += k.record(name);
  }
  std::sort(names.begin(), names.end());
  put_file(k.file, file);
  for (int row : {count - 1, 40000, 32768}) {
    SCOPED_TRACE(row);
    std::strcpy(k.choosen, "Old Choice");
    dlgloaded = FALSE;
    EXPECT_EQ(run_dialog(k.dlgChoose, k.choose, Script().dclick_line(k.listChoose, row)), 1u);
    EXPECT_EQ(std::string(k.choosen), names[row]);
  }
  std::strcpy(k.choosen, "Old Choice");
  dlgloaded = FALSE;
  EXPECT_EQ(run_dialog(k.dlgDelete, k.erase, Script().click_line(k.listDelete, count - 1).click(DID_OK)),
            (ULONG)DID_OK);
  std::string kept = file_bytes(k.file);
  EXPECT_EQ(kept.size(), file.size() - file.size() / count);
  EXPECT_EQ(kept.find(k.record(names[count - 1].c_str())), std::string::npos);
  EXPECT_NE(kept.find(k.record(names[count - 1 - 65536].c_str())), std::string::npos);
}

}  // namespace

// Saves that fail: a full disk, a read-only data file, a data file that another program holds for
// writing. The user is told in a message box, and the data files stay as they were, for the
// additions and for the deletions (whose golfer or course file is put back when the round file
// cannot be rewritten).
#include <QTest>

#include <cstring>

#include "support/dialog_driver.h"
#include "doscalls/faults/doscalls_faults.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/shell/globals.h"

namespace {

class RosterSaveFailureTest : public GolfDialogTest {};

// How the save is made to fail, before the dialog opens; undone by `after`.
struct Fault {
  const char* what;
  const char* file;  // the file made read-only or held (nullptr for a full disk)
  bool held;         // held deny-write by another process, else read-only
  unsigned long budget;
  const char* reason;  // the end of the box's text
};

struct Faulted {
  held_file holder{};
  bool holding = false;
  void apply(const Fault& f) {
    if (f.file == nullptr)
      TvxTestFailWrites(f.budget, ERROR_DISK_FULL);
    else if (f.held)
      holder = hold_deny_write(f.file), holding = true;
    else
      set_read_only(f.file, true);
  }
  void undo(const Fault& f) {
    TvxTestResetFaults();
    if (holding) release_held(holder);
    holding = false;
    if (f.file && !f.held && file_there(f.file)) set_read_only(f.file, false);
  }
};

struct AddKind {
  const char* what;
  ULONG dlg;
  PFNWP proc;
  const char* file;
  std::string existing;
  Script typing;
  char* choosen;
  const char* noun;
};

// A failed addition is told and changes nothing; the dialog stays open with what was typed, so
// that OK, once the cause is gone, saves it.
TEST_F(RosterSaveFailureTest, AFailedAdditionIsToldAndKeepsWhatWasTyped) {
  const AddKind kinds[] = {
      {"golfer", DLG_GOLFER_ADD, GolferAddDlgProc, "GOLFER.DAT", golfer_record("Tom Watson"),
       Script().type("Jack").key(Qt::Key_Tab).type("Nicklaus").key(Qt::Key_Return), choosengolfer,
       "The golfer could not be saved: "},
      {"course", DLG_COURSE_ADD, CourseAddDlgProc, "COURSE.DAT",
       course_record("Augusta", "72", "137", "7435", "453435434443545344"),
       Script().type("Pebble Beach").key(Qt::Key_Tab).type("72113").key(Qt::Key_Return), choosencourse,
       "The course could not be saved: "},
  };
  const std::string added[] = {golfer_record("Jack Nicklaus"),
                               course_record("Pebble Beach", "72", "113", "", "")};
  const char* added_name[] = {"Jack Nicklaus", "Pebble Beach"};
  for (int kind = 0; kind < 2; kind++) {
    const AddKind& k = kinds[kind];
    const std::string full = "the disk that holds " + std::string(k.file) + " is full.";
    const Fault faults[] = {
        {"full disk", nullptr, false, 0, full.c_str()},
        {"full disk after a part of the record", nullptr, false, 20, full.c_str()},
        {"read-only file", k.file, false, 0, "is read-only or may not be written."},
        {"file held by another program", k.file, true, 0, "is in use by another program."},
    };
    for (const Fault& f : faults) {
      SCOPED_TRACE(std::string(k.what) + ": " + f.what);
      put_file(k.file, k.existing);
      std::strcpy(k.choosen, "Old Choice");
      Faulted faulted;
      faulted.apply(f);
      std::string text, title;
      Script s = k.typing;
      s.answer_box(&text, &title);
      s.then([&](HWND dlg) {
        EXPECT_EQ(file_bytes(k.file), k.existing);
        EXPECT_STREQ(k.choosen, "Old Choice");
        EXPECT_TRUE(WinIsWindowVisible(dlg));
        faulted.undo(f);
      });
      s.key(Qt::Key_Return);  // OK again, with the cause gone
      EXPECT_EQ(run_dialog(k.dlg, k.proc, s), (ULONG)DID_OK);
      faulted.undo(f);
      std::string where = f.file ? std::string(f.file) + " " : "";
      EXPECT_EQ(text, k.noun + where + f.reason);
      EXPECT_EQ(title, "Error");
      EXPECT_EQ(file_bytes(k.file), k.existing + added[kind]);
      EXPECT_STREQ(k.choosen, added_name[kind]);
    }
  }
}

TEST_F(RosterSaveFailureTest, AFailedAdditionToAMissingFileLeavesNoFile) {
  TvxTestFailWrites(0, ERROR_DISK_FULL);
  std::string text;
  Script s;
  s.type("Jack").key(Qt::Key_Tab).type("Nicklaus").key(Qt::Key_Return).answer_box(&text);
  s.then([](HWND) { EXPECT_FALSE(file_there("GOLFER.DAT")); }).key(Qt::Key_Escape);
  run_dialog(DLG_GOLFER_ADD, GolferAddDlgProc, s);
  TvxTestResetFaults();
  EXPECT_EQ(text, "The golfer could not be saved: the disk that holds GOLFER.DAT is full.");
  EXPECT_FALSE(file_there("GOLFER.DAT"));
  EXPECT_STREQ(choosengolfer, NO_GOLFER_TEXT);
}

struct DeleteKind {
  const char* what;
  ULONG dlg, list;
  PFNWP proc;
  const char* file;
  std::string roster;  // line 0 of the sorted list is the name deleted
  std::string rounds;
  const char* noun;
  unsigned long keptBytes;  // what the rewrite of the roster file writes
  char* choosen;            // the selection that the deletion clears
  const char* none;
};

TEST_F(RosterSaveFailureTest, AFailedDeletionIsToldAndChangesNoDataFile) {
  const std::string rounds = round_record("Arnold Palmer", "Augusta", "04/03/05", "454", "212") +
                             round_record("Tom Watson", "Pebble Beach", "04/03/06", "545", "221");
  const DeleteKind kinds[] = {
      {"golfer", DLG_GOLFER_DELETE, IDL_GOLFER_DELETE, GolferDeleteDlgProc, "GOLFER.DAT",
       golfer_record("Tom Watson") + golfer_record("Arnold Palmer"), rounds,
       "The golfer could not be deleted: ", 35, choosengolfer, NO_GOLFER_TEXT},
      {"course", DLG_COURSE_DELETE, IDL_COURSE_DELETE, CourseDeleteDlgProc, "COURSE.DAT",
       course_record("Pebble Beach", "72", "113", "6500", "443545344453445434") +
           course_record("Augusta", "72", "137", "7435", "453435434443545344"),
       rounds, "The course could not be deleted: ", 88, choosencourse, NO_COURSE_TEXT},
  };
  for (const DeleteKind& k : kinds) {
    const std::string full = "the disk that holds " + std::string(k.file) + " is full.";
    const Fault faults[] = {
        {"full disk at once", nullptr, false, 0, full.c_str()},
        {"full disk at the round file", nullptr, false, k.keptBytes,
         "the disk that holds ROUNDS.DA2 is full."},
        {"read-only roster file", k.file, false, 0, "is read-only or may not be written."},
        {"read-only round file", "ROUNDS.DA2", false, 0, "is read-only or may not be written."},
        {"roster file held", k.file, true, 0, "is in use by another program."},
        {"round file held", "ROUNDS.DA2", true, 0, "is in use by another program."},
    };
    for (const Fault& f : faults) {
      SCOPED_TRACE(std::string(k.what) + ": " + f.what);
      put_file(k.file, k.roster);
      put_file("ROUNDS.DA2", k.rounds);
      dlgloaded = FALSE;
      Faulted faulted;
      faulted.apply(f);
      std::strcpy(k.choosen, "Old Choice");
      std::string text, choosenAtBox;
      HPOINTER pointerAtBox = NULLHANDLE;
      Script s;
      s.click_line(k.list, 0).click(DID_OK);
      // While the failure is told, the selection is cleared already and the arrow is back.
      s.then([&](HWND) {
        choosenAtBox = k.choosen;
        pointerAtBox = WinQueryPointer(HWND_DESKTOP);
      });
      s.answer_box(&text);
      run_dialog(k.dlg, k.proc, s);
      EXPECT_EQ(choosenAtBox, k.none);
      EXPECT_EQ(pointerAtBox, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
      faulted.undo(f);
      std::string where = f.file ? std::string(f.file) + " " : "";
      EXPECT_EQ(text, k.noun + where + f.reason);
      EXPECT_EQ(file_bytes(k.file), k.roster);
      EXPECT_EQ(file_bytes("ROUNDS.DA2"), k.rounds);
      EXPECT_FALSE(file_there("NEW.DAT"));
    }
  }
}

}  // namespace

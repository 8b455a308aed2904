// Round Addition driven as a person uses it: a whole card as 36 keystrokes and Enter, cards with
// holes left empty, letters, a changed date, Cancel, and saves that fail; ROUNDS.DA2 compared whole.
#include <QTest>

#include <cstring>
#include <filesystem>

#include "doscalls/faults/doscalls_faults.h"
#include "golf/resources/rounds_resources.h"
#include "golf/rounds/round_add.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "support/dialog_driver.h"

namespace {

// A script of keystrokes, clicks and checks is built first, and run_dialog then plays it against
// Round Addition and returns the dialog's result. What counts afterwards is ROUNDS.DA2, compared
// byte for byte with records made by round_record, so a stray byte fails a test as surely as a
// wrong score. The golfer and course reach the dialog through the globals choosengolfer and
// choosencourse, which have to be filled before it opens. The last test runs the error box by
// itself and touches no file.
class RoundAddTest : public GolfDialogTest {
 protected:
  void SetUp() override {
    GolfDialogTest::SetUp();
    std::strcpy(choosengolfer, "Jack Nicklaus");
    std::strcpy(choosencourse, "Pebble Beach");
  }
};

// Today as the dialog shows it.
std::string today() {
  DATETIME dt;
  DosGetDateTime(&dt);
  char date[16];
  format_round_date(date, &dt);
  return date;
}

// Clicks into control id and takes away what it holds.
Script& clear_field(Script& s, ULONG id) {
  // End puts the caret behind the last character, so the Backspaces eat the text from its end;
  // without it they could start in front of the text and remove nothing.
  s.then([id](HWND dlg) { WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, id)); }).key(Qt::Key_End);
  // The count is the field's limit, not the length of its text: surplus Backspaces on an empty
  // field do no harm.
  for (int i = 0; i < ROUND_DATE_LIMIT; i++) s.key(Qt::Key_Backspace);
  return s;
}

TEST_F(RoundAddTest, AWholeCardIs36KeystrokesAndEnter) {
  const std::string scores = "454344535443545344", putts = "212122121221212122";
  Script s;
  s.then([](HWND dlg) {
    char date[16];
    WinQueryDlgItemText(dlg, IDE_ROUND_DATE, sizeof date, date);
    EXPECT_EQ(date, today());
  });
  s.focus_is(IDE_ROUND_SCORE(1));
  // One digit fills a field and moves the focus on. For hole 1 the script types 4, expects the
  // putts of hole 1, types 2 and expects the score of hole 2; after the putts of hole 18 the focus
  // lands on the date. 18 holes of two digits give the 36 keystrokes.
  for (int hole = 1; hole <= 18; hole++) {
    s.type(scores.substr(hole - 1, 1)).focus_is(IDE_ROUND_PUTTS(hole));
    s.type(putts.substr(hole - 1, 1)).focus_is(hole < 18 ? IDE_ROUND_SCORE(hole + 1) : IDE_ROUND_DATE);
  }
  s.key(Qt::Key_Return);
  EXPECT_EQ(run_dialog(DLG_ROUND_ADD, RoundAddDlgProc, s), (ULONG)DID_OK);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"),
            round_record("Jack Nicklaus", "Pebble Beach", today().c_str(), scores.c_str(), putts.c_str()));
}

TEST_F(RoundAddTest, TheCardIsStoredAsTypedWhenItsScoresAddUp) {
  // Keystrokes from the score of hole 1 on; a Tab leaves a field empty.
  std::string frontOnly;
  // The digit itself moves on to the putts, and the Tab then skips them, so "4\t5\t" fills the
  // scores of holes 1 and 2.
  for (char c : std::string("454344535")) frontOnly += std::string(1, c) + "\t";
  std::string puttsOnly;
  // Here the Tab comes first: it skips the score, and the 2 fills the putts and moves to the next
  // hole.
  for (int hole = 0; hole < 18; hole++) puttsOnly += "\t2";
  // Whether a card is saved hangs on the sum of its scores, not on what was typed: "x5" sums to 0
  // + 5 and is stored with its letter, while x, 0, blank and - sum to 0 and are dropped.
  struct Case {
    const char* what;
    std::string keys;
    const char* scores;  // nullptr: nothing may be written
    const char* putts;
  } cases[] = {
      {"front nine scores, no putts", frontOnly, "454344535", ""},
      {"a letter is stored and counts 0", "x\t5\t", "x5", ""},
      {"a ten cannot be entered: the 0 is the putt count", "10", "1", "0"},
      {"putts without scores are not saved", puttsOnly, nullptr, nullptr},
      {"letters and zeros add up to 0", "x\t0\t \t-\t", nullptr, nullptr},
      {"nothing typed", "", nullptr, nullptr},
  };
  // A record of another golfer stands in the file beforehand, so the comparison shows both that a
  // save appends and that a refused card leaves the old bytes alone.
  const std::string earlier = round_record("Tom Watson", "Augusta", "95/06/18", "5", "2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("ROUNDS.DA2", earlier);
    Script s;
    s.type(c.keys).key(Qt::Key_Return);
    run_dialog(DLG_ROUND_ADD, RoundAddDlgProc, s);
    std::string added =
        c.scores ? round_record("Jack Nicklaus", "Pebble Beach", today().c_str(), c.scores, c.putts) : "";
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), earlier + added);
  }
}

TEST_F(RoundAddTest, TheDateIsStoredAsTyped) {
  // With 95/06/18 as today, the short case expects "1/2", a null, "6/18" and two nulls: 3 + 1 + 4
  // + 2 = 10 bytes. The literals carry an explicit length of 10 because a plain C string would end
  // at its first null.
  struct Case {
    const char* what;
    std::string typed;
    std::string field;  // the 10 bytes of dateentered
  } cases[] = {
      {"another form", "12/31/95", std::string("12/31/95\0\0", 10)},
      {"typing stops at 8", "12/31/1995", std::string("12/31/19\0\0", 10)},
      // Behind the terminator stays what the default date put there; readers ignore it.
      {"cleared", "", std::string(1, '\0') + today().substr(1) + std::string(2, '\0')},
      {"short", "1/2", "1/2" + std::string(1, '\0') + today().substr(4) + std::string(2, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("ROUNDS.DA2");
    Script s;
    // A score is needed, since a card that sums to 0 is not saved. It has to be typed before
    // clear_field takes the focus away from hole 1.
    s.type("4");
    clear_field(s, IDE_ROUND_DATE).type(c.typed).key(Qt::Key_Return);
    run_dialog(DLG_ROUND_ADD, RoundAddDlgProc, s);
    std::string want = round_record("Jack Nicklaus", "Pebble Beach", "", "4", "");
    // round_record takes the date as a C string and cannot carry bytes behind a terminator, so the
    // ten bytes at offset 65 are put in afterwards.
    want.replace(65, 10, c.field);
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), want);
  }
}

TEST_F(RoundAddTest, CancelWritesNothing) {
  struct Case {
    const char* what;
    int key;
  } cases[] = {{"Escape", Qt::Key_Escape}, {"Cancel button", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script s;
    // Two holes, 4 with 2 putts and 5 with 1, would be enough for a save, so it is the cancelling
    // that keeps the file from being created.
    s.type("4251");
    if (c.key)
      s.key(c.key);
    else
      s.click(DID_CANCEL);
    run_dialog(DLG_ROUND_ADD, RoundAddDlgProc, s);
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), missing);
  }
}

TEST_F(RoundAddTest, NamesLongerThanTheRoundFieldsAreCut) {
  // Chosen from data files written by other means: 34 and 39 characters.
  std::strcpy(choosengolfer, std::string(34, 'G').c_str());
  std::strcpy(choosencourse, std::string(39, 'C').c_str());
  run_dialog(DLG_ROUND_ADD, RoundAddDlgProc, Script().type("4").key(Qt::Key_Return));
  // The golfer's 34 characters are expected whole; the course's 39 are cut to 29.
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), round_record(std::string(34, 'G').c_str(), std::string(29, 'C').c_str(),
                                                   today().c_str(), "4", ""));
}

// A save that fails is told; nothing is written, and the dialog comes back with the card as
// typed. Once the cause is gone, OK saves it; Cancel gives up.
TEST_F(RoundAddTest, AFailedSaveIsToldAndKeepsTheCardForAnotherTry) {
  struct Case {
    const char* what;
    int fault;  // 0 full disk, 1 read-only, 2 held by another program
    unsigned long budget;
    const char* text;
  } cases[] = {
      {"full disk", 0, 0, "The round could not be saved: the disk that holds ROUNDS.DA2 is full."},
      {"full disk in the record", 0, 100,
       "The round could not be saved: the disk that holds ROUNDS.DA2 is full."},
      {"read-only", 1, 0, "The round could not be saved: ROUNDS.DA2 is read-only or may not be written."},
      {"held", 2, 0, "The round could not be saved: ROUNDS.DA2 is in use by another program."},
  };
  const std::string earlier = round_record("Tom Watson", "Augusta", "95/06/18", "5", "2");
  for (const Case& c : cases) {
    for (bool retry : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (retry ? ", then OK" : ", then Cancel"));
      put_file("ROUNDS.DA2", earlier);
      held_file holder{};
      // The fault is set after the earlier record is written, or put_file would run into it as
      // well.
      if (c.fault == 0) TvxTestFailWrites(c.budget, ERROR_DISK_FULL);
      if (c.fault == 1) set_read_only("ROUNDS.DA2", true);
      if (c.fault == 2) holder = hold_deny_write("ROUNDS.DA2");
      std::string text, title;
      Script s;
      s.type("45").key(Qt::Key_Return).answer_box(&text, &title);
      // This step runs after the message box is answered and before the second try. It captures by
      // reference, which holds because run_dialog plays the script while these locals are alive.
      s.then([&](HWND dlg) {
        EXPECT_EQ(file_bytes("ROUNDS.DA2"), earlier);  // nothing half-written
        SWP swp;
        WinQueryWindowPos(dlg, &swp);
        EXPECT_FALSE(swp.fl & SWP_MINIMIZE);
        EXPECT_TRUE(WinIsWindowVisible(dlg));
        char score[8], putts[8];
        WinQueryDlgItemText(dlg, IDE_ROUND_SCORE(1), sizeof score, score);
        WinQueryDlgItemText(dlg, IDE_ROUND_PUTTS(1), sizeof putts, putts);
        EXPECT_STREQ(score, "4");
        EXPECT_STREQ(putts, "5");
        // The cause is lifted in the Cancel runs too, so that the next case can write its file.
        TvxTestResetFaults();
        if (c.fault == 1) set_read_only("ROUNDS.DA2", false);
        if (c.fault == 2) release_held(holder);
      });
      s.key(retry ? Qt::Key_Return : Qt::Key_Escape);
      EXPECT_EQ(run_dialog(DLG_ROUND_ADD, RoundAddDlgProc, s), retry ? (ULONG)DID_OK : (ULONG)DID_CANCEL);
      EXPECT_EQ(text, c.text);
      EXPECT_EQ(title, "Error");
      std::string saved = round_record("Jack Nicklaus", "Pebble Beach", today().c_str(), "4", "5");
      EXPECT_EQ(file_bytes("ROUNDS.DA2"), retry ? earlier + saved : earlier);
    }
  }
}

TEST_F(RoundAddTest, ErrorBoxSaysWhatIsMissingAndAnyKeyClosesIt) {
  for (int k : {Qt::Key_Return, Qt::Key_Escape}) {
    Script s;
    s.then([](HWND box) {
      char text[64];
      WinQueryDlgItemText(box, IDT_ROUND_ADD_ERROR, sizeof text, text);
      EXPECT_STREQ(text, "Golfer and Course not choosen");
      SWP swp;
      WinQueryWindowPos(box, &swp);
      EXPECT_EQ(swp.cx, 400);  // 200 x 64 dialog units, centred
      EXPECT_EQ(swp.cy, 160);
      EXPECT_EQ(swp.x, (1024 - 400) / 2);
      EXPECT_EQ(swp.y, (768 - 160) / 2);
    });
    // Both keys must end the box with 1, so Escape gives no separate cancel result here.
    s.key(k);
    EXPECT_EQ(run_dialog(DLG_ROUND_ADD_ERROR, RoundAddErrorDlgProc, s), 1u);
  }
}

}  // namespace

// Round deletion and selection driven as a person uses them: the chosen golfer's rounds on the
// chosen course sorted descending, the picked round deleted by its whole line (ROUNDS.BAK keeping
// the file as it was), nothing changed without a pick or after Cancel, a failed rewrite told and
// undone, and the picked round printed through the print command.
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>

#include "golf/resources/round_lists_resources.h"
#include "golf/round_line/round_line.h"
#include "golf/rounds/round_dialogs.h"
#include "round_lines.h"
#include "golf/shell/globals.h"
#include "support/dialog_driver.h"
#include "support/print_spooler.h"

namespace {

// Records are written to ROUNDS.DA2, the pick dialog is opened over them with the deletion or the
// selection procedure, a line is clicked and a button pressed, and the files or the print job are
// then checked. The expected lines are built from the same record bytes with line_of, and a pick
// is located by the text of its line. The globals choosengolfer and choosencourse decide which
// rounds are listed, so they must be set before the dialog opens. Tests that open it repeatedly
// also put dlgloaded back to FALSE before each run.
std::string ann(const char* date, const char* scores, const char* course = "Oak Ridge") {
  return round_record("Ann Lee", course, date, scores, "");
}

class RoundPickTest : public GolfDialogTest {
 protected:
  void SetUp() override {
    GolfDialogTest::SetUp();
    std::strcpy(choosengolfer, "Ann Lee");
    std::strcpy(choosencourse, "Oak Ridge");
  }
  // The lines the list shows for `rounds` (the chosen golfer's on the chosen course), descending.
  std::vector<std::string> listed(const std::vector<std::string>& rounds) {
    // The chosen names are read at the time of the call, so a test that changes them must do so
    // before asking for the lines.
    std::vector<std::string> lines;
    for (const std::string& r : rounds) {
      roundstype round;
      // The record is raw bytes, copied into the struct to reach its fields; it must hold at least
      // sizeof(roundstype) bytes.
      std::memcpy(&round, r.data(), sizeof round);
      if (field_equals_text(round.name, sizeof round.name, choosengolfer) &&
          field_equals_text(round.coursename, sizeof round.coursename, choosencourse))
        lines.push_back(line_of(r));
    }
    // Whole lines are compared as text. The date leads the line, so 95/06/03 comes before
    // 95/06/02, and equal dates are decided by what follows.
    std::sort(lines.begin(), lines.end(), std::greater<std::string>());
    return lines;
  }
  // Opens the deletion over `rounds`, checks its list, clicks the line of `picked` (unless empty)
  // and presses `button`.
  void delete_with(const std::vector<std::string>& rounds, const std::string& picked, ULONG button) {
    // The records are joined in the order given, which is also the order in which the survivors
    // are expected later.
    std::string file;
    for (const std::string& r : rounds) file += r;
    put_file("ROUNDS.DA2", file);
    std::vector<std::string> lines = listed(rounds);
    // The list is filled at the first activation while this is FALSE; left TRUE by an earlier run,
    // it would keep the list from being filled.
    dlgloaded = FALSE;
    Script s;
    s.then([lines](HWND h) { EXPECT_EQ(list_lines(h, IDL_ROUND_PICK), lines); });
    // The index is that of the first line equal to the picked one. The picked round must belong to
    // the chosen golfer and course: otherwise find returns the end and the click would go to a
    // line past the last.
    if (!picked.empty())
      s.click_line(IDL_ROUND_PICK,
                   (int)(std::find(lines.begin(), lines.end(), line_of(picked)) - lines.begin()));
    s.click(button);
    run_dialog(DLG_ROUND_PICK_1024, RoundDeleteDlgProc, s);
  }
};

// The dates rise, so the list shows these in the reverse of their file order, and r3 is the middle
// of the five either way.
const std::string r1 = ann("95/06/01", "444444444444444444"), r2 = ann("95/06/02", "444444444444444444"),
                  r3 = ann("95/06/03", "545454545454545454"), r4 = ann("95/06/04", "444444444444444444"),
                  r5 = ann("95/06/05", "444444444444444444");

TEST_F(RoundPickTest, DeletingTheThirdOfFiveKeepsTheOthersInOrderAndTheOldFileAsBackup) {
  delete_with({r1, r2, r3, r4, r5}, r3, DID_OK);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), r1 + r2 + r4 + r5);
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), r1 + r2 + r3 + r4 + r5);
}

TEST_F(RoundPickTest, DeletionDropsEveryRoundOfThePickedLineAndNoOther) {
  // A golfer name of 26 characters makes lines of 132 characters; cut to 129 they could not tell
  // "Heron Lake Links" from "Heron Lake Links 2".
  const char* longName = "Maximilian Worthingtonshaw";
  // The same golfer, course, date and scores make two records with one and the same line, so
  // picking either means both.
  const std::string twin = ann("95/06/01", "444444444444444444");
  // It differs from the twin in the golfer alone, so a match on date, course and scores would
  // wrongly take it along.
  const std::string other = round_record("Bob Ray", "Oak Ridge", "95/06/01", "444444444444444444", "");
  // Blank scores sum to 0. The list of every round leaves such a card out, but here it must be
  // listed so that it can be deleted.
  const std::string zero = ann("95/06/09", "                  ");
  const std::string longOak =
      round_record(longName, "Heron Lake Links", "95/06/01", "444444444444444444", "");
  const std::string longOak2 =
      round_record(longName, "Heron Lake Links 2", "95/06/01", "444444444444444444", "");
  struct Case {
    const char *what, *golfer, *course;
    std::vector<std::string> rounds;
    std::string picked, left;
  } const cases[] = {
      {"identical twins go together, another golfer's card stays",
       "Ann Lee",
       "Oak Ridge",
       {twin, other, r3, twin},
       twin,
       other + r3},
      {"a round of all-empty scores is listed and deleted", "Ann Lee", "Oak Ridge", {r1, zero}, zero, r1},
      {"whole lines: the card on another course stays",
       longName,
       "Heron Lake Links",
       {longOak, longOak2},
       longOak,
       longOak2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The names are set before delete_with, whose expected list depends on them.
    std::strcpy(choosengolfer, c.golfer);
    std::strcpy(choosencourse, c.course);
    delete_with(c.rounds, c.picked, DID_OK);
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), c.left);
  }
}

TEST_F(RoundPickTest, WithoutAPickOrAfterCancelNothingChanges) {
  struct Case {
    const char* what;
    std::string picked;
    ULONG button;
  } const cases[] = {
      {"OK before any pick", "", DID_OK},
      {"a pick, then Cancel", r2, DID_CANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Text left in this shared buffer must not be taken for a pick when OK is pressed with no line
    // clicked.
    std::strcpy(dummy, "Tom Watson");  // as a golfer dialog left it
    delete_with({r1, r2, r3}, c.picked, c.button);
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), r1 + r2 + r3);
    // No backup shows that the rewrite was not even begun, which an unchanged ROUNDS.DA2 alone
    // could not tell.
    EXPECT_FALSE(file_there("ROUNDS.BAK"));
  }
}

TEST_F(RoundPickTest, NewestDateFirstAcrossTheCentury) {
  const std::string old = ann("99/12/31", "444444444444444444"),
                    newer = ann("00/03/01", "444444444444444444");
  put_file("ROUNDS.DA2", newer + old);
  Script s;
  s.then([&](HWND h) {
    // The order is that of the text with its two-digit year: "99/12/31" stands above "00/03/01".
    // The file holds them the other way round, so file order would fail.
    EXPECT_EQ(list_lines(h, IDL_ROUND_PICK), (std::vector<std::string>{line_of(old), line_of(newer)}));
  });
  s.click(DID_CANCEL);
  run_dialog(DLG_ROUND_PICK_1024, RoundDeleteDlgProc, s);
}

TEST_F(RoundPickTest, RoundsOfOneDateStandInDescendingOrderOfTheRestOfTheirLine) {
  // b has its 5 on hole 1, c on hole 2 and d on hole 10, so each is told from a at a different
  // depth of the line. The 7 of e would put it on top if the course were not compared to its last
  // letter.
  const std::string a = ann("95/06/01", "444444444444444444"), b = ann("95/06/01", "544444444444444444"),
                    c = ann("95/06/01", "454444444444444444"), d = ann("95/06/01", "444444444544444444"),
                    e = ann("95/06/01", "744444444444444444", "Oak Ridgf");  // another course: not listed
  struct Case {
    const char* what;
    std::vector<std::string> file, shown;
  } const cases[] = {
      {"the first hole decides", {a, b, c}, {b, c, a}},
      {"the back nine decides when the front nine is the same", {d, a}, {d, a}},
      {"identical rounds are both listed", {a, c, a}, {c, a, a}},
      {"only the chosen course", {a, e}, {a}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::string file;
    for (const std::string& r : k.file) file += r;
    put_file("ROUNDS.DA2", file);
    // The order comes from the case by hand, not from listed(), so the sort is checked against
    // something other than itself.
    std::vector<std::string> want;
    for (const std::string& r : k.shown) want.push_back(line_of(r));
    dlgloaded = FALSE;
    Script s;
    s.then([&](HWND h) { EXPECT_EQ(list_lines(h, IDL_ROUND_PICK), want); });
    s.click(DID_CANCEL);
    run_dialog(DLG_ROUND_PICK_1024, RoundDeleteDlgProc, s);
  }
}

TEST_F(RoundPickTest, NoRoundOfTheChosenPairGivesAnEmptyList) {
  put_file("ROUNDS.DA2", round_record("Bob Ray", "Oak Ridge", "95/06/01", "444444444444444444", ""));
  // With nothing to click, OK reaches both procedures without a pick and must still close the
  // dialog.
  for (PFNWP proc : {RoundDeleteDlgProc, SelectChoosenRoundDlgProc}) {
    dlgloaded = FALSE;
    Script s;
    s.then([](HWND h) { EXPECT_TRUE(list_lines(h, IDL_ROUND_PICK).empty()); }).click(DID_OK);
    run_dialog(DLG_ROUND_PICK_1024, proc, s);
  }
}

TEST_F(RoundPickTest, FailedRewriteIsToldAndChangesNoFile) {
  // Written once, before the loop: the old backup has to survive both failures.
  put_file("ROUNDS.BAK", "earlier backup");
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "held by another program" : "read-only");
    put_file("ROUNDS.DA2", r1 + r2);
    held_file h{};
    if (held)
      h = hold_deny_write("ROUNDS.DA2");
    else
      set_read_only("ROUNDS.DA2", true);
    std::string text;
    dlgloaded = FALSE;
    Script s;
    s.click_line(IDL_ROUND_PICK, 0).click(DID_OK).answer_box(&text);
    run_dialog(DLG_ROUND_PICK_1024, RoundDeleteDlgProc, s);
    if (held)
      release_held(h);
    else
      set_read_only("ROUNDS.DA2", false);
    EXPECT_EQ(text, held ? "The round could not be deleted: ROUNDS.DA2 is in use by another program."
                         : "The round could not be deleted: ROUNDS.DA2 is read-only or may not be written.");
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), r1 + r2);
    EXPECT_EQ(file_bytes("ROUNDS.BAK"), "earlier backup");
    // No working file may stay behind after a failed rewrite.
    EXPECT_FALSE(file_there("NEW.DAT"));
  }
}

TEST_F(RoundPickTest, SelectionPrintsThePickedRoundOnOkAndKeepsItOnCancel) {
  put_file("ROUNDS.DA2", r1 + r2);
  std::vector<std::string> lines = listed({r1, r2});  // r2 first
  {
    // Each run has a spooler of its own, so the job counts of the two do not mix.
    StandInSpooler spooler;
    dlgloaded = FALSE;
    run_dialog(DLG_ROUND_PICK_1024, SelectChoosenRoundDlgProc,
               Script().click_line(IDL_ROUND_PICK, 1).click(DID_OK));
    EXPECT_STREQ(selected_round, lines[1].c_str());
    EXPECT_EQ(spooler.jobs(), 1);
    std::string printed = spooler.printed();
    EXPECT_NE(printed.find("Name  :  Ann Lee\r\nCourse:  Oak Ridge\r\nDate  :  95/06/01\r\n"),
              std::string::npos);
    EXPECT_EQ(printed.find("95/06/02"), std::string::npos);
    // Null bytes that fill up the record's fields must not reach the printer.
    EXPECT_EQ(printed.find('\0'), std::string::npos);
    EXPECT_FALSE(file_there("PRINT.DAT"));
  }
  {
    StandInSpooler spooler;
    dlgloaded = FALSE;
    run_dialog(DLG_ROUND_PICK_1024, SelectChoosenRoundDlgProc,
               Script().click_line(IDL_ROUND_PICK, 0).click(DID_CANCEL));
    EXPECT_STREQ(selected_round, lines[0].c_str());
    EXPECT_EQ(spooler.jobs(), 0);
    EXPECT_FALSE(file_there("PRINT.DAT"));
  }
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), r1 + r2) << "selecting changes no data file";
}

}  // namespace

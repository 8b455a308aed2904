// Golfer Addition driven as a person uses it: names typed, OK by Enter, Cancel; the golfer file
// compared whole afterwards, and the chosen golfer.
#include <QTest>

#include <cstring>
#include <filesystem>

#include "support/dialog_driver.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/golfer_dialogs.h"
#include "golf/shell/globals.h"

namespace {

// Scripts the keystrokes for the golfer addition dialog, runs the dialog to its end, then checks
// GOLFER.DAT and the choosengolfer global. Both outlive a single dialog, so the table of OK cases
// sets them up afresh before each run. The cancel test writes the file only once, because none of
// its cases may change it.
class GolferAddTest : public GolfDialogTest {};

const std::string kNone = "";  // no file before

TEST_F(GolferAddTest, OkAppendsTheNameWithOneBlankAndChoosesIt) {
  struct Case {
    const char* what;
    std::string first, last;
    std::string before;  // GOLFER.DAT before ("" for none)
    std::string added;   // the record appended, "" when nothing may be written
    const char* chosen;  // the chosen golfer afterwards
  } cases[] = {
      {"plain", "Jack", "Nicklaus", kNone, golfer_record("Jack Nicklaus"), "Jack Nicklaus"},
      {"blanks inside both parts go", "Mary Ann", "Van Dyke", kNone, golfer_record("MaryAnn VanDyke"),
       "MaryAnn VanDyke"},
      {"leading and trailing blanks go", " Tom ", " Watson ", kNone, golfer_record("Tom Watson"),
       "Tom Watson"},
      {"10 and 15 characters are stored whole", "ABCDEFGHIJ", "KLMNOPQRSTUVWXY", kNone,
       golfer_record("ABCDEFGHIJ KLMNOPQRSTUVWXY"), "ABCDEFGHIJ KLMNOPQRSTUVWXY"},
      {"typing stops at 10 and 15", "ABCDEFGHIJKL", "KLMNOPQRSTUVWXYZZ", kNone,
       golfer_record("ABCDEFGHIJ KLMNOPQRSTUVWXY"), "ABCDEFGHIJ KLMNOPQRSTUVWXY"},
      {"a second golfer of the same name is a second record", "Jack", "Nicklaus",
       golfer_record("Jack Nicklaus"), golfer_record("Jack Nicklaus"), "Jack Nicklaus"},
      {"appended after the others", "Gary", "Player", golfer_record("Tom Watson"),
       golfer_record("Gary Player"), "Gary Player"},
      {"blank first name adds nobody", "   ", "Smith", kNone, "", "Old Golfer"},
      {"empty last name adds nobody", "Jack", "", golfer_record("Tom Watson"), "", "Old Golfer"},
      {"both empty", "", "", kNone, "", "Old Golfer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the record that the previous case appended; the kNone cases must start with no file at
    // all, not with an empty one.
    std::filesystem::remove("GOLFER.DAT");
    if (!c.before.empty()) put_file("GOLFER.DAT", c.before);
    // Differs from every name typed above, so a case that adds nobody shows that the selection was
    // left alone.
    std::strcpy(choosengolfer, "Old Golfer");
    Script s;
    // The focus checks prove that typing starts in the first name without a click and that one Tab
    // reaches the last name.
    s.focus_is(IDE_GOLFER_FIRST_NAME).type(c.first).key(Qt::Key_Tab).focus_is(IDE_GOLFER_LAST_NAME);
    s.type(c.last).key(Qt::Key_Return);
    // The dialog ends with DID_OK even when a name is blank and nothing is added.
    EXPECT_EQ(run_dialog(DLG_GOLFER_ADD, GolferAddDlgProc, s), (ULONG)DID_OK);
    std::string want = c.before + c.added;
    // An empty want means the file must not have been created: "both empty" expects no file, while
    // "empty last name" expects the Tom Watson record unchanged.
    EXPECT_EQ(file_bytes("GOLFER.DAT"), want.empty() ? missing : want);
    EXPECT_STREQ(choosengolfer, c.chosen);
  }
}

TEST_F(GolferAddTest, CancelWritesNothingAndKeepsTheChoice) {
  struct Case {
    const char* what;
    Script cancel;
  } cases[] = {
      {"Escape", Script().key(Qt::Key_Escape)},
      {"Cancel button", Script().click(DID_CANCEL)},
  };
  put_file("GOLFER.DAT", golfer_record("Tom Watson"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script s;
    s.type("Jack").key(Qt::Key_Tab).type("Nicklaus");
    // The cancel steps go after the typing, so both fields hold a valid name that OK would have
    // saved.
    s.steps.insert(s.steps.end(), c.cancel.steps.begin(), c.cancel.steps.end());
    run_dialog(DLG_GOLFER_ADD, GolferAddDlgProc, s);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Tom Watson"));
    // Nothing in this test sets choosengolfer, so it must still hold the text for no golfer that
    // it started with.
    EXPECT_STREQ(choosengolfer, NO_GOLFER_TEXT);
  }
}

}  // namespace

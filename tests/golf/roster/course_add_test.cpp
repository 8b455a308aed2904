// Course Addition driven as a person uses it: the name, then rating, slope, length and 18 pars
// as one run of keystrokes moved on by the automatic tab; the course file compared whole.
#include <QTest>

#include <cstring>
#include <filesystem>

#include "support/dialog_driver.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/course_dialogs.h"
#include "golf/shell/globals.h"

namespace {

class CourseAddTest : public GolfDialogTest {};

TEST_F(CourseAddTest, RatingSlopeLengthAndParsAreOneRunOfKeystrokes) {
  const std::string pars = "443545344453445434";
  Script s;
  s.focus_is(IDE_COURSE_NAME).type("Pebble Beach").key(Qt::Key_Tab).focus_is(IDE_COURSE_RATING);
  s.type("7").focus_is(IDE_COURSE_RATING).type("2").focus_is(IDE_COURSE_SLOPE);
  s.type("113").focus_is(IDE_COURSE_LENGTH).type("6500").focus_is(IDE_COURSE_PAR1);
  for (size_t hole = 0; hole < 18; hole++) {
    s.type(pars.substr(hole, 1));
    s.focus_is(hole < 17 ? IDE_COURSE_PAR1 + hole + 1 : (ULONG)DID_OK);
  }
  s.key(Qt::Key_Return);
  EXPECT_EQ(run_dialog(DLG_COURSE_ADD, CourseAddDlgProc, s), (ULONG)DID_OK);
  EXPECT_EQ(file_bytes("COURSE.DAT"), course_record("Pebble Beach", "72", "113", "6500", pars.c_str()));
  EXPECT_STREQ(choosencourse, "Pebble Beach");
}

TEST_F(CourseAddTest, NamesOfTwoCharactersOrMoreAreAddedAsTyped) {
  struct Case {
    const char* what;
    std::string typed;
    const char* stored;  // nullptr: nothing written, the chosen course unchanged
  } cases[] = {
      {"one character is refused", "X", nullptr},
      {"nothing typed", "", nullptr},
      {"two blanks are a name", "  ", "  "},
      {"blanks are kept, leading and trailing too", " Old Course ", " Old Course "},
      {"20 characters are stored whole", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
      {"typing stops at 20", "ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQRST"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("COURSE.DAT");
    std::strcpy(choosencourse, "Old Choice");
    run_dialog(DLG_COURSE_ADD, CourseAddDlgProc, Script().type(c.typed).key(Qt::Key_Return));
    if (c.stored) {
      EXPECT_EQ(file_bytes("COURSE.DAT"), course_record(c.stored, "", "", "", ""));
      EXPECT_STREQ(choosencourse, c.stored);
    } else {
      EXPECT_EQ(file_bytes("COURSE.DAT"), missing);
      EXPECT_STREQ(choosencourse, "Old Choice");
    }
  }
}

TEST_F(CourseAddTest, FieldsHoldWhatFitsAndTheRestMovesOn) {
  // A par of 10 cannot be entered: the 0 lands in the next hole. A rating of three digits puts
  // its third digit into the slope. Fields left empty are stored empty.
  Script s;
  s.type("Augusta").key(Qt::Key_Tab).type("725").focus_is(IDE_COURSE_SLOPE).key(Qt::Key_Tab);
  s.focus_is(IDE_COURSE_LENGTH).key(Qt::Key_Tab).type("10").focus_is(IDE_COURSE_PAR1 + 2);
  s.key(Qt::Key_Return);
  run_dialog(DLG_COURSE_ADD, CourseAddDlgProc, s);
  EXPECT_EQ(file_bytes("COURSE.DAT"), course_record("Augusta", "72", "5", "", "10"));
}

TEST_F(CourseAddTest, ASecondCourseOfTheSameNameIsASecondRecord) {
  std::string first = course_record("Augusta", "72", "137", "7435", "453435434443545344");
  put_file("COURSE.DAT", first);
  run_dialog(DLG_COURSE_ADD, CourseAddDlgProc, Script().type("Augusta").key(Qt::Key_Return));
  EXPECT_EQ(file_bytes("COURSE.DAT"), first + course_record("Augusta", "", "", "", ""));
}

TEST_F(CourseAddTest, CancelWritesNothing) {
  Script s;
  s.type("Augusta").key(Qt::Key_Tab).type("72113").key(Qt::Key_Escape);
  run_dialog(DLG_COURSE_ADD, CourseAddDlgProc, s);
  EXPECT_EQ(file_bytes("COURSE.DAT"), missing);
  EXPECT_STREQ(choosencourse, NO_COURSE_TEXT);
}

}  // namespace

// The printed reports: PRINT.DAT byte for byte (blocks, page breaks, columns) for each report and
// its filter, the course look-ups (last match, the previous match kept, thousands of courses),
// the print step through the real command processor and a stand-in spooler, and prints that fail.
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "golf/reports/print_file.h"
#include "golf/reports/reports.h"
#include "golf/round_line/round_line.h"
#include "golf/shell/globals.h"
#include "support/dialog_driver.h"
#include "support/print_spooler.h"
#include "support/report_blocks.h"

namespace {

// True once process `pid` is gone (or a zombie of another parent); false after a generous wait.
bool process_ends(pid_t pid) {
  // The loop looks 2000 times with 5 ms between looks, so it gives up after about ten seconds. It
  // reads /proc and does not call waitpid, because waitpid works only for the caller's own
  // children and the watched process may belong to another parent.
  for (int i = 0; i < 2000; i++) {
    std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    // In the stat text the state letter follows the command name in parentheses, so ") Z" marks a
    // zombie: it has ended, but its parent has not collected it yet. An empty text counts as gone.
    if (stat.empty() || stat.find(") Z") != std::string::npos) return true;
    usleep(5000);
  }
  return false;
}

// ---- the expected bytes (support/report_blocks.h) -------------------------------------------------
typedef report_course Course;
const auto card = report_card;
const std::string kPageBreak = report_page_break();
// The fields are name, rating, length and the pars of holes 1 to 18, one character for each hole.
// The two courses differ in every field, so a card printed with the wrong course cannot match by
// chance.
const Course kOak = {"Oak Ridge", "71", "6400", "443544354435443545"};
const Course kElm = {"Elm Park", "69", "5900", "343443544443435344"};
// What a card shows when no course has been found yet: empty texts, and eighteen blanks as pars.
const Course kNone = {"", "", "", "                  "};

// Builds COURSE.DAT as 88-byte records in the order given. The order matters to callers, since the
// last record of a name wins the look-up. Course has no field for the "113", so every record gets
// the same one.
std::string course_file(const std::vector<Course>& courses) {
  std::string f;
  for (const Course& c : courses) f += course_record(c.name, c.rating, "113", c.length, c.pars);
  return f;
}

// The golfer's name starts at byte 0 of the record, the course name at byte 35 and the date at
// byte 65, so a course name of 30 characters touches the date.
std::string round_of(const char* golfer, const char* course, const char* date, const char* scores) {
  return round_record(golfer, course, date, scores, "");
}

class ReportTest : public GolfDialogTest {
 protected:
  void SetUp() override {
    GolfDialogTest::SetUp();
    // The chosen-selection reports filter on these two globals. Each test therefore starts with
    // the same choice, and its rounds match or miss "Ann Lee" and "Oak Ridge" on purpose.
    std::strcpy(choosengolfer, "Ann Lee");
    std::strcpy(choosencourse, "Oak Ridge");
  }
  // PRINT.DAT as write_report leaves it.
  std::string written(report_kind kind, PCSZ line = nullptr) {
    // The 99 is a value that is not NO_ERROR, so a write_report that returned without setting rc
    // would fail the check below. Nothing is printed here, which is why the file is still there to
    // be read.
    APIRET rc = 99;
    write_report(kind, line, &rc);
    EXPECT_EQ(rc, (APIRET)NO_ERROR);
    return file_bytes(PRINT_FILE);
  }
  // Runs `action`; answers the message box that says why a print failed, and returns its text.
  std::string box_of(const std::function<void()>& action) {
    std::string text;
    // The poll is a named std::function because it has to pass itself to the next timer. It runs
    // again every 5 ms until the active window is the failure box, then carries out the scripted
    // answer on it at once. It lives in this stack frame, so `action` must be one that does bring
    // up the box.
    std::function<void()> poll = [&] {
      HWND box = WinQueryActiveWindow(HWND_DESKTOP);
      if (box && WinQueryWindowUShort(box, QWS_ID) == PRINT_FAILURE_BOX_ID)
        Script().answer_box(&text).steps[0](box);
      else
        QTimer::singleShot(5, poll);
    };
    // The timer is set before `action` starts, because `action` does not return until the box is
    // answered; the poll runs from the event loop that serves the box meanwhile.
    QTimer::singleShot(0, poll);
    action();
    return text;
  }
};

// ---- the chosen-selection reports ----------------------------------------------------------------

TEST_F(ReportTest, NineRoundsOfTheGolferOnTheCourseMakeTwoPagesAndArePrintedAndDeleted) {
  std::string rounds, want;
  for (int i = 1; i <= 9; i++) {
    std::string date = "95/06/0" + std::to_string(i);
    rounds += round_of("Ann Lee", "Oak Ridge", date.c_str(), "444444444444444444");
    want += card("Ann Lee", "Oak Ridge", date.c_str(), "444444444444444444", kOak);
    // A page holds seven rounds, so the break comes after the seventh card and the last two cards
    // stand on the second page, with no break after them.
    if (i == 7) want += kPageBreak;
  }
  put_file("ROUNDS.DA2", rounds);
  put_file("COURSE.DAT", course_file({kElm, kOak}));
  EXPECT_EQ(written(REPORT_BOTH), want);
  // Nine cards of 414 bytes (256 + 79 + 79) are 3726, and the page break adds 2. The fixed number
  // also guards against an error shared by the expected bytes and the report.
  EXPECT_EQ(want.size(), 3728u);
  StandInSpooler spooler;
  // printchoosen writes the report afresh, prints it and deletes the file. The spooler gets the
  // text without the zero bytes that fill up the blocks, hence without_nuls.
  printchoosen();
  EXPECT_EQ(spooler.jobs(), 1);
  EXPECT_EQ(spooler.printed(), without_nuls(want));
  EXPECT_FALSE(file_there(PRINT_FILE));
}

TEST_F(ReportTest, EachReportPrintsTheRoundsOfItsFilter) {
  // Ann's and Bob's rounds at Oak Ridge are alike in course, date and scores and differ only in
  // the golfer. That pair is what the chosen-round case below needs. The blank among the scores
  // gives the card a hole without a digit.
  const std::string annOak = round_of("Ann Lee", "Oak Ridge", "95/06/01", "4444444447 4444444");
  const std::string annElm = round_of("Ann Lee", "Elm Park", "95/06/02", "333333333333333333");
  const std::string bobOak = round_of("Bob Ray", "Oak Ridge", "95/06/01", "4444444447 4444444");
  // The lower-case name tells an exact comparison from one that ignores case: this round belongs
  // in the course report but not in the golfer's.
  const std::string annLower = round_of("ann lee", "Oak Ridge", "95/06/03", "555555555555555555");
  put_file("ROUNDS.DA2", annOak + annElm + bobOak + annLower);
  put_file("COURSE.DAT", course_file({kOak, kElm}));
  const std::string cAnnOak = card("Ann Lee", "Oak Ridge", "95/06/01", "4444444447 4444444", kOak);
  const std::string cAnnElm = card("Ann Lee", "Elm Park", "95/06/02", "333333333333333333", kElm);
  const std::string cBobOak = card("Bob Ray", "Oak Ridge", "95/06/01", "4444444447 4444444", kOak);
  const std::string cAnnLower = card("ann lee", "Oak Ridge", "95/06/03", "555555555555555555", kOak);
  roundstype picked;
  std::memcpy(&picked, annOak.data(), sizeof picked);
  char line[ROUND_LINE_SIZE];
  // REPORT_ROUND is given a line of text for the picked round, not the record itself. The same
  // line goes to every kind in the loop, and the other kinds must still give the result of their
  // own filter.
  build_round_line(line, &picked, nullptr);
  struct Case {
    const char* what;
    report_kind kind;
    std::string want;
  } const cases[] = {
      {"golfer and course", REPORT_BOTH, cAnnOak},
      {"golfer, exact case", REPORT_GOLFER, cAnnOak + cAnnElm},
      {"course", REPORT_COURSE, cAnnOak + cBobOak + cAnnLower},
      {"the chosen round, and another golfer's identical card under his own name", REPORT_ROUND,
       cAnnOak + cBobOak},
      {"all data", REPORT_ALL, cAnnOak + cAnnElm + cBobOak + cAnnLower},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(written(c.kind, line), c.want);
  }
}

// The score line of a round whose hole fields hold odd texts: each hole prints the number its text
// reads as, the total is the 16-bit unsigned sum, so a card of eighteen "-99" totals 63754.
TEST_F(ReportTest, ScoreLineOfOddHoleTexts) {
  // Worked totals: 12 + 100 + 999 and fifteen fours make 1171; -3 + 4 + 0 + 0 and fourteen fours
  // make 57. Eighteen times -99 is -1782, which as a 16-bit unsigned number is 65536 - 1782 =
  // 63754.
  struct Case {
    const char* what;
    std::vector<const char*> texts;  // holes 1 to 18; the holes not named hold "4"
    std::vector<int> values;         // what each hole prints
    unsigned total;
  } const cases[] = {
      {"several digits",
       {"12", "100", "999"},
       {12, 100, 999, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       1171},
      {"signs", {"-3", "+4", "-0", "+"}, {-3, 4, 0, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 57},
      {"blanks before", {" 5", "  7", " -2"}, {5, 7, -2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 70},
      {"empty and no digits",
       {"", "x", " ", "5x"},
       {0, 0, 0, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       61},
      {"all -99", std::vector<const char*>(18, "-99"), std::vector<int>(18, -99), 63754},
  };
  put_file("COURSE.DAT", course_file({kOak}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string plain = round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444");
    roundstype r;
    std::memcpy(&r, plain.data(), sizeof r);
    for (size_t hole = 0; hole < c.texts.size(); hole++) {
      // The field is cleared first so that nothing of the old "4" stays behind a shorter or empty
      // text. The text is then copied without a terminator and must fit HOLE_FIELD_SIZE, or it
      // would run into the next hole.
      std::memset(round_score(&r, (int)hole), 0, HOLE_FIELD_SIZE);
      std::memcpy(round_score(&r, (int)hole), c.texts[hole], std::strlen(c.texts[hole]));
    }
    put_file("ROUNDS.DA2", std::string((const char*)&r, sizeof r));
    const std::vector<int>& v = c.values;
    char want[100];
    // The widths are minimums: the first hole has two columns and the others three, so "-99" as
    // the first hole moves the rest of the line one column to the right.
    std::snprintf(want, sizeof want,
                  "\r\nScore : %2d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d = %3u\r\n", v[0], v[1],
                  v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15],
                  v[16], v[17], c.total);
    std::string file = written(REPORT_BOTH);
    // One card and no page break: a 256-byte block, then two of 79 bytes, the last being the score
    // line. ASSERT stops here on a wrong size, since the substr below relies on it.
    ASSERT_EQ(file.size(), 256u + 79 + 79);
    std::string score = file.substr(256 + 79);
    EXPECT_EQ(score.substr(0, score.find('\0')), want);
    // An ordinary score line has 71 characters, which leaves 8 zero bytes in its block. The search
    // starts just behind the text and must find nothing but zeros.
    EXPECT_EQ(score.find_first_not_of('\0', std::strlen(want)), std::string::npos) << "zero bytes after it";
  }
}

TEST_F(ReportTest, SevenRoundsEndWithThePageBreak) {
  // The break follows the seventh card even when no eighth round comes, so a full last page ends
  // with it too.
  std::string rounds, want;
  for (int i = 1; i <= 7; i++) {
    rounds += round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444");
    want += card("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444", kOak);
  }
  put_file("ROUNDS.DA2", rounds);
  put_file("COURSE.DAT", course_file({kOak}));
  EXPECT_EQ(written(REPORT_GOLFER), want + kPageBreak);
}

TEST_F(ReportTest, NothingToPrintLeavesAnEmptyPrintFileAndStartsNoPrint) {
  // This round has neither the chosen golfer nor the chosen course, so all three reports come out
  // empty. Unlike the All Data report, they then skip the print step, and so the empty PRINT.DAT
  // stays in the folder.
  put_file("ROUNDS.DA2", round_of("Bob Ray", "Elm Park", "95/06/01", "444444444444444444"));
  put_file("COURSE.DAT", course_file({kOak}));
  put_file(PRINT_FILE, "bytes of an earlier, unrelated file that must never reach the printer");
  StandInSpooler spooler;
  for (auto report : {printchoosen, printchoosengolfer, printchoosencourses}) {
    report();
    EXPECT_EQ(spooler.jobs(), 0);
    EXPECT_EQ(file_bytes(PRINT_FILE), "") << "emptied when the report opens it";
  }
}

TEST_F(ReportTest, PrintFileOfAnEarlierReportIsEmptiedNotOverwritten) {
  put_file("ROUNDS.DA2", round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444"));
  put_file("COURSE.DAT", course_file({kOak}));
  // The old file is far longer than the 414 bytes of the new report; if it were only written over,
  // thousands of x's would follow the card.
  put_file(PRINT_FILE, std::string(5000, 'x'));
  EXPECT_EQ(written(REPORT_BOTH), card("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444", kOak));
}

// ---- All Data and the course look-ups ------------------------------------------------------------

TEST_F(ReportTest, AllDataOnAnEmptyRoundFilePrintsAnEmptyFileAndDeletesIt) {
  // The missing file has to be tried first, as the second pass creates it. Both passes must behave
  // alike: All Data starts its print even with no rounds, and the file is deleted afterwards.
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "empty file" : "missing file");
    if (present) put_file("ROUNDS.DA2", "");
    StandInSpooler spooler;
    printrounds();
    EXPECT_EQ(spooler.jobs(), 1);
    EXPECT_EQ(spooler.printed(), "");
    EXPECT_FALSE(file_there(PRINT_FILE));
  }
}

TEST_F(ReportTest, AllDataSkipsRoundsBeforeTheFirstKnownCourseAndCountsThemOnThePage) {
  const char* s = "444444444444444444";
  std::string rounds;
  // No course is known during these three rounds, so All Data prints no card for them, yet they
  // use up three of the seven places on the page. Only four cards stand before the break. Later
  // "Gone Course" rounds do get cards, with the course found last.
  for (int i = 0; i < 3; i++) rounds += round_of("Ann Lee", "Gone Course", "95/06/01", s);
  rounds += round_of("Ann Lee", "Elm Park", "95/06/02", s);
  rounds += round_of("Bob Ray", "Gone Course", "95/06/03", s);
  rounds += round_of("Bob Ray", "Oak Ridge", "95/06/04", s);
  rounds += round_of("Bob Ray", "Gone Course", "95/06/05", s);
  rounds += round_of("Bob Ray", "Elm Park", "95/06/06", s);
  put_file("ROUNDS.DA2", rounds);
  put_file("COURSE.DAT", course_file({kOak, kElm}));
  std::string want =
      card("Ann Lee", "Elm Park", "95/06/02", s, kElm) + card("Bob Ray", "Gone Course", "95/06/03", s, kElm) +
      card("Bob Ray", "Oak Ridge", "95/06/04", s, kOak) +
      card("Bob Ray", "Gone Course", "95/06/05", s, kOak) + kPageBreak +  // after the seventh round read
      card("Bob Ray", "Elm Park", "95/06/06", s, kElm);
  EXPECT_EQ(written(REPORT_ALL), want);
}

TEST_F(ReportTest, CourseLookUpTakesTheLastMatchAndKeepsThePreviousOne) {
  // Oak Ridge is in the file twice, and the later record must win. The third round names an
  // unknown course and so keeps oakNew from the round before. The first round is printed too: the
  // golfer's report does not skip rounds without a course as All Data does.
  const Course oakNew = {"Oak Ridge", "72", "6555", "555555555555555555"};
  const char* s = "4444444447 4444444";
  put_file("ROUNDS.DA2", round_of("Ann Lee", "Gone Course", "95/06/01", s) +
                             round_of("Ann Lee", "Oak Ridge", "95/06/02", s) +
                             round_of("Ann Lee", "Gone Course", "95/06/03", s));
  put_file("COURSE.DAT", course_file({kOak, kElm, oakNew}));
  // The first round has no course yet: empty texts and zero pars.
  EXPECT_EQ(written(REPORT_GOLFER), card("Ann Lee", "Gone Course", "95/06/01", s, kNone) +
                                        card("Ann Lee", "Oak Ridge", "95/06/02", s, oakNew) +
                                        card("Ann Lee", "Gone Course", "95/06/03", s, oakNew));
}

TEST_F(ReportTest, CourseLookUpComparesWholeNamesWhateverFollowsThem) {
  // This name has exactly 30 characters and fills the round's course field; the next one begins
  // with the same 30 and goes on. "Course 1" and "Course 12" are a second such pair, so comparing
  // only the beginnings would mix them up.
  const Course full = {"The Thirty Character Long Club", "73", "6900", "444444444444444444"};
  const Course longer = {"The Thirty Character Long Club Links", "74", "7100", "555555555555555555"};
  const Course twelve = {"Course 12", "70", "6000", "333333333333333333"};
  const Course one = {"Course 1", "68", "5800", "343434343434343434"};
  std::string courses = course_file({longer, full, twelve, one});
  // Record 2 starts at byte 176. "Course 12" takes 9 bytes and its terminator the tenth, so the
  // junk starts at offset 10. Five bytes replace five, which keeps the later records in place.
  courses.replace(2 * 88 + 10, 5, "junk!");  // bytes after "Course 12" and its terminator
  std::string cut = round_of("Ann Lee", "Course 12", "95/06/02", "444444444444444444");
  // The course field starts at byte 35 of the round, and the same 10 bytes of name and terminator
  // are left alone. "Course 123" below matches no course and so keeps "Course 1" from the round
  // before.
  cut.replace(35 + 10, 4, "zzzz");  // the same in a round's course field
  const char* s = "444444444444444444";
  put_file("COURSE.DAT", courses);
  // A name that fills the round's field has no terminator: the date follows it at once.
  put_file("ROUNDS.DA2", round_of("Ann Lee", full.name, "95/06/01", s) + cut +
                             round_of("Ann Lee", "Course 1", "95/06/03", s) +
                             round_of("Ann Lee", "Course 123", "95/06/04", s));
  EXPECT_EQ(written(REPORT_GOLFER), card("Ann Lee", full.name, "95/06/01", s, full) +
                                        card("Ann Lee", "Course 12", "95/06/02", s, twelve) +
                                        card("Ann Lee", "Course 1", "95/06/03", s, one) +
                                        card("Ann Lee", "Course 123", "95/06/04", s, one));
}

TEST_F(ReportTest, ARoundThatNamesNoCourseTakesTheCourseOfNoName) {
  // Names are compared as whole texts: an empty one equals an empty one.
  const Course noName = {"", "66", "5000", "333333333333333333"};
  // An empty course name is an ordinary key here: it finds the record without a name instead of
  // counting as unknown, which would give empty course texts and zero pars.
  const char* s = "444444444444444444";
  put_file("COURSE.DAT", course_file({kOak, noName}));
  put_file("ROUNDS.DA2", round_of("Ann Lee", "", "95/06/01", s));
  EXPECT_EQ(written(REPORT_GOLFER), card("Ann Lee", "", "95/06/01", s, noName));
}

TEST_F(ReportTest, ThousandsOfCoursesGiveTheSameReport) {
  std::vector<Course> courses;
  std::vector<std::string> names;
  const int kCourses = 5000;  // far more than the index's first allocation holds
  // All names are stored before any pointer to them is taken. Course keeps only the char pointers,
  // and a vector that grows moves its strings, which would leave earlier pointers dangling.
  for (int i = 0; i < kCourses; i++) names.push_back("Course " + std::to_string(i));
  for (const std::string& n : names) courses.push_back({n.c_str(), "70", "6000", "333333333333333333"});
  const Course lastOfFirst = {names[0].c_str(), "75", "7000", "555555555555555555"};
  // The second "Course 0" is the last of 5001 records, so the look-up must still take the last
  // match when thousands of others lie between the two.
  courses.push_back(lastOfFirst);
  // The reference is taken after the last push_back, because growing the vector would invalidate
  // it. It names "Course 4995", near the end of the file.
  const Course& beyond = courses[kCourses - 5];
  put_file("COURSE.DAT", course_file(courses));
  const char* s = "444444444444444444";
  put_file("ROUNDS.DA2", round_of("Ann Lee", names[0].c_str(), "95/06/01", s) +
                             round_of("Ann Lee", beyond.name, "95/06/02", s));
  EXPECT_EQ(written(REPORT_GOLFER), card("Ann Lee", names[0].c_str(), "95/06/01", s, lastOfFirst) +
                                        card("Ann Lee", beyond.name, "95/06/02", s, beyond));
}

// ---- the print step ------------------------------------------------------------------------------

TEST_F(ReportTest, FailedPrintIsToldWithItsReasonAndThePrintFileStillGoes) {
  put_file("ROUNDS.DA2", round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444"));
  put_file("COURSE.DAT", course_file({kOak}));
  struct Case {
    const char* what;
    int exitCode;
    bool installed;
    std::string text;
  } const cases[] = {
      {"no spooler", 0, false,
       "The report could not be printed: no print spooler is installed (the lp command was not found)."},
      {"spooler refuses", 1, true,
       "The report could not be printed: the print spooler refused the job (is a printer set up?)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInSpooler spooler(c.exitCode, c.installed);
    EXPECT_EQ(box_of(printchoosen), c.text);
    EXPECT_FALSE(file_there(PRINT_FILE));
  }
  // This comes after the loop because from here on the command processor itself cannot be found,
  // and the spooler cases above need it to run.
  set_env("TEVORA_CMD", "/nonexistent/cmd");
  EXPECT_EQ(box_of(printrounds),
            "The report could not be printed: the command processor (cmd) was not found beside the program.");
  EXPECT_FALSE(file_there(PRINT_FILE));
}

TEST_F(ReportTest, PrintFileHeldByAnotherProgramIsToldAndNothingIsPrinted) {
  put_file("ROUNDS.DA2", round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444"));
  put_file(PRINT_FILE, "theirs");
  // The file is held before the report starts, so the report fails on opening it. This differs
  // from a failed print step, which removes PRINT.DAT: here the other program's bytes must stay.
  held_file held = hold_deny_write(PRINT_FILE);
  StandInSpooler spooler;
  EXPECT_EQ(box_of(printchoosen), "The report could not be printed: PRINT.DAT is in use by another program.");
  release_held(held);
  EXPECT_EQ(spooler.jobs(), 0);
  EXPECT_EQ(file_bytes(PRINT_FILE), "theirs");
}

// The print step waits for the spooler's hand-over, longer for a larger file.
TEST(PrintWaitLimit, GrowsWithTheSizeOfThePrintFile) {
  // The limit is the base plus one share for each full 1048576 bytes and one more. So 1048575
  // bytes still get one share and 1048576 get two; 41400000 bytes, 100,000 cards of 414, hold 39
  // full units and get 40.
  const struct {
    ULONG bytes, ms;
  } cases[] = {
      {0, PRINT_WAIT_BASE_MS + PRINT_WAIT_PER_MB_MS},
      {1048575, PRINT_WAIT_BASE_MS + PRINT_WAIT_PER_MB_MS},
      {1048576, PRINT_WAIT_BASE_MS + 2 * PRINT_WAIT_PER_MB_MS},
      {41400000, PRINT_WAIT_BASE_MS + 40 * PRINT_WAIT_PER_MB_MS},  // 100,000 rounds
  };
  for (const auto& c : cases) EXPECT_EQ(print_wait_limit(c.bytes), c.ms) << c.bytes;
}

// A spooler that never returns: the print step stops it at the limit and tells the print as
// failed; PRINT.DAT goes and no `lp` is left running.
TEST_F(ReportTest, APrintThatDoesNotEndInTimeIsStoppedAndToldAsFailed) {
  // The shell writes down its own process number, and exec then puts sleep in its place under the
  // same number. The number in the file is therefore that of the process that must be stopped.
  StandInSpooler spooler(0, true, "echo $$ > \"$D/pid\"\nexec /bin/sleep 1000");
  // The print file is made by hand, since any content will do: it has to be opened, filled and
  // finished before the print step may use it. The 500 ms limit keeps the test short.
  ASSERT_EQ(open_print_file(), (APIRET)NO_ERROR);
  write_page_break();
  ASSERT_EQ(finish_print_file(), (APIRET)NO_ERROR);
  EXPECT_EQ(box_of([] { print_cmd_within(500); }),
            "The report could not be printed: the print command did not finish in time and was stopped.");
  EXPECT_FALSE(file_there(PRINT_FILE));
  std::string pid = file_text(spooler.dir() + "/pid");
  ASSERT_FALSE(pid.empty());
  EXPECT_TRUE(process_ends(std::stoi(pid)));
}

// Two programs print at once: while the first one's print step runs, PRINT.DAT is its own; the
// second meets the "in use" message and prints nothing, and prints once the first is done.
TEST_F(ReportTest, ASecondProgramCannotPrintWhileTheFirstOnesPrintRuns) {
  put_file("ROUNDS.DA2", round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444"));
  put_file("COURSE.DAT", course_file({kOak}));
  StandInSpooler spooler(0, true,
                         "echo started > \"$D/started\"\nwhile [ ! -e \"$D/go\" ]; do /bin/sleep 0.02; done");
  // The child prints and stays in its print step until the file "go" appears. It leaves by _exit,
  // or it would carry on as a second copy of the test program.
  pid_t first = fork();
  if (first == 0) {
    printrounds();
    _exit(0);
  }
  // Waits up to about ten seconds for the child's spooler to start; only then is PRINT.DAT
  // complete and surely in the child's hands when it is read and the second print is tried.
  for (int i = 0; i < 2000 && !file_there((spooler.dir() + "/started").c_str()); i++) usleep(5000);
  const std::string first_file = file_bytes(PRINT_FILE);
  EXPECT_EQ(box_of(printchoosen), "The report could not be printed: PRINT.DAT is in use by another program.");
  EXPECT_EQ(file_bytes(PRINT_FILE), first_file) << "the first program's file is left as it is";
  put_file((spooler.dir() + "/go").c_str(), "");
  int status = 0;
  // The child must have ended before the jobs are counted and its printed text is read.
  waitpid(first, &status, 0);
  EXPECT_EQ(spooler.jobs(), 1);
  EXPECT_EQ(spooler.printed().size(),
            256u + 79 + 79 - std::count(first_file.begin(), first_file.end(), '\0'));
  // The file "go" is still there, so this print does not wait. It shows that the refusal ended
  // with the first program's print.
  printchoosen();
  EXPECT_EQ(spooler.jobs(), 2);
  EXPECT_FALSE(file_there(PRINT_FILE));
}

// PRINT.DAT that cannot be written: the box says why in words, with the file's name.
TEST_F(ReportTest, AnUnwrittenReportIsToldInWords) {
  put_file("ROUNDS.DA2", round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444"));
  put_file(PRINT_FILE, "read-only");
  chmod(PRINT_FILE, 0444);
  StandInSpooler spooler;
  EXPECT_EQ(box_of(printrounds),
            "The report could not be printed: PRINT.DAT is read-only or may not be written.");
  chmod(PRINT_FILE, 0644);
  std::remove(PRINT_FILE);
  EXPECT_EQ(spooler.jobs(), 0);
}

// A link planted as PRINT.DAT (or print.dat) pointing at a file elsewhere: the report neither
// empties nor fills that file, and prints what it wrote itself.
TEST_F(ReportTest, APrintFileLinkIsRemovedNotWrittenThrough) {
  const std::string rounds = round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444");
  put_file("ROUNDS.DA2", rounds);
  put_file("COURSE.DAT", course_file({kOak}));
  const std::string victim = "someone else's file\n";
  for (const char* planted : {PRINT_FILE, "print.dat"}) {
    SCOPED_TRACE(planted);
    put_file("victim.txt", victim);
    // The target is a relative name, so the link leads to the victim in the same folder. The
    // second pass checks that a link whose name differs only in case is dealt with as well.
    ASSERT_EQ(symlink("victim.txt", planted), 0);
    StandInSpooler spooler;
    printrounds();
    EXPECT_EQ(file_bytes("victim.txt"), victim);
    EXPECT_EQ(spooler.jobs(), 1);
    EXPECT_NE(spooler.printed().find("Ann Lee"), std::string::npos);
    EXPECT_FALSE(file_there(PRINT_FILE));
    EXPECT_FALSE(file_there(planted));
  }
}

TEST_F(ReportTest, ReportsChangeNoDataFile) {
  const std::string rounds = round_of("Ann Lee", "Oak Ridge", "95/06/01", "444444444444444444");
  const std::string courses = course_file({kOak});
  put_file("ROUNDS.DA2", rounds);
  put_file("COURSE.DAT", courses);
  StandInSpooler spooler;
  // The single round matches the chosen golfer and course, so all four reports have something to
  // print and four jobs are expected.
  for (auto report : {printrounds, printchoosen, printchoosengolfer, printchoosencourses}) report();
  EXPECT_EQ(spooler.jobs(), 4);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds);
  EXPECT_EQ(file_bytes("COURSE.DAT"), courses);
  roundstype zero;
  // memcmp compares every byte, padding included, so the reference is cleared with memset as a
  // whole.
  std::memset(&zero, 0, sizeof zero);
  EXPECT_EQ(std::memcmp(&roundinfo, &zero, sizeof zero), 0) << "roundinfo is left cleared";
}

}  // namespace

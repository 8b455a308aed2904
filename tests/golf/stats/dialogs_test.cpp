// The figures dialog (8350) and the analysis dialog (510), opened as the command handler opens
// them after a run of the statistics: the 20 fields and 20 labels read back from the real dialog,
// the analysis lines from its real list.
#include <QTest>

#include <string>
#include <vector>

#include "golf/resources/shell_ids.h"
#include "golf/resources/stats_resources.h"
#include "golf/state/state.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "golf/stats/statistics.h"
#include "stats_fixture.h"

namespace {

class StatsDialogTest : public StatsTest {};

const char* kPar72 = "444444444444444444";

std::string item_text(HWND dlg, ULONG id) {
  char text[64] = "";
  WinQueryDlgItemText(dlg, id, sizeof text, text);
  return text;
}

struct Row {
  ULONG labelId;
  const char* label;
  ULONG fieldId;
};

// Every row of the dialog, left column then right.
const Row kRows[] = {
    {611, "Average Score =", IDE_STATS_AVERAGE},
    {616, "Last 5 Average Score =", IDE_STATS_AVERAGE_LAST5},
    {608, "Course Handicap = ", IDE_STATS_COURSE_HANDICAP},
    {618, "Course Last 5 Handicap = ", IDE_STATS_COURSE_HCP_LAST5},
    {612, "Course Average Score =", IDE_STATS_COURSE_AVERAGE},
    {617, "Course Last 5 Average Score =", IDE_STATS_COURSE_AVG_LAST5},
    {607, "All Rounds Handicap = ", IDE_STATS_HANDICAP_ALL},
    {606, "Last 5 Handicap = ", IDE_STATS_HANDICAP_LAST5},
    {623, "USGA (QRA) Handicap = ", IDE_STATS_USGA_QRA},
    {610, "18 Hole Rounds =", IDE_STATS_EIGHTEEN},
    {615, "All Rounds Birdie % =", IDE_STATS_BIRDIE_PERCENT},
    {614, "All Rounds Par % =", IDE_STATS_PAR_PERCENT},
    {613, "All Rounds Bogey % =", IDE_STATS_BOGEY_PERCENT},
    {624, "All Rounds Double Bogey % =", IDE_STATS_DOUBLE_PERCENT},
    {619, "Average Strokes Per Hole =", IDE_STATS_STROKES_HOLE},
    {620, "Average Strokes Par 3's =", IDE_STATS_STROKES_PAR3},
    {621, "Average Strokes Par 4's =", IDE_STATS_STROKES_PAR4},
    {622, "Average Strokes Par 5's =", IDE_STATS_STROKES_PAR5},
    {626, "Average Putts Per Hole =", IDE_STATS_PUTTS_HOLE},
    {609, "Rounds Played = ", IDE_STATS_ROUNDS},
};

// The 20 fields of the figures dialog, in the order of kRows, as it shows them.
std::vector<std::string> shown_figures(const char* course) {
  std::vector<std::string> shown;
  run_statistics_for("Ann Lee", course);
  Script s;
  s.then([&](HWND dlg) {
     for (const Row& row : kRows) {
       EXPECT_EQ(item_text(dlg, row.labelId), row.label);
       shown.push_back(item_text(dlg, row.fieldId));
     }
   }).key(Qt::Key_Return);
  EXPECT_EQ(run_dialog(DLG_HANDICAP, ShowHandicapDlgProc, s), 1u);
  return shown;
}

TEST_F(StatsDialogTest, FiguresDialogShowsEveryFigureBesideItsLabel) {
  put_stats_worked_example();
  struct Case {
    const char* course;
    std::vector<std::string> shown;
  } const cases[] = {
      {NO_COURSE_TEXT,  // the four course rows stay 0.0
       {"81.0", "81.0", "0.0",  "0.0", "0.0", "0.0", "9.0", "9.0", "0",   "1",
        "0.0",  "33.3", "66.7", "0.0", "4.7", "0.0", "4.7", "0.0", "2.0", "2"}},
      {"Lakeside", {"81.0", "81.0", "9.0",  "9.0", "81.0", "81.0", "9.0", "9.0", "0",   "1",
                    "0.0",  "33.3", "66.7", "0.0", "4.7",  "0.0",  "4.7", "0.0", "2.0", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    EXPECT_EQ(shown_figures(c.course), c.shown);
  }
}

TEST_F(StatsDialogTest, FiguresDialogShowsNegativeAndWideFiguresWhole) {
  std::string rounds;
  for (int i = 0; i < 3; i++)
    rounds += round_record("Ann Lee", "Lakeside", "04/03/05", "333333333333333333", "");
  std::string wide = round_record("Ann Lee", "Lakeside", "04/03/05", "", "");
  for (int h = 0; h < HOLE_COUNT; h++) set_round_score(wide, h, "999");
  put_file("COURSE.DAT", course_record("Lakeside", "68", "113", "6500", kPar72));
  put_file("ROUNDS.DA2", rounds + wide);
  std::vector<std::string> shown = shown_figures(NO_COURSE_TEXT);
  EXPECT_EQ(shown[8], "-16");     // USGA (QRA): second-lowest 54, less 70
  EXPECT_EQ(shown[0], "4536.0");  // (3 x 54 + 17982) / 4, kept whole
  EXPECT_EQ(shown[14], "252.0");  // (3 x 54 + 17982) / 72 strokes per hole
}

TEST_F(StatsDialogTest, FiguresDialogShowsCountsPast16BitsWhole) {
  // 40,000 rounds, 20,000 of them of nine holes: shown as signed 16-bit numbers the counts
  // would read -25536 and 20000.
  const std::string full = round_record("Ann Lee", "Lakeside", "04/03/05", "555555555555555555", "");
  const std::string nine = round_record("Ann Lee", "Lakeside", "04/03/06", "444444444", "");
  std::string rounds;
  for (int i = 0; i < 20000; i++) rounds += full + nine;
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", kPar72));
  put_file("ROUNDS.DA2", rounds);
  std::vector<std::string> shown = shown_figures(NO_COURSE_TEXT);
  EXPECT_EQ(shown[19], "40000");  // Rounds Played
  EXPECT_EQ(shown[9], "20000");   // 18 Hole Rounds
  EXPECT_EQ(shown[6], "9.0");     // All Rounds Handicap: 360,000 strokes over par in all
}

TEST_F(StatsDialogTest, FiguresDialogClosesAtAnyCommand) {
  put_stats_worked_example();
  run_statistics_for("Ann Lee", NO_COURSE_TEXT);
  for (Script s : {Script().key(Qt::Key_Return), Script().key(Qt::Key_Escape), Script().click(DID_OK)})
    EXPECT_EQ(run_dialog(DLG_HANDICAP, ShowHandicapDlgProc, s), 1u);
}

// The analysis dialog's lines, after the statistics of the worked example.
std::vector<std::string> analysis_lines(bool activateAgain) {
  run_statistics_for("Ann Lee", NO_COURSE_TEXT);
  dlgloaded = FALSE;  // as the command handler does
  std::vector<std::string> lines;
  Script s;
  if (activateAgain)
    s.then([](HWND dlg) { WinSendMsg(dlg, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(dlg)); });
  s.then([&](HWND dlg) { lines = list_lines(dlg, IDL_STATS_ANALYZE); }).key(Qt::Key_Escape);
  run_dialog(DLG_HANDICAP_ANALYZE, ShowAnalyzeHandicapDlgProc, s);
  return lines;
}

TEST_F(StatsDialogTest, AnalysisListsEveryCourseOnceInOrderOfName) {
  put_stats_worked_example();
  // Mean 126 / 27 on par 4, no par 3 or par 5 played: 18 par-4 holes give 84.0, four par-3 and
  // fourteen par-4 holes give 65.3; par 5 and odd pars add the par-5 mean, 0.0.
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", kPar72) +
                             course_record("Birch Run", "70", "113", "6500", "333344444444444444") +
                             course_record("Cliffs", "70", "113", "6500", "555555555 44444444"));
  const std::vector<std::string> want = {
      "At Birch Run the next rounds average score should be 65",
      "At Cliffs the next rounds average score should be 37",
      "At Lakeside the next rounds average score should be 84",
  };
  for (bool again : {false, true}) {
    SCOPED_TRACE(again ? "activated twice" : "activated once");
    EXPECT_EQ(analysis_lines(again), want);
  }
}

TEST_F(StatsDialogTest, AnalysisAddsTheParFiveMeanForBlankAndOddPars) {
  // Means of 5.0 on par 4 and 6.0 on par 5, no par 3 played: every hole whose par is not 3 or 4
  // (5, blank, no digits, 0, 2, 6, 10, -1) adds 6.0; " 4" is a par 4 and "+5" a par 5.
  put_file("ROUNDS.DA2", round_record("Ann Lee", "Home", "04/03/05", "555555555666666666", ""));
  std::string odd = course_record("Odd Pars", "70", "113", "6500", kPar72);
  const char* oddPars[] = {"6", "10", "-1", "x", "0", "2", " 4", "+5", "3"};
  for (int h = 0; h < 9; h++) set_course_par(odd, h, oddPars[h]);
  put_file("COURSE.DAT", course_record("Home", "70", "113", "6500", "444444444555555555") +
                             course_record("Blank Pars", "70", "113", "6500", "                  ") + odd);
  const std::vector<std::string> want = {
      "At Blank Pars the next rounds average score should be 108",  // 18 x 6.0
      "At Home the next rounds average score should be 99",         // 9 x 5.0 + 9 x 6.0
      "At Odd Pars the next rounds average score should be 92",     // 6 x 6.0 + 5 + 6 + 0 + 9 x 5.0
  };
  EXPECT_EQ(analysis_lines(false), want);
}

TEST_F(StatsDialogTest, ExpectedScoreIsRoundedHalvesUp) {
  struct {
    float expected;
    LONG shown;
  } const cases[] = {{83.5f, 84}, {83.49f, 83}, {84.0f, 84}, {65.33f, 65}, {0.0f, 0}, {1e30f, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(expected_score_shown(c.expected), c.shown) << c.expected;
}

}  // namespace

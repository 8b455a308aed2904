// The command table: for every menu command and selection state, which window the command opens
// (its error box, its dialog, the box that tells why a print failed, or the box that stands in
// for a part not built yet), and what it leaves in the selection state and the list flag.
#include "shell_fixture.h"

#include <algorithm>
#include <cstring>

#include "golf/reports/reports.h"
#include "golf/resources/shell_ids.h"
#include "golf/resources/rounds_resources.h"
#include "golf/resources/roster_resources.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "support/records.h"

namespace {

const USHORT NF = NOT_FINISHED_BOX_ID;

enum Sel { NONE, GOLFER, COURSE, BOTH };

// The order in opened counts, because the whole vector is compared; an empty one says the command
// must open no window at all.
struct RowCase {
  USHORT cmd;
  Sel sel;
  std::vector<USHORT> opened;  // window ids, in order
};

// Puts a selection straight into the program's globals, as if the choose dialogs had run. A side
// that is not chosen gets its placeholder text rather than an empty string, and that text is what
// the tests look for after a clear. strcpy checks no length, so a new name here must fit the
// global buffers. rebuild_screenline has to come last, since screenline is put together from both
// names.
void select(Sel s) {
  const char* golfer = (s == GOLFER || s == BOTH) ? "Ada Brightwater" : NO_GOLFER_TEXT;
  const char* course = (s == COURSE || s == BOTH) ? "Heron Lake" : NO_COURSE_TEXT;
  std::strcpy(choosengolfer, golfer);
  std::strcpy(choosencourse, course);
  rebuild_screenline();
}

// Drops the texts and keeps the order, so that comparing with a list of ids checks how many
// windows opened, which ones and in what sequence.
std::vector<USHORT> ids(const std::vector<Opened>& opened) {
  std::vector<USHORT> v;
  for (const Opened& o : opened) v.push_back(o.id);
  return v;
}

// Indexed by the enum's value, so the names must stay in the order of Sel.
const char* sel_name(Sel s) {
  static const char* names[] = {"nothing chosen", "golfer chosen", "course chosen", "both chosen"};
  return names[s];
}

TEST_F(ShellTest, EachRowTestsTheSelectionAndOpensItsWindow) {
  // The gates show in the rows that repeat a command. IDM_ROUNDS_ADD, for one, opens
  // DLG_ROUND_ADD_ERROR with nothing, only a golfer or only a course chosen, and DLG_ROUND_ADD
  // with both. The round dialogs are expected in their 1024 templates because the main window
  // starts with xValue at 1024. The handicap rows with a golfer end in DLG_HANDICAP_ERROR since
  // this test writes no rounds.
  const RowCase cases[] = {
      {IDM_GOLFER_ADD, NONE, {DLG_GOLFER_ADD}},
      {IDM_GOLFER_CHOOSE, NONE, {DLG_GOLFER_CHOOSE}},
      {IDM_GOLFER_DELETE, BOTH, {DLG_GOLFER_DELETE}},
      {IDM_GOLFER_CLEAR, BOTH, {}},
      {IDM_COURSE_ADD, NONE, {DLG_COURSE_ADD}},
      {IDM_COURSE_CHOOSE, NONE, {DLG_COURSE_CHOOSE}},
      {IDM_COURSE_DELETE, BOTH, {DLG_COURSE_DELETE}},
      {IDM_COURSE_CLEAR, BOTH, {}},
      {IDM_ROUNDS_ADD, NONE, {DLG_ROUND_ADD_ERROR}},
      {IDM_ROUNDS_ADD, GOLFER, {DLG_ROUND_ADD_ERROR}},
      {IDM_ROUNDS_ADD, COURSE, {DLG_ROUND_ADD_ERROR}},
      {IDM_ROUNDS_ADD, BOTH, {DLG_ROUND_ADD}},
      {IDM_ROUNDS_LIST, NONE, {DLG_ROUND_LIST_1024}},
      {IDM_ROUNDS_LIST, BOTH, {DLG_ROUND_LIST_1024}},
      {IDM_ROUNDS_DELETE, NONE, {DLG_ROUND_ADD_ERROR}},
      {IDM_ROUNDS_DELETE, GOLFER, {DLG_ROUND_ADD_ERROR}},
      {IDM_ROUNDS_DELETE, COURSE, {DLG_ROUND_ADD_ERROR}},
      {IDM_ROUNDS_DELETE, BOTH, {DLG_ROUND_PICK_1024}},
      {IDM_PRINT_ALL, NONE, {PRINT_FAILURE_BOX_ID}},  // no command processor
      {IDM_PRINT_BOTH, GOLFER, {DLG_ROUND_ADD_ERROR}},
      {IDM_PRINT_BOTH, COURSE, {DLG_ROUND_ADD_ERROR}},
      {IDM_PRINT_BOTH, BOTH, {}},  // no round: nothing to print
      {IDM_PRINT_GOLFER, NONE, {DLG_GOLFER_ERROR}},
      {IDM_PRINT_GOLFER, COURSE, {DLG_GOLFER_ERROR}},
      {IDM_PRINT_GOLFER, GOLFER, {}},
      {IDM_PRINT_COURSE, NONE, {DLG_COURSE_ERROR}},
      {IDM_PRINT_COURSE, GOLFER, {DLG_COURSE_ERROR}},
      {IDM_PRINT_COURSE, COURSE, {}},
      {IDM_PRINT_ROUND, NONE, {DLG_ROUND_ADD_ERROR}},
      {IDM_PRINT_ROUND, GOLFER, {DLG_ROUND_ADD_ERROR}},
      {IDM_PRINT_ROUND, BOTH, {DLG_ROUND_PICK_1024}},
      {IDM_HANDICAP_AVERAGE, NONE, {DLG_GOLFER_ERROR}},
      {IDM_HANDICAP_AVERAGE, COURSE, {DLG_GOLFER_ERROR}},
      {IDM_HANDICAP_AVERAGE, GOLFER, {DLG_HANDICAP_ERROR}},
      {IDM_HANDICAP_GRAPH, COURSE, {DLG_GOLFER_ERROR}},
      {IDM_HANDICAP_GRAPH, GOLFER, {DLG_HANDICAP_ERROR}},
      {IDM_HANDICAP_ANALYZE, COURSE, {DLG_GOLFER_ERROR}},
      {IDM_HANDICAP_ANALYZE, BOTH, {DLG_HANDICAP_ERROR}},
      {IDM_CLEAR, BOTH, {}},
      {IDM_ABOUT, BOTH, {DLG_ABOUT}},
  };
  set_env("TEVORA_CMD", "/nonexistent/cmd");  // a print never reaches a printer here
  for (const RowCase& c : cases) {
    // All rows run in the same main window, and the delete and clear rows change the selection, so
    // each row sets its own before the command is sent.
    select(c.sel);
    EXPECT_EQ(ids(command(c.cmd)), c.opened) << "command " << c.cmd << ", " << sel_name(c.sel);
  }
}

TEST_F(ShellTest, ErrorBoxesShowTheirTexts) {
  // No selection is made here: the rows count on the fixture starting with nothing chosen. The
  // spellings, "chossen" among them, must match the texts in the windows letter for letter.
  struct {
    USHORT cmd;
    const char* text;
  } const cases[] = {
      {IDM_PRINT_GOLFER, "Golfer not chossen"},
      {IDM_PRINT_COURSE, "Course not choosen"},
      {IDM_ROUNDS_ADD, "Golfer and Course not choosen"},
      {IDM_PRINT_ALL,
       "The report could not be printed: the command processor (cmd) was not found beside the program."},
  };
  set_env("TEVORA_CMD", "/nonexistent/cmd");  // its directory is missing: error 3
  for (const auto& c : cases) {
    std::vector<Opened> opened = command(c.cmd, DID_OK);
    // Stops the test unless exactly one window opened, because opened[0] is read next.
    ASSERT_EQ(opened.size(), 1u) << "command " << c.cmd;
    // The text may stand anywhere among the window's texts, since a box also lists its other
    // controls, such as the OK button.
    EXPECT_NE(std::find(opened[0].texts.begin(), opened[0].texts.end(), c.text), opened[0].texts.end())
        << "command " << c.cmd << " shows no \"" << c.text << "\"";
  }
}

TEST_F(ShellTest, AboutBoxHasCreditDedicationIconsAndOk) {
  std::vector<Opened> opened = command(IDM_ABOUT, DID_OK);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].id, DLG_ABOUT);
  // Here the full list is compared, so a control that is added, removed or moved in the box
  // changes the result. The icons appear as "#99", once for each.
  EXPECT_EQ(opened[0].texts,
            (std::vector<std::string>{"Tevora v8.3 by the Tevora developers",
                                      "For all who keep an honest card", "#99", "#99", "OK"}));
}

TEST_F(ShellTest, ErrorBoxesCloseOnAnyCommandWithResultOne) {
  struct {
    ULONG id;
    PFNWP proc;
    const char* text;
  } const boxes[] = {
      {DLG_HANDICAP_ERROR, PrintHandicapErrorDlgProc, "Not enough rounds to compute"},
      {DLG_GOLFER_ERROR, PrintGolfersErrorDlgProc, "Golfer not chossen"},
      {DLG_COURSE_ERROR, PrintCoursesErrorDlgProc, "Course not choosen"},
      {DLG_ROUND_ADD_ERROR, RoundAddErrorDlgProc, "Golfer and Course not choosen"},
  };
  for (const auto& b : boxes) {
    // 77 is neither OK nor Cancel: the box must close on it all the same, and with the same
    // result.
    for (USHORT answer : {(USHORT)DID_OK, (USHORT)DID_CANCEL, (USHORT)77}) {
      // Starts at 0 for each answer, so the 1 expected below can only come from this run of the
      // box.
      ULONG result = 0;
      // Runs the dialog procedure directly instead of through a menu command, which is the only
      // way to see the value WinDlgBox returns. The lambda writes result by reference, and
      // WinDlgBox comes back only once the box is dismissed.
      std::vector<Opened> opened = watch(
          [&] { result = WinDlgBox(HWND_DESKTOP, hwndFrame, b.proc, NULLHANDLE, b.id, nullptr); }, answer);
      ASSERT_EQ(opened.size(), 1u) << "box " << b.id;
      EXPECT_EQ(opened[0].id, b.id);
      EXPECT_EQ(opened[0].texts, (std::vector<std::string>{b.text, "OK"})) << "box " << b.id;
      EXPECT_EQ(result, 1u) << "box " << b.id << " answered with " << answer;
    }
  }
}

TEST_F(ShellTest, DeleteClearsTheChoiceEvenAfterCancel) {
  select(BOTH);
  command(IDM_GOLFER_DELETE, DID_CANCEL);
  EXPECT_STREQ(choosengolfer, NO_GOLFER_TEXT);
  EXPECT_STREQ(choosencourse, "Heron Lake");
  EXPECT_STREQ(screenline, "Golfer not choosen @ Heron Lake");
  // The golfer was just cleared, so both names are chosen again; otherwise the course half would
  // not show that the golfer survives it.
  select(BOTH);
  command(IDM_COURSE_DELETE, DID_CANCEL);
  EXPECT_STREQ(choosengolfer, "Ada Brightwater");
  EXPECT_STREQ(choosencourse, NO_COURSE_TEXT);
  EXPECT_STREQ(screenline, "Ada Brightwater @ Course not choosen");
}

TEST_F(ShellTest, ClearCommandsResetTheSelectionLine) {
  struct {
    USHORT cmd;
    const char* line;
  } const cases[] = {
      {IDM_GOLFER_CLEAR, "Golfer not choosen @ Heron Lake"},
      {IDM_COURSE_CLEAR, "Ada Brightwater @ Course not choosen"},
      {IDM_CLEAR, "Golfer not choosen @ Course not choosen"},
  };
  for (const auto& c : cases) {
    // Each clear must begin with both names present, or the half of the line that should stay
    // could not be told from one cleared by the row before.
    select(BOTH);
    EXPECT_TRUE(command(c.cmd).empty());
    EXPECT_STREQ(screenline, c.line) << "command " << c.cmd;
  }
}

TEST_F(ShellTest, CancelledChooseKeepsTheSelection) {
  select(BOTH);
  command(IDM_GOLFER_CHOOSE, DID_CANCEL);
  // Follows the golfer dialog without a new select, so the one check below covers both cancels.
  command(IDM_COURSE_CHOOSE, DID_CANCEL);
  EXPECT_STREQ(screenline, "Ada Brightwater @ Heron Lake");
}

TEST_F(ShellTest, ListCommandsClearTheListFlagFirst) {
  // Rows whose windows do not fill a list show the flag as the command left it.
  struct {
    USHORT cmd;
    Sel sel;
    ULONG flag;
  } const cases[] = {
      {IDM_ROUNDS_LIST, NONE, TRUE},  // its dialog filled its list     {IDM_ROUNDS_DELETE, NONE, FALSE},
      {IDM_PRINT_ROUND, GOLFER, FALSE},   {IDM_HANDICAP_ANALYZE, NONE, FALSE},
      {IDM_HANDICAP_AVERAGE, NONE, TRUE}, {IDM_PRINT_ALL, NONE, TRUE},
      {IDM_GOLFER_CLEAR, NONE, TRUE},     {IDM_ROUNDS_ADD, NONE, TRUE},
  };
  for (const auto& c : cases) {
    select(c.sel);
    // Set before each command so that FALSE can only mean the command cleared it. IDM_PRINT_ROUND
    // with only a golfer ends in an error box that fills no list, so FALSE remains;
    // IDM_GOLFER_CLEAR leaves the flag alone, so TRUE remains.
    dlgloaded = TRUE;
    command(c.cmd);
    EXPECT_EQ(dlgloaded, c.flag) << "command " << c.cmd;
  }
}

TEST_F(ShellTest, QuitAndCloseEndTheMessageLoop) {
  for (ULONG msg : {(ULONG)WM_COMMAND, (ULONG)WM_CLOSE}) {
    // WM_COMMAND carries the command id in the low half of mp1; WM_CLOSE needs no parameter.
    MPARAM mp1 = msg == WM_COMMAND ? MPFROMSHORT(IDM_QUIT) : MPVOID;
    WinSendMsg(hwndClient, msg, mp1, MPVOID);
    QMSG q;
    bool quit = false;
    // Stands in for the program's message loop. WM_QUIT is caught instead of dispatched, and must
    // be addressed to the client window. The loop runs until the queue is empty, so nothing from
    // the first pass is left to be taken for the second one's quit.
    while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) {
      if (q.msg == WM_QUIT)
        quit = q.hwnd == hwndClient;
      else
        WinDispatchMsg(hab, &q);
    }
    EXPECT_TRUE(quit) << (msg == WM_CLOSE ? "WM_CLOSE" : "Quit") << " posts no WM_QUIT to the client";
  }
}

TEST_F(ShellTest, UnknownCommandsGoToTheDefaultProcedure) {
  select(BOTH);
  EXPECT_TRUE(command(4321).empty());
  EXPECT_STREQ(screenline, "Ada Brightwater @ Heron Lake");
}

TEST_F(ShellTest, HandicapCommandsOpenTheirDialogsWhenThereAreRounds) {
  // The round must carry the golfer name that select(GOLFER) sets and the name of the course
  // written here. With this one round the handicap commands open their own dialogs instead of
  // DLG_HANDICAP_ERROR.
  put_file("COURSE.DAT", course_record("Heron Lake", "70", "113", "6500", "444444444444444444"));
  put_file("ROUNDS.DA2", round_record("Ada Brightwater", "Heron Lake", "04/03/05", "555555555555555555", ""));
  select(GOLFER);
  // The braces make a list holding one id; with parentheses the id would be taken as the length of
  // the vector.
  EXPECT_EQ(ids(command(IDM_HANDICAP_AVERAGE, DID_OK)), std::vector<USHORT>{DLG_HANDICAP});
  EXPECT_EQ(ids(command(IDM_HANDICAP_GRAPH, DID_OK)),
            std::vector<USHORT>{IDM_HANDICAP_GRAPH});  // its frame id
  EXPECT_EQ(ids(command(IDM_HANDICAP_ANALYZE)), std::vector<USHORT>{DLG_HANDICAP_ANALYZE});
}

}  // namespace

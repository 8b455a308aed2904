// Rounds List driven as a person opens it: under each selection state the right lines, newest
// entry first, and the count; rounds that add up to 0; names that differ only in letter case; an
// empty or missing file; the three templates with a font in which the columns line up.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListView>

#include <cstring>
#include <tuple>

#include "golf/resources/round_lists_resources.h"
#include "golf/round_line/round_line.h"
#include "golf/rounds/round_dialogs.h"
#include "round_lines.h"
#include "golf/shell/globals.h"
#include "doscalls/doscalls_codepage.h"
#include "support/dialog_driver.h"
#include "pmwin/pmwin_qt.h"

namespace {

std::string count_of(HWND dlg) {
  char text[16] = "";
  WinQueryDlgItemText(dlg, IDE_ROUND_COUNT, sizeof text, text);
  return text;
}

// The rounds of the file, in file order.
const std::string kAnnOak1 = round_record("Ann Lee", "Oak Ridge", "95/07/01", "444444444444444444", "");
const std::string kAnnOak2 = round_record("Ann Lee", "Oak Ridge", "95/06/01", "545454545454545454", "");
const std::string kAnnElm = round_record("Ann Lee", "Elm Park", "95/06/02", "333333333333333333", "");
const std::string kBobOak = round_record("Bob Ray", "Oak Ridge", "95/06/03", "555555555555555555", "");
const std::string kAnnOakZero = round_record("Ann Lee", "Oak Ridge", "95/06/04", "                  ", "");
const std::string kAnnLower = round_record("ann lee", "oak ridge", "95/06/05", "444444444444444444", "");

class RoundListTest : public GolfDialogTest {
 protected:
  // Opens the list with procedure `proc` and returns its lines and its count.
  std::pair<std::vector<std::string>, std::string> open_list(PFNWP proc, ULONG dlg = DLG_ROUND_LIST_1024) {
    std::vector<std::string> lines;
    std::string count;
    dlgloaded = FALSE;  // as the command handler does
    Script s;
    s.then([&](HWND h) {
      lines = list_lines(h, IDL_ROUND_LIST);
      count = count_of(h);
    });
    s.key(Qt::Key_Escape);
    run_dialog(dlg, proc, s);
    return {lines, count};
  }
};

TEST_F(RoundListTest, EachSelectionStateListsItsRoundsNewestFirstWithTheirCount) {
  put_file("ROUNDS.DA2", kAnnOak1 + kAnnOak2 + kAnnElm + kBobOak + kAnnOakZero + kAnnLower);
  struct Case {
    const char* what;
    PFNWP proc;
    const char *golfer, *course;
    std::vector<std::string> rounds;  // newest entry first
  } const cases[] = {
      {"every round",
       RoundListAllDlgProc,
       NO_GOLFER_TEXT,
       NO_COURSE_TEXT,
       {kAnnLower, kBobOak, kAnnElm, kAnnOak2, kAnnOak1}},
      {"the golfer's", RoundListGolferDlgProc, "Ann Lee", NO_COURSE_TEXT, {kAnnElm, kAnnOak2, kAnnOak1}},
      {"the course's", RoundListCourseDlgProc, NO_GOLFER_TEXT, "Oak Ridge", {kBobOak, kAnnOak2, kAnnOak1}},
      {"the golfer's on the course, zero total too",
       RoundListBothDlgProc,
       "Ann Lee",
       "Oak Ridge",
       {kAnnOakZero, kAnnOak2, kAnnOak1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::strcpy(choosengolfer, c.golfer);
    std::strcpy(choosencourse, c.course);
    std::vector<std::string> want;
    for (const std::string& r : c.rounds) want.push_back(line_of(r));
    auto [lines, count] = open_list(c.proc);
    EXPECT_EQ(lines, want);
    EXPECT_EQ(count, std::to_string(want.size()));
  }
}

TEST_F(RoundListTest, EmptyOrMissingFileShowsNoLineAndCountZero) {
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "empty file" : "missing file");
    if (present) put_file("ROUNDS.DA2", "");
    for (PFNWP proc : {RoundListAllDlgProc, RoundListBothDlgProc}) {
      std::strcpy(choosengolfer, proc == RoundListBothDlgProc ? "Ann Lee" : NO_GOLFER_TEXT);
      auto [lines, count] = open_list(proc);
      EXPECT_TRUE(lines.empty());
      EXPECT_EQ(count, "0");
    }
  }
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), "") << "reading changes nothing";
}

TEST_F(RoundListTest, CountsPast16BitsAreShownWhole) {
  // 40,000 rounds: as a signed 16-bit number the count would read -25536.
  const int kRounds = 40000;
  std::string rounds;
  rounds.reserve(kAnnOak1.size() * kRounds);
  for (int i = 0; i < kRounds; i++) rounds += kAnnOak1;
  put_file("ROUNDS.DA2", rounds);
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  auto [lines, count] = open_list(RoundListAllDlgProc);
  EXPECT_EQ(lines.size(), (size_t)kRounds);
  EXPECT_EQ(count, "40000");
}

TEST_F(RoundListTest, ListIsFilledOnceAtTheFirstActivation) {
  put_file("ROUNDS.DA2", kAnnOak1 + kBobOak);
  dlgloaded = FALSE;
  Script s;
  s.then([](HWND h) { WinSendMsg(h, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(h)); });
  s.then([](HWND h) {
    EXPECT_EQ(list_lines(h, IDL_ROUND_LIST).size(), 2u) << "filled again";
    EXPECT_EQ(count_of(h), "2");
  });
  s.click(DID_CANCEL);
  EXPECT_EQ(run_dialog(DLG_ROUND_LIST_1024, RoundListAllDlgProc, s), (ULONG)DID_CANCEL);
}

// The characters whose advances must agree for the columns to line up: the printable ASCII and
// the upper half of the code page, where a name's letters (é, ü) are.
QString list_characters() {
  std::string bytes;
  for (int b = ' '; b <= 0xFF; ++b)
    if (b != 0x7F) bytes += (char)b;
  return QString::fromStdString(CpToUtf8(bytes));
}

// The characters of `chars` whose advance in `font` differs from the first one's, with their
// advances ("" when they all agree).
std::string uneven_advances(const QFont& font, const QString& chars) {
  QFontMetrics m(font);
  const int first = m.horizontalAdvance(chars.left(1));
  std::string uneven;
  for (QChar c : chars)
    if (int advance = m.horizontalAdvance(QString(c)); advance != first)
      uneven += QString(c).toStdString() + "=" + std::to_string(advance) + " ";
  return uneven;
}

// Whatever fonts the machine has: every character a line can show is as wide as every other.
TEST_F(RoundListTest, ThreeTemplatesShowTheColumnsInAFontWhoseCharactersLineUp) {
  put_file("ROUNDS.DA2", kAnnOak1);
  struct Case {
    ULONG dlg;
    const char* caption;
  } const cases[] = {
      {DLG_ROUND_LIST_640, "Round count ="},
      {DLG_ROUND_LIST_800, "Round Count ="},
      {DLG_ROUND_LIST_1024, "Round Count ="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dlg);
    dlgloaded = FALSE;
    Script s;
    s.then([&](HWND h) {
      char text[32] = "";
      WinQueryWindowText(h, sizeof text, text);
      EXPECT_STREQ(text, "Rounds List");
      WinQueryDlgItemText(h, IDT_ROUND_COUNT, sizeof text, text);
      EXPECT_STREQ(text, c.caption);
      EXPECT_EQ(list_lines(h, IDL_ROUND_LIST), std::vector<std::string>{line_of(kAnnOak1)});
      QListView* list = pmwin_list_view(WinWindowFromID(h, IDL_ROUND_LIST));
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(uneven_advances(list->font(), list_characters()), "")
          << QFontInfo(list->font()).family().toStdString() << ", the first "
          << QFontMetrics(list->font()).horizontalAdvance(' ');
    });
    s.key(Qt::Key_Escape);
    run_dialog(c.dlg, RoundListAllDlgProc, s);
  }
}

}  // namespace

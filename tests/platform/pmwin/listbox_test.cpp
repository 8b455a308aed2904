// List boxes: insertion at an index, at the end and in sorted order (byte order of the code-page
// text, both directions), item queries with their length limit, long lists through every kind of
// change, selection, and the notifications of a click, a double click and Enter.
#include "fixture.h"

#include <QListView>

#include "pmwin/pmwin_qt.h"
#include "pmwin_ext.h"
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

class ListBoxTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, DLG_LIST, nullptr);
    made.push_back(dlg);
    list = WinWindowFromID(dlg, ID_LIST);
    pump();
  }
  SHORT insert(SHORT where, const char* text) {
    return (SHORT)SHORT1FROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(where), MPFROMP(text)));
  }
  std::vector<std::string> items() {
    std::vector<std::string> out;
    SHORT n = (SHORT)SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < n; ++i) {
      char buf[130];
      WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), MPFROMP(buf));
      out.push_back(buf);
    }
    return out;
  }
  QListView* view() { return pmwin_list_view(list); }
  QModelIndex line(int row) { return view()->model()->index(row, 0); }
  HWND dlg = 0, list = 0;
};

TEST_F(ListBoxTest, SortedInsertsKeepTheirOrderInBothDirections) {
  const char* names[] = {"Smith Jo", "Adams Al", "M\x81ller Hans", "Mzz", "adams al", "Adams Al", ""};
  struct Case {
    SHORT where;
    std::vector<std::string> want;
  } cases[] = {
      // byte order: upper case before lower case, code-page letters above 0x7F after 'z'
      {LIT_SORTASCENDING, {"", "Adams Al", "Adams Al", "Mzz", "M\x81ller Hans", "Smith Jo", "adams al"}},
      {LIT_SORTDESCENDING, {"adams al", "Smith Jo", "M\x81ller Hans", "Mzz", "Adams Al", "Adams Al", ""}},
  };
  for (auto& c : cases) {
    WinSendMsg(list, LM_DELETEALL, 0, 0);
    for (const char* n : names) {
      SHORT at = insert(c.where, n);
      char buf[64];
      WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(at, sizeof buf), MPFROMP(buf));
      EXPECT_STREQ(buf, n) << "the returned index holds the new line";
    }
    EXPECT_EQ(items(), c.want);
    ASSERT_EQ(view()->model()->rowCount(), 7);
    EXPECT_EQ(line(c.where == LIT_SORTASCENDING ? 4 : 2).data().toString(), QString::fromUtf8("Müller Hans"));
  }
}

TEST_F(ListBoxTest, InsertAtIndexAndAtTheEnd) {
  EXPECT_EQ(insert(LIT_END, "b"), 0);
  EXPECT_EQ(insert(LIT_END, "c"), 1);
  EXPECT_EQ(insert(0, "a"), 0);  // the round list puts every line at the top
  EXPECT_EQ(insert(3, "d"), 3);
  EXPECT_EQ(insert(9, "x"), LIT_ERROR);
  EXPECT_EQ(insert(-7, "x"), LIT_ERROR);
  EXPECT_EQ(items(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(1), 0), MRFROMSHORT(3));
  EXPECT_EQ(items(), (std::vector<std::string>{"a", "c", "d"}));
}

// Long lists through every kind of change, each step made on the list box and on a plain copy
// beside it: thousands of lines (the list keeps them in blocks of a few hundred), empty and very
// long texts, code-page bytes above 0x7F, equal texts, and texts replaced and deleted until most
// of the stored text is no longer in use. The list must read back as the copy, line by line.
class ListBoxChangesTest : public ListBoxTest {
 protected:
  enum Step { AT_TOP, AT_END, AT_INDEX, SORTED_UP, SORTED_DOWN, DELETE, REPLACE };
  unsigned next() { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; }
  // Mostly short texts of a few letters (so that equal ones come up), now and then an empty one,
  // a list line's length, or one longer than a whole block of stored text.
  std::string text() {
    unsigned kind = next() % 100;
    size_t length = kind < 5 ? 0 : kind < 95 ? 1 + next() % 3 : kind < 99 ? 130 : 5000;
    std::string t;
    for (size_t i = 0; i < length; i++) t += "aBz\x81\xE1 9"[next() % 7];
    return t;
  }
  // Makes one step on the list box and the copy; false when the list box answers otherwise.
  bool step(Step what, std::vector<std::string>& copy) {
    LONG n = (LONG)copy.size();
    if ((what == DELETE || what == REPLACE) && n == 0) return true;
    std::string t = text();
    LONG at = what == AT_TOP ? 0 : what == AT_END ? n : (LONG)(next() % (unsigned)(n + 1));
    if (what == DELETE || what == REPLACE) at = (LONG)(next() % (unsigned)n);
    switch (what) {
      case DELETE:
        copy.erase(copy.begin() + at);
        return SHORT1FROMMR(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(at), 0)) == n - 1;
      case REPLACE:
        copy[(size_t)at] = t;
        return WinSendMsg(list, LM_SETITEMTEXT, MPFROMSHORT(at), MPFROMP(t.c_str())) != 0;
      case SORTED_UP: at = std::upper_bound(copy.begin(), copy.end(), t) - copy.begin(); break;
      case SORTED_DOWN:
        at = std::upper_bound(copy.begin(), copy.end(), t, std::greater<std::string>()) - copy.begin();
        break;
      default: break;
    }
    SHORT where = what == AT_END        ? LIT_END
                  : what == SORTED_UP   ? LIT_SORTASCENDING
                  : what == SORTED_DOWN ? LIT_SORTDESCENDING
                                        : (SHORT)at;
    copy.insert(copy.begin() + at, t);
    return insert(where, t.c_str()) == at;
  }
  std::vector<std::string> long_items() {
    std::vector<std::string> out;
    LONG n = LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0));
    std::vector<char> buf(6000);
    for (LONG i = 0; i < n; i++) {
      LONG got = TvxListQueryItemText(list, i, (LONG)buf.size(), buf.data());
      out.emplace_back(buf.data(), (size_t)got);
    }
    return out;
  }
  unsigned seed = 1;
};

TEST_F(ListBoxChangesTest, LongListsReadBackAsTheyWereChanged) {
  struct Case {
    const char* name;
    std::vector<std::pair<Step, int>> steps;  // what, how many times
  } cases[] = {
      {"every line at the top, as the round list fills", {{AT_TOP, 3000}}},
      {"at the end, then anywhere", {{AT_END, 1500}, {AT_INDEX, 1500}}},
      {"sorted ascending", {{SORTED_UP, 2500}}},
      {"sorted descending", {{SORTED_DOWN, 2500}}},
      {"deleted down to a few, then filled again", {{AT_END, 2000}, {DELETE, 1990}, {AT_TOP, 600}}},
      {"texts replaced over and over", {{AT_END, 700}, {REPLACE, 5000}, {DELETE, 300}, {AT_INDEX, 300}}},
  };
  for (auto& c : cases) {
    WinSendMsg(list, LM_DELETEALL, 0, 0);
    std::vector<std::string> copy;
    int wrong = 0;
    for (auto [what, times] : c.steps)
      for (int i = 0; i < times; i++) wrong += step(what, copy) ? 0 : 1;
    EXPECT_EQ(wrong, 0) << c.name << ": steps answered otherwise than the copy says";
    EXPECT_EQ(long_items(), copy) << c.name;
    pump();
    ASSERT_EQ(view()->model()->rowCount(), (int)copy.size()) << c.name;
    EXPECT_EQ(line((int)copy.size() - 1).data().toString(), pmwin_qstring(copy.back())) << c.name;
  }
}

TEST_F(ListBoxTest, ItemTextQueryKeepsToItsLimit) {
  std::string line(126, 'x');
  line.replace(0, 8, "95/06/18");
  insert(LIT_END, line.c_str());
  struct Case {
    SHORT cch;
    SHORT want;
  } cases[] = {{130, 126}, {127, 126}, {126, 125}, {9, 8}, {1, 0}};
  for (auto& c : cases) {
    char buf[130];
    std::memset(buf, '#', sizeof buf);
    MRESULT n = WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, c.cch), MPFROMP(buf));
    EXPECT_EQ(SHORT1FROMMR(n), c.want) << c.cch;
    EXPECT_EQ(std::string(buf), line.substr(0, c.want)) << c.cch;
    EXPECT_EQ(buf[c.want + 1], '#') << "nothing written past the terminator";
  }
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(0), 0)), 126);
  char buf[8] = "keep";
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(5, 8), MPFROMP(buf)), MRFROMSHORT(0));
  EXPECT_STREQ(buf, "");
}

TEST_F(ListBoxTest, SelectionByProgramAndByUser) {
  insert(LIT_END, "one");
  insert(LIT_END, "two");
  EXPECT_EQ((SHORT)SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), LIT_NONE);
  rec.start({WM_CONTROL});
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 1);
  EXPECT_TRUE(view()->selectionModel()->isSelected(line(1)));
  QRect r0 = view()->visualRect(line(0));
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, r0.center());
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 0);
  std::vector<Rec> want = {{dlg, WM_CONTROL, MAKEULONG(ID_LIST, LN_SELECT), (ULONG)list},
                           {dlg, WM_CONTROL, MAKEULONG(ID_LIST, LN_SELECT), (ULONG)list}};
  EXPECT_EQ(rec.log, want);
}

// A double click and Enter on a line both send LN_ENTER; a single click only selects.
TEST_F(ListBoxTest, DoubleClickAndEnterSendEnter) {
  insert(LIT_SORTASCENDING, "Oak Ridge");
  insert(LIT_SORTASCENDING, "Lakeside");
  rec.start({WM_CONTROL, WM_COMMAND});
  QRect r1 = view()->visualRect(line(1));
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, r1.center());   // a double click: click,
  QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, r1.center());  // then the second press
  pump();
  std::vector<Rec> want = {{dlg, WM_CONTROL, MAKEULONG(ID_LIST, LN_SELECT), (ULONG)list},
                           {dlg, WM_CONTROL, MAKEULONG(ID_LIST, LN_ENTER), (ULONG)list}};
  EXPECT_EQ(rec.log, want);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 1);

  rec.start({WM_CONTROL, WM_COMMAND});
  WinSetFocus(HWND_DESKTOP, list);
  rec.start({WM_CONTROL, WM_COMMAND});
  QTest::keyClick(view(), Qt::Key_Up);
  QTest::keyClick(view(), Qt::Key_Return);
  pump();
  want = {{dlg, WM_CONTROL, MAKEULONG(ID_LIST, LN_SELECT), (ULONG)list},
          {dlg, WM_CONTROL, MAKEULONG(ID_LIST, LN_ENTER), (ULONG)list}};
  EXPECT_EQ(rec.log, want) << "Enter on the line does not press the default button";
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 0);
}

}  // namespace

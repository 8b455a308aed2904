// The main window as start-up leaves it: frame, title, size and place, the action-bar menu, the
// About item of the system menu, the screen width, and what it paints (picture and selection
// line) — also without its picture, and with help that cannot start.
#include "shell_fixture.h"
#include "pmwin_ext.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <filesystem>

#include "golf/resources/golf_resources.h"
#include "golf/resources/shell_ids.h"
#include "golf/shell/globals.h"
#include "golf/shell/help.h"
#include "golf/shell/shell.h"
#include "pmwin/pmwin_qt.h"

namespace {

// An entry with empty items is a command on the bar itself, with no pull-down.
struct MenuLine {
  USHORT id;
  const char* text;
  std::vector<std::pair<USHORT, const char*>> items;
};

// The buffer starts empty, so an item that yields no text compares as "". The message takes the id
// and the buffer size packed in one parameter.
std::string menu_text(HWND menu, USHORT id) {
  char buf[64] = "";
  WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof buf), MPFROMP(buf));
  return buf;
}

// The client as painted now, in Qt's orientation (row 0 at the top).
QImage client_image() {
  return pmwin_widget(hwndClient)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The id must be in the bound table, for the result of the search is used without a test. The
// conversion to RGB32 gives the same pixel format as client_image, so the two can be compared
// value by value.
QImage picture(ULONG id) {
  const RESOURCE* r = TvxFindResource(NULLHANDLE, RT_BITMAP, id);
  const RESBLOB* b = (const RESBLOB*)r->data;
  return QImage::fromData(b->pb, (int)b->cb).convertToFormat(QImage::Format_RGB32);
}

// The rectangle (Qt orientation) where the client differs from `expected` drawn at its lower-left
// corner; an empty one when nothing differs.
QRect differences(const QImage& client, const QImage& expected) {
  QRect r;
  // Lines up the bottom rows. With a picture 470 high and a client 430 high, dy is 40: client row
  // 0 is compared with picture row 40, and row 429 with row 469. If the client is the taller one,
  // dy is negative and the rows above the picture are skipped.
  int dy = expected.height() - client.height();
  for (int y = 0; y < client.height(); ++y)
    for (int x = 0; x < client.width() && x < expected.width(); ++x)
      if (y + dy >= 0 && client.pixel(x, y) != expected.pixel(x, y + dy)) r |= QRect(x, y, 1, 1);
  return r;
}

TEST_F(ShellTest, FrameIsTitledSizedAndCentred) {
  char title[32];
  WinQueryWindowText(hwndFrame, sizeof title, title);
  EXPECT_STREQ(title, "Tevora v8.3");
  SWP swp;
  WinQueryWindowPos(hwndFrame, &swp);
  EXPECT_EQ(swp.cx, 630);
  EXPECT_EQ(swp.cy, 470);
  // Gives x 197 and, on the next line, y 149: half of what the frame leaves free on a 1024 by 768
  // screen.
  EXPECT_EQ(swp.x, (1024 - 630) / 2);
  EXPECT_EQ(swp.y, (768 - 470) / 2);
  EXPECT_TRUE(WinIsWindowVisible(hwndFrame));
  EXPECT_EQ(WinWindowFromID(hwndFrame, FID_CLIENT), hwndClient);
  EXPECT_EQ(xValue, 1024);
}

TEST_F(ShellTest, ActionBarHoldsMenu98InOrder) {
  const MenuLine expected[] = {
      {IDM_GOLFER,
       "~Golfer",
       {{IDM_GOLFER_ADD, "~Add"},
        {IDM_GOLFER_CHOOSE, "~Choose"},
        {IDM_GOLFER_DELETE, "~Delete"},
        {IDM_GOLFER_CLEAR, "C~lear"}}},
      {IDM_COURSE,
       "~Course",
       {{IDM_COURSE_ADD, "~Add"},
        {IDM_COURSE_CHOOSE, "~Choose"},
        {IDM_COURSE_DELETE, "~Delete"},
        {IDM_COURSE_CLEAR, "C~lear"}}},
      {IDM_ROUNDS,
       "~Rounds",
       {{IDM_ROUNDS_ADD, "~Add"}, {IDM_ROUNDS_LIST, "~List"}, {IDM_ROUNDS_DELETE, "~Delete"}}},
      {IDM_PRINT,
       "~Print",
       {{IDM_PRINT_ALL, "~All Data"},
        {IDM_PRINT_BOTH, "Choosen Golfer ~& Course"},
        {IDM_PRINT_GOLFER, "Choosen ~Golfer"},
        {IDM_PRINT_COURSE, "Choosen ~Course"},
        {IDM_PRINT_ROUND, "Choosen ~Round"}}},
      {IDM_HANDICAP,
       "~Handicap",
       {{IDM_HANDICAP_AVERAGE, "~Average"},
        {IDM_HANDICAP_GRAPH, "~Graph Progress"},
        {IDM_HANDICAP_ANALYZE, "A~nalyze"}}},
      {IDM_CLEAR, "C~lear", {}},
      {IDM_QUIT, "~Quit", {}},
      {IDM_HELP, "H~elp", {}},
  };
  HWND bar = WinWindowFromID(hwndFrame, FID_MENU);
  // Must be fatal: the loop below indexes expected with the same eight positions.
  ASSERT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 8);
  for (SHORT pos = 0; pos < 8; ++pos) {
    const MenuLine& m = expected[pos];
    // Items are reached in two steps, from position to id and from id to text or MENUITEM, so both
    // the order and the contents are checked.
    USHORT id = SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(pos), MPVOID));
    EXPECT_EQ(id, m.id) << "position " << pos;
    EXPECT_EQ(menu_text(bar, id), m.text);
    MENUITEM mi = {};
    WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi));
    EXPECT_EQ(mi.afAttribute, 0) << m.text;
    HWND pull = mi.hwndSubMenu;
    // A pull-down must exist exactly when the expected entry lists items; Clear, Quit and Help
    // have none, and the loop then moves on.
    EXPECT_EQ(pull != NULLHANDLE, !m.items.empty()) << m.text;
    if (pull == NULLHANDLE) continue;
    ASSERT_EQ(SHORT1FROMMR(WinSendMsg(pull, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), (SHORT)m.items.size());
    for (SHORT i = 0; i < (SHORT)m.items.size(); ++i) {
      USHORT sub = SHORT1FROMMR(WinSendMsg(pull, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), MPVOID));
      EXPECT_EQ(sub, m.items[i].first) << m.text << " item " << i;
      EXPECT_EQ(menu_text(pull, sub), m.items[i].second);
    }
  }
}

TEST_F(ShellTest, SystemMenuEndsWithSeparatorAndAbout) {
  HWND sys = WinWindowFromID(hwndFrame, FID_SYSMENU);
  // The system menu is a bar with a single item; the commands sit in that item's submenu, so its
  // window has to be fetched first.
  USHORT id = SHORT1FROMMR(WinSendMsg(sys, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), MPVOID));
  MENUITEM mi = {};
  WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi));
  HWND pull = mi.hwndSubMenu;
  SHORT n = SHORT1FROMMR(WinSendMsg(pull, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
  // Keeps the positions n - 2 and n - 1 from going below zero.
  ASSERT_GE(n, 2);
  USHORT sep = SHORT1FROMMR(WinSendMsg(pull, MM_ITEMIDFROMPOSITION, MPFROMSHORT(n - 2), MPVOID));
  USHORT about = SHORT1FROMMR(WinSendMsg(pull, MM_ITEMIDFROMPOSITION, MPFROMSHORT(n - 1), MPVOID));
  EXPECT_EQ(sep, 0);
  WinSendMsg(pull, MM_QUERYITEM, MPFROM2SHORT(sep, FALSE), MPFROMP(&mi));
  EXPECT_TRUE(mi.afStyle & MIS_SEPARATOR);
  EXPECT_EQ(about, IDM_ABOUT);
  WinSendMsg(pull, MM_QUERYITEM, MPFROM2SHORT(about, FALSE), MPFROMP(&mi));
  EXPECT_EQ(mi.afStyle, MIS_TEXT);
  EXPECT_EQ(menu_text(pull, about), "~About Tevora");
}

TEST_F(ShellTest, PaintsPictureAndSelectionLineAtFiveFive) {
  char name[] = "golf", two[] = "2";
  char* argv[] = {name, two, nullptr};
  // The argument has to be taken before the window is made again, since the picture is chosen by
  // then; with "2" the client shows picture 9052.
  take_arguments(2, argv);
  restart_main_window();
  ASSERT_NE(hbm, NULLHANDLE);
  QImage client = client_image();
  QRect text = differences(client, picture(9052));
  ASSERT_FALSE(text.isEmpty()) << "no selection line over the picture";
  // "Golfer not choosen @ ..." starts 5 pixels from the left; its baseline (the lowest row of
  // "Golfer", no descenders) is 5 pixels above the bottom: OS/2 row 5.
  EXPECT_NEAR(text.left(), 5, 1);
  // Cuts the client to its left 45 pixels, about the first word, and keeps its full height so that
  // the bottom rows still line up. Qt counts rows from the top, so height - 1 - bottom turns a row
  // into OS/2's count: in a client 430 high, row 424 is row 5.
  QRect golfer = differences(client.copy(0, 0, 5 + 40, client.height()), picture(9052));
  EXPECT_EQ(client.height() - 1 - golfer.bottom(), 5);
  EXPECT_LT(text.top(), client.height() - 5 - 6) << "the text has no height";
  EXPECT_GT(client.height() - 1 - text.top(), 5);
  EXPECT_LT(client.height() - 1 - text.top(), 30) << "differences far above the selection line";
}

TEST_F(ShellTest, MonochromePictureUsesTwoColours) {
  ASSERT_NE(hbm, NULLHANDLE);
  QImage client = client_image();
  QImage mono = picture(9050);
  // Above the text the client shows the picture in exactly two colours, one per bit value.
  QRgb colour[2] = {0, 0};
  bool seen[2] = {false, false};
  int dy = mono.height() - client.height();
  // Leaves out the lowest 30 rows, where the selection line is painted over the picture.
  for (int y = 0; y < client.height() - 30; ++y) {
    if (y + dy < 0) continue;
    for (int x = 0; x < client.width(); x += 3) {
      // Bit 0 is whatever value the picture's top-left pixel has, so the test does not depend on
      // which colour stands for which bit.
      int bit = mono.pixel(x, y + dy) == mono.pixel(0, 0) ? 0 : 1;
      if (!seen[bit]) {
        colour[bit] = client.pixel(x, y);
        seen[bit] = true;
      }
      // The first pixel met for each bit value sets its colour, and the later ones sampled must
      // equal it.
      ASSERT_EQ(client.pixel(x, y), colour[bit]) << "at " << x << "," << y;
    }
  }
  // Both values must have turned up, or the comparison of the two colours would use an entry that
  // was never filled.
  EXPECT_TRUE(seen[0] && seen[1]);
  EXPECT_NE(colour[0], colour[1]);
}

TEST_F(ShellTest, WithoutItsPictureOnlyTheTextIsPainted) {
  // Static, so the array stays valid after the test body ends.
  static RESOURCE without[GOLF_RESOURCE_MAX];
  ULONG n = 0;
  for (ULONG i = 0; i < golf_resource_count; ++i)
    if (golf_resource_table[i].type != RT_BITMAP) without[n++] = golf_resource_table[i];
  TvxSetResourceTable(NULLHANDLE, without, n);
  restart_main_window();
  EXPECT_EQ(hbm, NULLHANDLE);
  QImage client = client_image();
  QImage plain(client.size(), QImage::Format_RGB32);
  // The top right corner lies far from the selection line, so its colour is the bare background.
  // With a plain image of the client's own size, what differs is the text alone.
  plain.fill(client.pixel(client.width() - 1, 0));
  QRect text = differences(client, plain);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_NEAR(text.left(), 5, 1);
  EXPECT_LT(client.height() - 1 - text.top(), 30);
  // Binds the full table again, pictures included.
  golf_bind_resources();
}

TEST_F(ShellTest, DestroyDeletesThePicture) {
  ASSERT_NE(hbm, NULLHANDLE);
  // The handle is dead after this call, so the global is cleared next. The picture must have gone
  // with the window, without a separate call.
  WinDestroyWindow(hwndFrame);
  hwndFrame = NULLHANDLE;
  EXPECT_EQ(hbm, NULLHANDLE);
}

TEST_F(ShellTest, HelpThatCannotStartShowsItsBoxAndTheProgramRunsOn) {
  // The running window and its help instance go first, and drain then empties the queue, so that
  // the second start begins afresh. Only then is the library removed, by a relative name that
  // depends on the current directory.
  WinDestroyWindow(hwndFrame);
  DestroyHelpInstance();
  drain();
  std::filesystem::remove("GOLF.HLP");
  BOOL started = FALSE;
  // The window is started inside watch because the help box comes up during the start and waits
  // for an answer; DID_OK lets start_main_window go on and return.
  std::vector<Opened> opened = watch([&] { started = start_main_window(); }, DID_OK);
  ASSERT_TRUE(started);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].id, 13);
  EXPECT_NE(std::find(opened[0].texts.begin(), opened[0].texts.end(), "Failed to load help manager."),
            opened[0].texts.end());
  EXPECT_TRUE(WinIsWindowVisible(hwndFrame));
  EXPECT_TRUE(command(IDM_HELP).empty()) << "help is off: H~elp does nothing";
}

}  // namespace

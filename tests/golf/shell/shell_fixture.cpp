// The shell's test fixture and the command watcher (see shell_fixture.h).
#include "shell_fixture.h"

#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <unistd.h>

#include "golf/resources/golf_resources.h"
#include "golf/shell/globals.h"
#include "golf/shell/help.h"
#include "golf/shell/shell.h"

namespace {

// Turns of the loop a command may keep a window open unanswered before the test gives up.
const int kPatience = 2000;

// Held by shared_ptr because a timer turn can still be pending when watch returns. A window may
// stay visible after its answer is posted, so answered keeps it from being noted twice; turns
// counts the idle turns of the whole watch, not of one window.
struct Watch {
  USHORT answer;
  std::vector<Opened> opened;
  std::set<HWND> answered;
  bool ended = false;
  int turns = 0;
};

// The newest visible top-level window owned by the main frame that has not been answered.
HWND newest_window(const Watch& w) {
  HWND found = NULLHANDLE;
  for (HWND h = WinQueryWindow(HWND_DESKTOP, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT))
    if (h != hwndFrame && WinIsWindowVisible(h) && WinQueryWindow(h, QW_OWNER) == hwndFrame &&
        !w.answered.count(h))
      found = h;
  return found;
}

Opened describe(HWND h) {
  char buf[256];
  Opened o{WinQueryWindowUShort(h, QWS_ID), "", {}};
  WinQueryWindowText(h, sizeof buf, buf);
  o.title = buf;
  // Controls without text are left out, so a position in texts is not a control's position; longer
  // texts are cut to 255 characters.
  for (HWND c = WinQueryWindow(h, QW_TOP); c; c = WinQueryWindow(c, QW_NEXT)) {
    if (WinQueryWindowText(c, sizeof buf, buf) > 0) o.texts.push_back(buf);
  }
  return o;
}

void watch_turn(std::shared_ptr<Watch> w) {
  if (w->ended) return;
  if (HWND h = newest_window(*w)) {
    w->opened.push_back(describe(h));
    w->answered.insert(h);
    // Posted, not sent, so this turn ends at once and the window takes its answer from the loop.
    WinPostMsg(h, WM_COMMAND, MPFROMSHORT(w->answer), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  } else if (++w->turns > kPatience) {
    ADD_FAILURE() << "a window stayed open that the watcher could not answer";
    w->turns = 0;
  }
  QTimer::singleShot(1, [w] { watch_turn(w); });
}

}  // namespace

void ShellTest::SetUp() {
  ASSERT_TRUE(folder_.make("golf-shell"));
  ASSERT_TRUE(folder_.enter());
  std::filesystem::copy_file(std::string(TEVORA_SOURCE_DIR) + "/golf/resources/help/GOLF.HLP", "GOLF.HLP");
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, MAIN_QUEUE_SIZE);
  ASSERT_TRUE(golf_bind_resources());
  char name[] = "golf";
  char* argv[] = {name, nullptr};
  take_arguments(1, argv);
  choose(NO_GOLFER_TEXT, NO_COURSE_TEXT);
  dlgloaded = TRUE;
  ASSERT_TRUE(start_main_window());
  drain();
}

void ShellTest::TearDown() {
  // gtest runs TearDown even when an ASSERT in SetUp has failed, so there may be no window yet.
  if (hwndFrame != NULLHANDLE) WinDestroyWindow(hwndFrame);
  DestroyHelpInstance();
  hwndHelpInstance = NULLHANDLE;
  hwndFrame = hwndClient = NULLHANDLE;
  drain();
  folder_.remove();
}

std::vector<Opened> ShellTest::watch(const std::function<void()>& action, USHORT answer) {
  auto w = std::make_shared<Watch>();
  w->answer = answer;
  // Set before the action, which may not return until its windows close; the turns run in the loop
  // those windows keep going.
  QTimer::singleShot(0, [w] { watch_turn(w); });
  action();
  // Set before drain, so a pending turn that runs there ends instead of setting another timer.
  w->ended = true;
  drain();
  return w->opened;
}

std::vector<Opened> ShellTest::command(USHORT cmd, USHORT answer) {
  return watch(
      [cmd] { WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(cmd), MPFROM2SHORT(CMDSRC_MENU, FALSE)); },
      answer);
}

void ShellTest::drain() {
  QMSG q;
  while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) {
    // WM_QUIT is removed without being dispatched, so it neither stops the drain nor waits for a
    // later loop.
    if (q.msg != WM_QUIT) WinDispatchMsg(hab, &q);
  }
}

void ShellTest::choose(const char* golfer, const char* course) {
  std::strcpy(choosengolfer, golfer);
  std::strcpy(choosencourse, course);
  rebuild_screenline();
}

void ShellTest::restart_main_window() {
  WinDestroyWindow(hwndFrame);
  DestroyHelpInstance();
  drain();
  ASSERT_TRUE(start_main_window());
  drain();
}

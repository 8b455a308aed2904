// The help manager tests' fixtures and helpers (fixture.h).
#include "fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>

#include "pmwin/pmwin_qt.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// Builds the surroundings of the help manager tests and lets them act as a user would.
// RecordingClient, the window procedure of each test frame, writes what it receives to these two
// globals, which HelpTest::SetUp clears so that no test sees another's events. Instances and
// windows made through the fixture are listed as they are created, and TearDown destroys them from
// those lists. Queued messages are delivered only when pump runs, which press_f1 does itself.
std::vector<ULONG> hmErrors;
int f1Chars;

// No heading has the id 99, so the link to it leads nowhere on purpose. Where two periods follow
// elink, the first ends the tag and the second is text.
const char* const kTestLibrary =
    ".* the help manager tests' library\n"
    ":userdoc.\n"
    ":title.Test Help\n"
    ":h1 res=1.Contents\n"
    ":p.Start with the :link reftype=hd res=20.second panel:elink..\n"
    ":h1 res=10.Main Window\n"
    ":p.The main window.\n"
    ":h1 res=20.Second Panel\n"
    ":p.See the :link reftype=hd res=21.sub panel:elink. or a\n"
    ":link reftype=hd res=99.missing one:elink..\n"
    ":h2 res=21.Sub Panel\n"
    ":p.Below the second.\n"
    ":h1 res=30.Item Panel\n"
    ":p.Help for the item.\n"
    ":h1 res=40.Dialog Panel\n"
    ":p.Help for the dialog.\n"
    ":euserdoc.\n";

void TempDirTest::SetUp() {
  ASSERT_TRUE(folder.make("helpmgr-test"));
  dir = folder.path();
  ASSERT_TRUE(folder.enter());
}

void TempDirTest::TearDown() { ASSERT_TRUE(folder.remove()); }

namespace {

MRESULT EXPENTRY RecordingClient(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == HM_ERROR) hmErrors.push_back(LONGFROMMP(mp1));
  // The high word of mp2 holds a virtual key only when KC_VIRTUALKEY is set, so the flag is tested
  // first.
  if (msg == WM_CHAR && (SHORT1FROMMP(mp1) & KC_VIRTUALKEY) && SHORT2FROMMP(mp2) == VK_F1) {
    ++f1Chars;
    return MRFROMSHORT(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void HelpTest::SetUp() {
  // This comes first because TEST.HLP is written to the current directory, which must already be
  // the temporary one.
  TempDirTest::SetUp();
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 100);
  bind_help_test_resources();
  WinRegisterClass(hab, "HelpTestClient", RecordingClient, 0, 0);
  ASSERT_TRUE(put_file("TEST.HLP", kTestLibrary));
  hmErrors.clear();
  f1Chars = 0;
}

void HelpTest::TearDown() {
  for (HWND h : instances) WinDestroyHelpInstance(h);
  for (HWND h : windows) WinDestroyWindow(h);
  // Destroying windows can leave messages waiting; they are served while the folder still exists.
  pump();
  TempDirTest::TearDown();
}

HELPINIT HelpTest::init(PCSZ pszLib, USHORT idTable) {
  HELPINIT hi = {};
  hi.cb = HELPINIT_CB;
  // 0xFFFF in the high word marks the low word as a resource id instead of an address: table 100
  // becomes 0xFFFF0064.
  hi.phtHelpTable = idTable ? (PHELPTABLE)(std::uintptr_t)MAKEULONG(idTable, 0xFFFF) : nullptr;
  hi.pszHelpWindowTitle = (PSZ) "Test Title";
  hi.pszHelpLibraryName = (PSZ)pszLib;
  return hi;
}

HWND HelpTest::instance(PCSZ pszLib, USHORT idTable, ULONG* prc) {
  HELPINIT hi = init(pszLib, idTable);
  HWND h = WinCreateHelpInstance(hab, &hi);
  if (h != NULLHANDLE) instances.push_back(h);
  // Read after the call, which fills it in, so a test gets the code even when no instance was
  // made.
  if (prc != nullptr) *prc = hi.ulReturnCode;
  return h;
}

HWND HelpTest::frame(USHORT id, HWND* client) {
  ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU;
  HWND f = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "HelpTestClient", "Main", 0, NULLHANDLE, id, client);
  if (f != NULLHANDLE) windows.push_back(f);
  return f;
}

QWidget* HelpTest::help_window(HWND hwndInst) { return helpmgr_window(hwndInst); }

QString HelpTest::shown_text(HWND hwndInst) {
  QWidget* w = helpmgr_window(hwndInst);
  // A missing window and a hidden one both give an empty string.
  if (w == nullptr || !w->isVisible()) return QString();
  QTextBrowser* t = w->findChild<QTextBrowser*>();
  return t != nullptr ? t->toPlainText() : QString();
}

void pump() {
  QMSG q;
  while (WinPeekMsg(0, &q, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(0, &q);
}

void press_f1(HWND hwnd) {
  QWidget* w = pmwin_widget(hwnd);
  // This ends only press_f1 on failure, not the test that called it.
  ASSERT_NE(w, nullptr);
  QKeyEvent e(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  pump();
}

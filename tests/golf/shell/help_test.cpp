// The score keeper's online help: InitHelp with the help library present or missing and with its
// strings missing, DisplayHelpPanel for panels GOLF.HLP holds and lacks, F1 in the main window,
// DestroyHelpInstance, and MessageBox with its texts, owners, beeps and window id.
#include "golf/shell/globals.h"
#include "golf/shell/help.h"
#include "helpmgr/helpmgr_qt.h"
#include "pmwin/pmwin_qt.h"
#include "pmwin/pmwin_window.h"
#include "support/host_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// A message box as the test saw it while it was up.
struct Box {
  std::string text;
  std::string caption;
  USHORT id = 0;
  HWND owner = 0;
  bool errorIcon = false;
  bool okOnly = false;
  ULONG alarmsBefore = 0;  // error alarms sounded before the box appeared
};

// Answers every message box of the layer with OK, writing down what it showed.
class BoxWatcher {
 public:
  BoxWatcher() {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
    timer.start();
  }
  std::vector<Box> boxes;

 private:
  void look() {
    HWND box = pmwin_hwnd(QApplication::activeModalWidget());
    if (box == NULLHANDLE) return;
    Box b;
    char buf[128];
    WinQueryWindowText(box, sizeof buf, buf);
    b.caption = buf;
    b.id = WinQueryWindowUShort(box, QWS_ID);
    b.owner = WinQueryWindow(box, QW_OWNER);
    for (HWND c = WinQueryWindow(box, QW_TOP); c != NULLHANDLE; c = WinQueryWindow(c, QW_NEXT)) {
      WND* w = wnd_get(c);
      if (w->kind == WK_STATIC_TEXT) b.text = w->text;
      if (w->kind == WK_ICON) b.errorIcon = true;
    }
    b.okOnly = WinWindowFromID(box, MBID_OK) != NULLHANDLE && WinWindowFromID(box, MBID_CANCEL) == NULLHANDLE;
    b.alarmsBefore = TvxAlarmCount(WA_ERROR);
    boxes.push_back(b);
    WinDismissDlg(box, MBID_OK);
  }
  QTimer timer;
};

MRESULT EXPENTRY TestClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// bind_help_resources: every type left out.
const ULONG kNoResources = ~0u;

// Binds the help resources to the program, without those of type typeLeftOut (0: none left out).
void bind_help_resources(ULONG typeLeftOut) {
  static std::vector<RESOURCE> table;
  table.clear();
  for (ULONG i = 0; i < help_resource_count && typeLeftOut != kNoResources; ++i)
    if (help_resources[i].type != typeLeftOut) table.push_back(help_resources[i]);
  TvxSetResourceTable(NULLHANDLE, table.data(), (ULONG)table.size());
}

class HelpRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.make("golf-help"));
    dir = folder.path();
    ASSERT_TRUE(folder.enter());
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 100);
    bind_help_resources(0);
    WinRegisterClass(hab, "HelpRoutinesClient", TestClientProc, CS_SIZEREDRAW, 0);
    ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_DLGBORDER;
    hwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "HelpRoutinesClient", "Tevora", 0, NULLHANDLE, 98,
                                   &hwndClient);
    ASSERT_NE(hwndFrame, NULLHANDLE);
    fHelpEnabled = FALSE;
    hwndHelpInstance = NULLHANDLE;
  }
  void TearDown() override {
    DestroyHelpInstance();
    hwndHelpInstance = NULLHANDLE;
    fHelpEnabled = FALSE;
    WinDestroyWindow(hwndFrame);
    ASSERT_TRUE(folder.remove());
  }
  // Puts the score keeper's help library in the current directory, under a lower-case name.
  void put_library() {
    std::string text = file_text(TEVORA_SOURCE_DIR "/golf/resources/help/GOLF.HLP");
    ASSERT_FALSE(text.empty());
    put_file(dir + "/golf.hlp", text);
  }
  // What the help window shows, "" when it is not open.
  std::string shown() {
    QWidget* w = helpmgr_window(hwndHelpInstance);
    if (w == nullptr || !w->isVisible()) return std::string();
    return w->findChild<QTextBrowser*>()->toPlainText().toStdString();
  }
  std::string dir;
  TempFolder folder;
};

void expect_box(const Box& b, const char* text, HWND owner, ULONG alarmsBefore) {
  EXPECT_EQ(b.text, text);
  EXPECT_EQ(b.owner, owner) << text;
  EXPECT_EQ(b.alarmsBefore, alarmsBefore) << text;
  EXPECT_EQ(b.caption, "Error") << text;  // no caption of its own: the platform's default
  EXPECT_EQ(b.id, HELP_MSGBOX_ID) << text;
  EXPECT_TRUE(b.errorIcon) << text;
  EXPECT_TRUE(b.okOnly) << text;
}

TEST_F(HelpRoutinesTest, InitHelpWithTheLibraryShowsNothingAndEnablesHelp) {
  put_library();
  ULONG alarms = TvxAlarmCount(WA_ERROR);
  BoxWatcher watch;
  InitHelp();
  EXPECT_TRUE(watch.boxes.empty());
  EXPECT_EQ(TvxAlarmCount(WA_ERROR), alarms);
  EXPECT_TRUE(fHelpEnabled);
  EXPECT_NE(hwndHelpInstance, NULLHANDLE);
  EXPECT_STREQ(szLibName, "GOLF.HLP");
  EXPECT_STREQ(szWindowTitle, "Tevora");
}

TEST_F(HelpRoutinesTest, InitHelpFailures) {
  struct Case {
    const char* what;
    bool library;
    ULONG typeLeftOut;  // resources missing from the program
    bool destroyFrame;  // the frame is gone: association fails (and its box has no owner)
    const char* box;    // nullptr: no box shown
    bool ownerIsClient;
    ULONG beeps;
    bool instanceMade;
  } cases[] = {
      {"help library missing", false, 0, false, "Failed to load help manager.", false, 1, true},
      {"strings missing", true, RT_STRING, false, "Failed to load string.", true, 0, false},
      {"association fails", true, 0, true, nullptr, false, 1, true},
      {"strings and messages missing", true, kNoResources, false, nullptr, false, 1, false},
  };
  for (const Case& c : cases) {
    if (c.library)
      put_library();
    else
      std::filesystem::remove(dir + "/golf.hlp");
    bind_help_resources(c.typeLeftOut);
    HWND frame = hwndFrame;
    if (c.destroyFrame) WinDestroyWindow(hwndFrame);
    ULONG alarms = TvxAlarmCount(WA_ERROR);
    BoxWatcher watch;
    InitHelp();
    EXPECT_FALSE(fHelpEnabled) << c.what;
    EXPECT_EQ(hwndHelpInstance != NULLHANDLE, c.instanceMade) << c.what;
    EXPECT_EQ(TvxAlarmCount(WA_ERROR) - alarms, c.beeps) << c.what;
    ASSERT_EQ(watch.boxes.size(), c.box ? 1u : 0u) << c.what;
    if (c.box) expect_box(watch.boxes[0], c.box, c.ownerIsClient ? hwndClient : frame, alarms + c.beeps);
    // The program runs on without help: "H~elp" does nothing.
    DisplayHelpPanel(HELP_PANEL_CONTENTS);
    EXPECT_EQ(watch.boxes.size(), c.box ? 1u : 0u) << c.what;
    EXPECT_EQ(shown(), "") << c.what;
    DestroyHelpInstance();
    EXPECT_FALSE(WinIsWindow(hab, hwndHelpInstance)) << c.what;
    hwndHelpInstance = NULLHANDLE;
    if (c.destroyFrame) {
      ULONG fcf = FCF_TITLEBAR;
      hwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "HelpRoutinesClient", "Tevora", 0, NULLHANDLE, 98,
                                     &hwndClient);
    }
  }
}

TEST_F(HelpRoutinesTest, DisplayHelpPanelShowsPanelsOfTheLibrary) {
  put_library();
  InitHelp();
  ASSERT_TRUE(fHelpEnabled);
  struct Case {
    ULONG panel;
    const char* heading;
  } cases[] = {
      {1, "Tevora Help"},
      {2100, "The main window and the selection line"},
      {2920, "The Golfer menu"},
      {2983, "Where your data is kept"},
  };
  BoxWatcher watch;
  for (const Case& c : cases) {
    DisplayHelpPanel(c.panel);
    EXPECT_EQ(shown().rfind(c.heading, 0), 0u) << c.panel << ": " << shown().substr(0, 60);
  }
  EXPECT_TRUE(watch.boxes.empty());
  EXPECT_EQ(helpmgr_window(hwndHelpInstance)->windowTitle(), "Tevora");
}

TEST_F(HelpRoutinesTest, PanelTheLibraryLacksIsReportedWithABeep) {
  put_library();
  InitHelp();
  ASSERT_TRUE(fHelpEnabled);
  ULONG alarms = TvxAlarmCount(WA_ERROR);
  BoxWatcher watch;
  DisplayHelpPanel(4242);
  ASSERT_EQ(watch.boxes.size(), 1u);
  expect_box(watch.boxes[0], "Failed to display help panel.", hwndFrame, alarms + 1);
  EXPECT_EQ(TvxAlarmCount(WA_ERROR), alarms + 1);
}

TEST_F(HelpRoutinesTest, F1InTheMainWindowShowsItsPanels) {
  put_library();
  InitHelp();
  ASSERT_TRUE(fHelpEnabled);
  HWND field = WinCreateWindow(hwndClient, WC_ENTRYFIELD, "", WS_VISIBLE, 5, 5, 60, 20, hwndClient, HWND_TOP,
                               5, nullptr, nullptr);
  struct Case {
    HWND at;
    const char* heading;
  } cases[] = {
      {hwndClient, "The main window and the selection line"},  // extended help of the main window
      {field, "Entering a score card quickly"},                // item 5 of the subtable: panel 2980
  };
  for (const Case& c : cases) {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(pmwin_widget(c.at), &f1);
    EXPECT_EQ(shown().rfind(c.heading, 0), 0u) << shown().substr(0, 60);
  }
}

TEST_F(HelpRoutinesTest, MessageBoxTextsOwnersAndBeeps) {
  static const STRINGRES messages[] = {
      {9504, "A message whose text is longer than the fifty-byte buffer holds"},
      {9515, "Failed to display help panel."},
  };
  static const RESOURCE table[] = {{RT_MESSAGE, 0, messages, 2}};
  TvxSetResourceTable(NULLHANDLE, table, 1);
  struct Case {
    ULONG id;
    HWND owner;
    BOOL beep;
    const char* box;  // nullptr: no box
    ULONG beeps;
  } cases[] = {
      {9515, hwndFrame, TRUE, "Failed to display help panel.", 1},
      {9515, hwndClient, FALSE, "Failed to display help panel.", 0},
      {9504, hwndFrame, FALSE, "A message whose text is longer than the fifty-byt", 0},  // 49 bytes
      {9519, hwndFrame, FALSE, nullptr, 1},  // no text: only the alarm, and OK as the answer
  };
  for (const Case& c : cases) {
    ULONG alarms = TvxAlarmCount(WA_ERROR);
    BoxWatcher watch;
    EXPECT_EQ(MessageBox(c.owner, c.id, MB_OK | MB_ERROR, c.beep), (ULONG)MBID_OK) << c.id;
    EXPECT_EQ(TvxAlarmCount(WA_ERROR) - alarms, c.beeps) << c.id;
    ASSERT_EQ(watch.boxes.size(), c.box ? 1u : 0u) << c.id;
    if (c.box) expect_box(watch.boxes[0], c.box, c.owner, alarms + c.beeps);
  }
}

TEST_F(HelpRoutinesTest, DestroyHelpInstanceEndsTheHelpWindow) {
  put_library();
  InitHelp();
  DisplayHelpPanel(HELP_PANEL_CONTENTS);
  HWND h = hwndHelpInstance;
  ASSERT_NE(helpmgr_window(h), nullptr);
  ASSERT_TRUE(WinDestroyMsgQueue(hmq));  // the shut-down destroys the queue first
  DestroyHelpInstance();
  EXPECT_FALSE(WinIsWindow(hab, h));
  EXPECT_EQ(helpmgr_window(h), nullptr);
  hmq = WinCreateMsgQueue(hab, 100);
  hwndHelpInstance = NULLHANDLE;
  DestroyHelpInstance();  // never created: nothing to do
}

}  // namespace

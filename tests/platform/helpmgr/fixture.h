// The common fixtures of the help manager tests: a temporary current directory to put help
// libraries in, the test resources (help tables, a dialog), a main frame with a client that
// records HM_ERROR, and helpers to reach the help window and press keys.
#pragma once

#include "os2.h"
#include "helpmgr/helpmgr_qt.h"

#include <gtest/gtest.h>

#include "support/host_text.h"
#include "support/temp_folder.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

// Ids of the test resources (resources.cpp).
#define TBL_MAIN        100  // entries: WIN_MAIN (subtable 200, panel 10), DLG_NAMED (panel 40)
#define TBL_FIRST       101  // one entry, window 1 (subtable 200, panel 10): the first-entry rule
#define SUB_MAIN        200  // ID_ITEM -> 30, ID_ITEM_MISSING -> 99 (no such panel)
#define WIN_MAIN        77
#define DLG_NAMED       500  // a dialog the table names
#define DLG_UNNAMED     501  // a dialog it does not
#define ID_ITEM         5
#define ID_ITEM_MISSING 6
#define ID_OTHER        9
void bind_help_test_resources();

// The test library: panels 1 (Contents), 10, 20 (links to 21), 21 (an :h2.), 30, 40.
extern const char* const kTestLibrary;

// Moves into a fresh temporary directory for each test and back out after it.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string dir;

 private:
  TempFolder folder;
};

// The layer started, the resources bound, and a library GOLF.HLP-like file "TEST.HLP" in the
// current directory; every instance and window made by a test destroyed after it.
class HelpTest : public TempDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A HELPINIT for library pszLib and help table idTable (0: none).
  HELPINIT init(PCSZ pszLib, USHORT idTable);
  // Creates an instance (kept for TearDown); its return code goes to *prc when given.
  HWND instance(PCSZ pszLib = "TEST.HLP", USHORT idTable = TBL_MAIN, ULONG* prc = nullptr);
  // A frame with window id `id` and a recording client, hidden.
  HWND frame(USHORT id, HWND* client);
  // The help window of hwndInst and what it shows.
  QWidget* help_window(HWND hwndInst);
  QString shown_text(HWND hwndInst);
  HAB hab = 0;
  HMQ hmq = 0;
  std::vector<HWND> instances;
  std::vector<HWND> windows;
};

// HM_ERROR codes the recording client received, in order.
extern std::vector<ULONG> hmErrors;
// WM_CHAR messages with VK_F1 the recording client received.
extern int f1Chars;

// Serves every waiting message.
void pump();
// Presses F1 (no modifier) in the widget of hwnd, as a person would.
void press_f1(HWND hwnd);

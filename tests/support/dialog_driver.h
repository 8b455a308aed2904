// A scripted user for the score keeper's dialogs: a test opens a dialog as the program does
// (WinDlgBox from the program's joined resource table) and gives the things a person does in
// it — keys on the focused field, clicks and double clicks on list lines, the answer to a message
// box — as steps, each run at its own turn of the dialog's message loop. Also the fixture that
// gives every test an empty current directory and a fresh selection state.
#pragma once

#include "os2.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "support/data_dir.h"

// One thing the user does; gets the active window (the dialog, or a message box over it).
typedef std::function<void(HWND active)> Step;

class Script {
 public:
  // Types the characters one key at a time, each on the widget that has the focus then.
  Script& type(const std::string& text);
  // Presses a key (Tab, Return, Escape, ...) on the focused widget.
  Script& key(int qtKey);
  // Clicks, or double-clicks, line `row` of list box `idList`.
  Script& click_line(ULONG idList, int row);
  Script& dclick_line(ULONG idList, int row);
  // Clicks push button `id`.
  Script& click(ULONG id);
  // Expects the focus on control `id` of the dialog.
  Script& focus_is(ULONG id);
  // Expects a message box: keeps its text in *text and its title in *title, and presses Enter.
  Script& answer_box(std::string* text, std::string* title = nullptr);
  // Any other check or action.
  Script& then(Step step);

  std::vector<Step> steps;
};

// Opens dialog idDlg with pfnDlgProc as the command handler does (parent the desktop) and plays
// the script, one step per turn of the loop. Returns the dialog's result. A script that has steps
// left when the dialog ends, or a dialog that stays open after the script, fails the test (the
// dialog is then dismissed with DID_ERROR, so no test hangs).
ULONG run_dialog(ULONG idDlg, PFNWP pfnDlgProc, const Script& script);

// The lines of list box idList of hwndDlg, in order.
std::vector<std::string> list_lines(HWND hwndDlg, ULONG idList);

// Every test in an empty current directory, the layer started, the program's resources bound,
// BorBtn registered, and the selection state as at program start.
class GolfDialogTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Makes a file read-only (the read-only attribute of the layer), or writable again.
void set_read_only(const char* name, bool readOnly);

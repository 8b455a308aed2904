// Test support for the installer: every test in a fresh temporary folder that is the current
// directory, with the boot drive C: and the desktop and data folders inside it, the layer started,
// the installer's resources bound and its state as at start-up; scripts loaded from text; and a
// scripted user who answers the installer's dialogs and message boxes by keys. Host files are read
// and written with host_text.h, included here.
#pragma once

#include <gtest/gtest.h>

#include "os2.h"
#include "support/host_text.h"
#include "support/temp_folder.h"

#include <functional>
#include <string>
#include <vector>

class VantrelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // An environment variable changed until the end of the test.
  void set_env(const std::string& name, const std::string& value) { folder.set_env(name, value); }
  std::string dir;  // the test's folder (host path); C: is dir/c

 private:
  TempFolder folder;
};

// Normalises the text and makes it the loaded script.
void load_script(const std::string& text);

// One thing the user does; gets the active window (a dialog or a message box).
typedef std::function<void(HWND active)> Step;

// A step for the window with id `window` (a dialog id; BOX for a message box): it runs once that
// window is the active one.
#define BOX 0
struct UserStep {
  ULONG window;
  Step step;
};

// Plays the steps at the next turns of whatever loop runs (a dialog's or a message box's), each
// once its window is active, while the code under test runs. A window still open long after the
// last step (or a step whose window never comes) fails the test and is dismissed, so no test
// hangs. Stop with finish(); steps left then fail the test.
class User {
 public:
  explicit User(std::vector<UserStep> steps);
  ~User();
  void finish();

  struct Play;

 private:
  Play* play_;
};

// Steps: press a key on the focused widget; expect a message box and keep its text, then press
// Enter (the default button) or the button MBID_...; type text into the focused field.
Step press(int qtKey);
Step answer(std::string* text, ULONG button = 0);
Step type_text(const std::string& text);
// Sets the text of control id of the active dialog, as typing it in does.
Step set_text(ULONG id, const std::string& text);
// Sends WM_COMMAND with the command id to the active dialog, as a click on a push button does.
Step command(ULONG id);
// Keeps the text of control id of the active window.
Step text_of(ULONG id, std::string* text);

// The text of every child window of hwnd with id 0 (a message box's message), "" when none.
std::string box_text(HWND box);

// Test support for the score keeper's shell: each test in an empty temporary current directory
// (with the help library, so help starts), the layer started, the resources bound, the selection
// as at program start, and the main window made as main makes it. Commands are sent to the main
// window as the menu sends them, while a watcher answers every window they open and notes it.
// Files are read and written with host_text.h, included here.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "os2.h"
#include "support/host_text.h"
#include "support/temp_folder.h"

// A window that a command opened: its window id (the dialog's resource id, or the message box's
// window id), its title and the texts of its controls in order.
struct Opened {
  USHORT id;
  std::string title;
  std::vector<std::string> texts;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sends WM_COMMAND cmd to the main client as the menu does and returns, in order, the windows
  // it opened. Each is answered with WM_COMMAND `answer` (DID_CANCEL: Cancel in the dialogs,
  // OK in the boxes) as soon as it shows.
  std::vector<Opened> command(USHORT cmd, USHORT answer = DID_CANCEL);
  // The same for any action: runs it while the watcher answers the windows it opens.
  std::vector<Opened> watch(const std::function<void()>& action, USHORT answer = DID_CANCEL);
  // Serves the queue until it is empty.
  static void drain();
  // Sets the selection state (and rebuilds the selection line).
  static void choose(const char* golfer, const char* course);
  // Makes the main window again after the resources were bound differently.
  void restart_main_window();
  // An environment variable changed until the end of the test.
  void set_env(const std::string& name, const std::string& value) { folder_.set_env(name, value); }

 private:
  TempFolder folder_;
};

// End-to-end test support: a real X server (Xvfb) of a given size, the real score keeper started
// in it in a folder of its own, keys typed with xdotool, the top-level windows as the X server
// lists them, and screenshots (xwd) as pixels.
//
// Bare Xvfb runs no window manager: windows stand exactly where the program puts them, with no
// title bar or border drawn around them, and the program gives the keyboard focus itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/host_text.h"
#include "support/temp_folder.h"

// TRUE when the tools the end-to-end tests need are installed (Xvfb, xdotool, xwd, xwininfo).
bool e2e_tools_present();

// An Xvfb server on a free display number, ended when the object goes.
class XServer {
 public:
  XServer(int width, int height);
  ~XServer();
  bool ok() const { return pid_ > 0; }
  std::string display() const { return ":" + std::to_string(number_); }
  int width, height;

 private:
  pid_t pid_ = -1;
  int number_ = -1;
};

// A top-level window as the X server lists it: its name and its place on the screen.
struct XWindow {
  std::string name;
  int x, y, cx, cy;
};

// The top-level windows on the screen (mapped) that have a name.
std::vector<XWindow> x_windows(const XServer& x);
// The first window of that name; false when there is none.
bool find_window(const XServer& x, const std::string& name, XWindow* found);

// Types keys with xdotool ("alt+g", "Escape", "ampersand"...), one after another.
void keys(const XServer& x, const std::vector<std::string>& names);

// The name of the window that has the keyboard focus ("" when none has).
std::string focused_window(const XServer& x);
// Where the mouse pointer is on the screen (X orientation).
void pointer_position(const XServer& x, int* px, int* py);
// Clicks the first mouse button at (px, py) of the screen.
void click(const XServer& x, int px, int py);

// The screen's pixels, 0xRRGGBB, row 0 at the top.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[(size_t)y * width + x]; }
};
Shot screenshot(const XServer& x);
// The pixels of the window of that name, read from the window itself (under Xvfb the dialogs
// show black in a capture of the whole screen). Where the window reaches beyond the screen, the
// capture starts at its first pixel on the screen: *left and *top receive where that is in the
// window. An empty shot when there is no such window.
Shot window_shot(const XServer& x, const std::string& name, int* left, int* top);

// A folder for one run of the program: made empty, removed at the end.
class RunDir {
 public:
  RunDir();
  std::string path;
  void put(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;  // "" when missing
  // A stand-in sound player `pw-play` in bin/ that adds its arguments as a line to played.txt.
  void add_sound_player() const;
  // A stand-in print spooler `lp` in bin/ that adds every job it is given to printed.txt and
  // ends with exitCode (not 0: the spooler refuses the job). No test reaches a real printer.
  void add_spooler(int exitCode = 0) const;

 private:
  TempFolder folder_;
};

// The score keeper (build/bin/golf) started in dir on `display` (DISPLAY unset when it is "")
// with the given arguments; bin/ of dir, when it exists, comes first on PATH. Its standard error
// goes to dir/stderr.txt.
class Golf {
 public:
  Golf(const std::string& display, const RunDir& dir, const std::vector<std::string>& args = {});
  // The score keeper started as a desktop starts it: the command `argv` (argv[0] looked up on
  // PATH) in folder `cwd`, with the variables `env` set on top of this process's ("NAME=value";
  // "NAME=" unsets NAME); its standard error goes to `errFile`.
  Golf(const std::string& display, const std::string& cwd, const std::vector<std::string>& argv,
       const std::vector<std::string>& env, const std::string& errFile);
  ~Golf();
  // Waits for the program to end; its exit code, or -1 when it did not end in time (then it is
  // killed).
  int wait_exit(int seconds = 30);
  bool running();

 private:
  pid_t pid_ = -1;
  int code_ = -1;
};

// Calls cond every 50 ms until it is true or `seconds` have gone; its last answer.
bool wait_until(const std::function<bool()>& cond, int seconds = 20);

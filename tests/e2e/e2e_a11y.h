// The screen as an assistive tool reads it: a private session bus with its accessibility bus
// (AT-SPI), which the score keeper joins, so that a test reads the lines of a list box the way a
// screen reader would. Calls go through the `gdbus` tool.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

// TRUE when dbus-daemon, gdbus and the AT-SPI bus launcher are installed.
bool a11y_tools_present();

// A session bus of its own (with its own runtime folder), made the session bus of this process
// and of the programs it starts; accessibility is switched on for them. Ended when it goes.
class A11yBus {
 public:
  A11yBus();
  ~A11yBus();
  bool ok() const { return !address_.empty(); }
  // The lines of the list boxes in the window titled `title` of the programs on the bus, in
  // order; empty when there is no such window (yet).
  std::vector<std::string> list_lines(const std::string& title) const;
  // The text of the read-only or entry field labelled `label` in a window titled `title` ("" when
  // none). A window without a title of its own carries the program's name, as the main window does:
  // every window of that title is searched.
  std::string field_text(const std::string& title, const std::string& label) const;
  // Every labelled read-only or entry field of the windows titled `title`: its label and its text,
  // read in one walk.
  std::vector<std::pair<std::string, std::string>> fields(const std::string& title) const;
  // The names of the windows of the programs on the bus, for a failure's message.
  std::vector<std::string> window_names() const;

 private:
  TempFolder runtime_;  // the bus's runtime folder; the environment is put back with it
  std::string address_, pid_, a11y_;
  std::string call(const std::string& dest, const std::string& path, const std::string& method,
                   const std::string& args = "") const;
  std::string a11y_address() const;
  bool find_window(const std::string& title, std::string* dest, std::string* path) const;
  // Calls `take` with the name, bus name and path of each window of the programs on the bus, until
  // it returns true.
  void each_window(
      const std::function<bool(const std::string&, const std::string&, const std::string&)>& take) const;
};

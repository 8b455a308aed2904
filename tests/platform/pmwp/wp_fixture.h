// Test fixture for desktop objects: HOME, the XDG directories and drive C: in a temporary folder,
// and helpers that run the freedesktop tools (desktop-file-validate, gio) on what was made.
#pragma once

#include "pmwp/pmwp_internal.h"

#include <gtest/gtest.h>

#include "support/host_text.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

class WpFixture : public ::testing::Test {
 protected:
  std::string dir;      // the temporary folder
  std::string desktop;  // dir/home/Desktop
  std::string data;     // dir/home/.local/share (XDG_DATA_HOME)
  std::string drive;    // dir/c, drive C:

  void SetUp() override {
    ASSERT_TRUE(folder.make("tevora-wp"));
    dir = folder.path();
    desktop = dir + "/home/Desktop";
    data = dir + "/home/.local/share";
    drive = dir + "/c";
    std::filesystem::create_directories(drive);
    set_env("HOME", dir + "/home");
    set_env("XDG_DATA_HOME", data);
    set_env("XDG_CONFIG_HOME", dir + "/home/.config");
    set_env("XDG_DESKTOP_DIR", desktop);
    set_env("OS2_DRIVE_C", drive);
  }

  void TearDown() override { folder.remove(); }

  // An environment variable changed until the end of the test.
  void set_env(const std::string& name, const std::string& value) { folder.set_env(name, value); }
  void unset_env(const std::string& name) { folder.unset_env(name); }

  // Runs a command line of the test (never of the layer) and returns its output and status.
  std::string run(const std::string& cmd, int* status) {
    std::string out = dir + "/run.out";
    *status = std::system((cmd + " > '" + out + "' 2>&1").c_str());
    return file_bytes(out);
  }

  // desktop-file-validate's complaints about a file ("" when it accepts it).
  std::string validate(const std::string& path) {
    int status = 0;
    std::string out = run("desktop-file-validate '" + path + "'", &status);
    return status == 0 && out.empty() ? "" : "status " + std::to_string(status) + ": " + out;
  }

  // The content type the shared-mime-info database gives a file name, as gio reports it.
  std::string content_type(const std::string& path) {
    int status = 0;
    std::string out = run("gio info -a standard::content-type '" + path + "'", &status);
    size_t at = out.find("standard::content-type: ");
    if (at == std::string::npos) return "error: " + out;
    at += 24;
    return out.substr(at, out.find('\n', at) - at);
  }

  // Names of the entries of a directory, sorted.
  static std::set<std::string> list(const std::string& path) {
    std::set<std::string> names;
    if (!std::filesystem::is_directory(path)) return names;
    for (auto& e : std::filesystem::directory_iterator(path)) names.insert(e.path().filename());
    return names;
  }

  // The value of key in a Desktop Entry file, "<none>" when it has none.
  static std::string entry_value(const std::string& path, const std::string& key) {
    std::istringstream in(file_bytes(path));
    for (std::string line; std::getline(in, line);)
      if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
    return "<none>";
  }

 private:
  TempFolder folder;
};

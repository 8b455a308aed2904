// Test support for the base services: a fresh temporary folder per test, made the current
// directory, with drive letters mapped into it, and small helpers to make host folders, open files
// and run a piece of work in a second process. Host files are read and written with host_text.h.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "doscalls.h"
#include "support/host_text.h"
#include "support/temp_folder.h"

// Each test runs in its own temporary folder T, which is the current directory:
//   T/drive_d is drive D: (OS2_DRIVE_D), T/xdg is XDG_DATA_HOME (so C: is T/xdg/tevora/drive_c),
//   E: has no mapping, Z: is the host root.
class DosTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Host path of a name inside the test folder.
  std::string host(const std::string& name) const { return folder_.host(name); }
  const std::string& dir() const { return folder_.path(); }
  // An environment variable changed for the rest of the test.
  void set_env(const std::string& name, const std::string& value) { folder_.set_env(name, value); }
  void unset_env(const std::string& name) { folder_.unset_env(name); }

 private:
  TempFolder folder_;
};

// Makes a host folder and the folders above it.
void make_dir(const std::string& path);

// Opens a file the usual ways; returns the handle, or 0 with rc set.
HFILE open_file(const char* name, ULONG flags, ULONG mode, APIRET* rc, ULONG* action = nullptr);

// Runs fn in a forked child and returns what it returned (0..255), or -1 when the child died.
int in_child(int (*fn)(void*), void* arg);

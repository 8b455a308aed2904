// Test fixture for program execution and the command processor: a temporary folder that is the
// current directory, HOME and the XDG directories, a bin folder of stand-in programs that is the
// whole PATH, and TEVORA_CMD naming the command processor of this build.
#pragma once

#include "doscalls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

class CmdFixture : public ::testing::Test {
 protected:
  std::string dir;  // the temporary folder, also the current directory
  std::string bin;  // dir/bin, the PATH

  void SetUp() override {
    char tmpl[] = "/tmp/tevora-cmd-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    bin = dir + "/bin";
    std::filesystem::create_directories(bin);
    old_cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    keep_env("PATH");
    keep_env("HOME");
    keep_env("XDG_DATA_HOME");
    keep_env("TEVORA_CMD");
    setenv("PATH", bin.c_str(), 1);
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
    setenv("TEVORA_CMD", TEVORA_BINARY_DIR "/bin/cmd", 1);
  }

  void TearDown() override {
    std::filesystem::current_path(old_cwd);
    for (auto& [name, value] : saved_env) {
      if (value.first)
        setenv(name.c_str(), value.second.c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    std::filesystem::remove_all(dir);
  }

  // Writes a file with exactly these bytes.
  static void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // The file's bytes; "<missing>" when it does not exist.
  static std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // Writes an executable /bin/sh script; its body may use only shell built-ins and /bin tools by
  // full path, since PATH holds nothing but the stand-ins.
  void write_script(const std::string& path, const std::string& body) {
    write_file(path, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  // Starts pName with the argument block (name, NUL, text, NUL, NUL) through DosExecPgm, with
  // standard error caught into *err when err is given.
  APIRET exec(PCSZ pName, const std::string& text, RESULTCODES* res, std::string* err = nullptr,
              char* failName = nullptr, LONG cbFail = 0) {
    std::string block = std::string(pName) + '\0' + text + '\0' + '\0';
    std::string errPath = dir + "/stderr.txt";
    int saved = -1;
    if (err) {
      fflush(stderr);
      saved = dup(2);
      FILE* f = fopen(errPath.c_str(), "w");
      dup2(fileno(f), 2);
      fclose(f);
    }
    char localFail[128] = "";
    APIRET rc = DosExecPgm(failName ? failName : localFail, failName ? cbFail : sizeof localFail, EXEC_SYNC,
                           block.data(), nullptr, res, pName);
    if (err) {
      dup2(saved, 2);
      close(saved);
      *err = read_file(errPath);
    }
    return rc;
  }

 private:
  std::filesystem::path old_cwd;
  std::map<std::string, std::pair<bool, std::string>> saved_env;

  void keep_env(const char* name) {
    const char* v = getenv(name);
    saved_env[name] = {v != nullptr, v ? v : ""};
  }
};

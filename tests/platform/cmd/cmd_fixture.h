// Test fixture for program execution and the command processor: a temporary folder that is the
// current directory, HOME and the XDG directories, a bin folder of stand-in programs that is the
// whole PATH, and TEVORA_CMD naming the command processor of this build.
#pragma once

#include "doscalls.h"

#include <gtest/gtest.h>

#include "support/host_text.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

class CmdFixture : public ::testing::Test {
 protected:
  std::string dir;  // the temporary folder, also the current directory
  std::string bin;  // dir/bin, the PATH

  void SetUp() override {
    ASSERT_TRUE(folder.make("tevora-cmd"));
    dir = folder.path();
    bin = dir + "/bin";
    std::filesystem::create_directories(bin);
    ASSERT_TRUE(folder.enter());
    set_env("PATH", bin);
    set_env("HOME", dir);
    set_env("XDG_DATA_HOME", dir + "/data");
    set_env("TEVORA_CMD", TEVORA_BINARY_DIR "/bin/cmd");
  }

  void TearDown() override { folder.remove(); }

  // An environment variable changed until the end of the test.
  void set_env(const std::string& name, const std::string& value) { folder.set_env(name, value); }

  // Writes an executable /bin/sh script; its body may use only shell built-ins and /bin tools by
  // full path, since PATH holds nothing but the stand-ins.
  void write_script(const std::string& path, const std::string& body) {
    put_file(path, "#!/bin/sh\n" + body + "\n");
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
      *err = file_bytes(errPath);
    }
    return rc;
  }

 private:
  TempFolder folder;
};

// DosExecPgm: the argument block and how its text is split into words, the result codes of the
// ways a program can end, the environment block, how program names are found, and the errors.
#include "cmd_fixture.h"

#include <csignal>
#include <cstring>

// Starts small shell scripts through DosExecPgm and compares the result codes and the files they
// leave in the temporary folder with expected values. Tests that need their own environment block,
// mode or null pointers call DosExecPgm directly; the others use the fixture's exec, which builds
// the argument block. The recorder script, written anew for each test, puts its arguments into
// args.txt, and a further run overwrites that file, so it has to be read between runs.
class ExecTest : public CmdFixture {
 protected:
  std::string recorder;

  void SetUp() override {
    CmdFixture::SetUp();
    recorder = bin + "/record";
    // The redirection covers the whole loop, so a run without arguments still leaves an empty
    // file, which differs from the "<missing>" read when the recorder never ran.
    write_script(recorder, "for a in \"$@\"; do printf '<%s>' \"$a\"; done > \"" + dir + "/args.txt\"");
  }
};

struct SplitCase {
  const char* text;
  const char* words;  // each word in <>
};

// Only double quotes group words, and they may open in mid-word: file="a b"c becomes the one word
// file=a bc. Inside quotes a doubled quote yields a literal one, and an empty pair yields an empty
// word. Backslashes, single quotes, wildcards and shell operators pass through unchanged.
TEST_F(ExecTest, ArgumentTextIsSplitIntoWordsWithoutAShell) {
  const SplitCase cases[] = {
      {"", ""},
      {"a b", "<a><b>"},
      {"  a \t  b  ", "<a><b>"},
      {"/C play file=golf.wav", "</C><play><file=golf.wav>"},
      {"C:\\GOLF\\X.DAT \\\\server\\q", "<C:\\GOLF\\X.DAT><\\\\server\\q>"},
      {"\"My Rounds.DAT\" next", "<My Rounds.DAT><next>"},
      {"file=\"a b\"c", "<file=a bc>"},
      {"\"say \"\"hi\"\"\"", "<say \"hi\">"},
      {"\"\" x", "<><x>"},
      {"$(touch pwned); `touch pwned2` | x > y & z", "<$(touch><pwned);><`touch><pwned2`><|><x><>><y><&><z>"},
      {"'single quoted'", "<'single><quoted'>"},
      {"*.DAT ?", "<*.DAT><?>"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.text);
    // 99 matches neither expected code, so a call that leaves res unwritten fails the checks
    // below.
    RESULTCODES res = {99, 99};
    ASSERT_EQ(exec(recorder.c_str(), c.text, &res), NO_ERROR);
    EXPECT_EQ(res.codeTerminate, (ULONG)TC_EXIT);
    EXPECT_EQ(res.codeResult, 0u);
    EXPECT_EQ(file_bytes(dir + "/args.txt"), c.words);
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/pwned2"));
}

struct EndCase {
  const char* body;
  ULONG terminate;
  // The exit status for TC_EXIT, otherwise the number of the signal that ended the program.
  ULONG result;
};

// The scripts signal themselves through $$, their own process id. SEGV and ABRT must be reported
// as TC_TRAP, KILL and TERM as TC_KILLPROCESS.
TEST_F(ExecTest, ResultCodesTellHowTheProgramEnded) {
  const EndCase cases[] = {
      {"exit 0", TC_EXIT, 0},
      {"exit 3", TC_EXIT, 3},
      {"exit 255", TC_EXIT, 255},
      {"kill -SEGV $$", TC_TRAP, 11},
      {"kill -ABRT $$", TC_TRAP, 6},
      {"kill -KILL $$", TC_KILLPROCESS, 9},
      {"kill -TERM $$", TC_KILLPROCESS, 15},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.body);
    write_script(bin + "/ends", c.body);
    RESULTCODES res = {99, 99};
    ASSERT_EQ(exec((bin + "/ends").c_str(), "", &res), NO_ERROR);
    EXPECT_EQ(res.codeTerminate, c.terminate);
    EXPECT_EQ(res.codeResult, c.result);
  }
}

TEST_F(ExecTest, CallReturnsOnlyWhenTheProgramHasEnded) {
  // The marker is made only after the sleep, so a call that returned early would find no file.
  write_script(bin + "/slow", "/bin/sleep 0.3; : > \"" + dir + "/done\"");
  RESULTCODES res;
  ASSERT_EQ(exec((bin + "/slow").c_str(), "", &res), NO_ERROR);
  EXPECT_TRUE(std::filesystem::exists(dir + "/done"));
}

// HOME is set by the fixture but absent from the block, so the third field must come out empty:
// "1|two words|".
TEST_F(ExecTest, EnvironmentBlockReplacesTheInheritedOne) {
  write_script(bin + "/env", "printf '%s|%s|%s' \"$A\" \"$B\" \"$HOME\" > \"" + dir + "/env.txt\"");
  const char env[] = "A=1\0B=two words\0";  // the literal's own NUL ends the block
  // Name, NUL, NUL: an argument block with no argument text.
  std::string block = "env" + std::string(1, '\0') + '\0';
  RESULTCODES res;
  char fail[32];
  ASSERT_EQ(DosExecPgm(fail, sizeof fail, EXEC_SYNC, block.data(), env, &res, (bin + "/env").c_str()),
            NO_ERROR);
  EXPECT_EQ(file_bytes(dir + "/env.txt"), "1|two words|");
}

// The recorder exists only in bin and golfprog only in the current directory, so each name can be
// found in just one of the two places.
TEST_F(ExecTest, BareNameIsFoundInTheCurrentDirectoryWhateverItsCaseThenOnPath) {
  RESULTCODES res;
  ASSERT_EQ(exec("record", "on path", &res), NO_ERROR);
  EXPECT_EQ(file_bytes(dir + "/args.txt"), "<on><path>");
  write_script(dir + "/golfprog", "printf here > \"" + dir + "/here.txt\"");
  ASSERT_EQ(exec("GOLFPROG", "", &res), NO_ERROR);
  EXPECT_EQ(file_bytes(dir + "/here.txt"), "here");
}

TEST_F(ExecTest, Os2PathsAreMappedToHostPaths) {
  std::filesystem::create_directories(dir + "/drive_d/Tools");
  write_script(dir + "/drive_d/Tools/Run", "printf ran > \"" + dir + "/ran.txt\"");
  set_env("OS2_DRIVE_D", dir + "/drive_d");
  RESULTCODES res;
  EXPECT_EQ(exec("D:\\TOOLS\\RUN", "", &res), NO_ERROR);
  EXPECT_EQ(file_bytes(dir + "/ran.txt"), "ran");
}

struct FailCase {
  const char* name;
  APIRET rc;
};

// A missing file and a missing folder give different codes. The garbage file has execute
// permission but neither a #! line nor a program format, so it is refused as a bad format rather
// than for access.
TEST_F(ExecTest, ProgramThatCannotStartGivesTheErrorAndItsName) {
  put_file(dir + "/notexec", "#!/bin/sh\n");
  std::filesystem::create_directories(dir + "/adir");
  put_file(dir + "/garbage", "not a program");
  std::filesystem::permissions(dir + "/garbage", std::filesystem::perms::owner_all);
  const FailCase cases[] = {
      {"NOPE.EXE", ERROR_FILE_NOT_FOUND}, {"nodir\\NOPE.EXE", ERROR_PATH_NOT_FOUND},
      {"notexec", ERROR_ACCESS_DENIED},   {"adir", ERROR_ACCESS_DENIED},
      {"garbage", ERROR_BAD_FORMAT},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    RESULTCODES res = {77, 77};
    char fail[128];
    // Filling the buffer with x means the comparison passes only if the call wrote both the name
    // and its closing NUL.
    memset(fail, 'x', sizeof fail);
    EXPECT_EQ(exec(c.name, "", &res, nullptr, fail, sizeof fail), c.rc);
    EXPECT_STREQ(fail, c.name);
    // A failed start must leave the caller's result codes untouched.
    EXPECT_EQ(res.codeTerminate, 77u);
  }
}

TEST_F(ExecTest, FailingNameIsCutToTheBuffer) {
  RESULTCODES res;
  char fail[6];
  EXPECT_EQ(exec("MISSING.EXE", "", &res, nullptr, fail, sizeof fail), ERROR_FILE_NOT_FOUND);
  // Six bytes hold five characters and the closing NUL.
  EXPECT_STREQ(fail, "MISSI");
}

TEST_F(ExecTest, BadArgumentsAreRefused) {
  RESULTCODES res;
  char fail[16];
  std::string block = std::string("record") + '\0' + '\0';
  EXPECT_EQ(DosExecPgm(fail, sizeof fail, 1, block.data(), nullptr, &res, recorder.c_str()),
            ERROR_INVALID_FUNCTION);
  EXPECT_EQ(DosExecPgm(fail, sizeof fail, EXEC_SYNC, block.data(), nullptr, nullptr, recorder.c_str()),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosExecPgm(fail, sizeof fail, EXEC_SYNC, block.data(), nullptr, &res, nullptr),
            ERROR_INVALID_PARAMETER);
  // None of the three refused calls may have started the recorder, so its output file must not
  // exist.
  EXPECT_EQ(file_bytes(dir + "/args.txt"), "<missing>");
}

TEST_F(ExecTest, CmdExeStartsTheCommandProcessorNamedByTevoraCmd) {
  write_script(bin + "/fakecmd", "for a in \"$@\"; do printf '<%s>' \"$a\"; done > \"" + dir + "/cmd.txt\"");
  set_env("TEVORA_CMD", bin + "/fakecmd");
  const char* names[] = {"CMD.EXE", "cmd.exe", "C:\\OS2\\Cmd.Exe"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    RESULTCODES res;
    ASSERT_EQ(exec(name, "/C print PRINT.DAT", &res), NO_ERROR);
    EXPECT_EQ(file_bytes(dir + "/cmd.txt"), "</C><print><PRINT.DAT>");
  }
  // The folder is missing as well as the file, hence the path error; the name reported back is
  // still the one the caller asked for, not the host path.
  set_env("TEVORA_CMD", dir + "/missing/cmd");
  RESULTCODES res;
  char fail[128];
  EXPECT_EQ(exec("CMD.EXE", "/C play file=x.wav", &res, nullptr, fail, sizeof fail), ERROR_PATH_NOT_FOUND);
  EXPECT_STREQ(fail, "CMD.EXE");
}

// Ignored signals and the signal mask survive fork and exec. If SIGTERM stayed ignored in the
// script, its kill would do nothing and it would reach exit 0, giving TC_EXIT instead.
TEST_F(ExecTest, ProgramStartsWithDefaultSignalsWhateverTheCallerIgnoresOrBlocks) {
  write_script(bin + "/term", "kill -TERM $$\nexit 0");
  signal(SIGTERM, SIG_IGN);
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGHUP);
  sigprocmask(SIG_BLOCK, &block, &old);
  RESULTCODES res = {99, 99};
  APIRET rc = exec((bin + "/term").c_str(), "", &res);
  // Mask and handler are restored before the ASSERT, which returns from the test on failure and
  // would otherwise leave them changed for later tests.
  sigprocmask(SIG_SETMASK, &old, nullptr);
  signal(SIGTERM, SIG_DFL);
  ASSERT_EQ(rc, NO_ERROR);
  EXPECT_EQ(res.codeTerminate, (ULONG)TC_KILLPROCESS);
  EXPECT_EQ(res.codeResult, (ULONG)SIGTERM);
}

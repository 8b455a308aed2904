// The command processor as the programs start it: CMD.EXE through DosExecPgm with "/C play
// file=NAME" and "/C print FILE", against stand-in players and spoolers that record what they
// were given.
#include "cmd_fixture.h"

class CmdTest : public CmdFixture {
 protected:
  // A stand-in player: waits a little (so that a caller that did not wait would miss it), then
  // records its name and arguments, one per line, and leaves a marker.
  void add_player(const std::string& name, int exitCode = 0) {
    write_script(bin + "/" + name, "/bin/sleep 0.2\nprintf '%s\\n' " + name + " \"$@\" > \"" + dir +
                                       "/played.txt\"\n: > \"" + dir + "/marker\"\nexit " +
                                       std::to_string(exitCode));
  }
  // A stand-in lp: records its arguments and its standard input.
  void add_lp(int exitCode = 0) {
    write_script(bin + "/lp", "for a in \"$@\"; do printf '<%s>' \"$a\"; done > \"" + dir +
                                  "/lp.args\"\n/bin/cat > \"" + dir + "/lp.stdin\"\nexit " +
                                  std::to_string(exitCode));
  }
  // Runs CMD.EXE with the text; returns the exit code (TC_EXIT expected) and the standard error.
  ULONG run_cmd(const std::string& text, std::string* err) {
    RESULTCODES res = {99, 99};
    EXPECT_EQ(exec("CMD.EXE", text, &res, err), NO_ERROR);
    EXPECT_EQ(res.codeTerminate, (ULONG)TC_EXIT);
    return res.codeResult;
  }
};

struct PlayCase {
  const char* label;
  std::vector<const char*> players;  // stand-ins on PATH
  const char* text;
  ULONG exitCode;
  const char* playedBy;  // first line the player recorded, "" when none ran
  const char* reason;    // text expected on standard error, "" for none
};

TEST_F(CmdTest, PlayUsesTheFirstPlayerFoundAndWaitsForIt) {
  put_file(dir + "/golf.wav", "RIFF....WAVE");
  std::string wav = dir + "/golf.wav";
  const PlayCase cases[] = {
      {"pw-play first", {"pw-play", "paplay", "aplay"}, "/C play file=golf.wav", 0, "pw-play", ""},
      {"paplay next", {"paplay", "aplay"}, "/C play file=golf.wav", 0, "paplay", ""},
      {"aplay last", {"aplay"}, "/C play file=golf.wav", 0, "aplay", ""},
      {"any letter case", {"pw-play"}, "/c PLAY FILE=GOLF.WAV", 0, "pw-play", ""},
      {"no player", {}, "/C play file=golf.wav", 3, "", "no sound player"},
      {"missing file", {"pw-play"}, "/C play file=golf2.wav", 2, "", "file not found: golf2.wav"},
      {"no file argument", {"pw-play"}, "/C play golf.wav", 1, "", "usage"},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(bin);
    std::filesystem::create_directories(bin);
    std::filesystem::remove(dir + "/played.txt");
    std::filesystem::remove(dir + "/marker");
    for (const char* p : c.players) add_player(p);
    std::string err;
    EXPECT_EQ(run_cmd(c.text, &err), c.exitCode);
    if (*c.playedBy) {
      EXPECT_TRUE(std::filesystem::exists(dir + "/marker")) << "returned before the sound ended";
      EXPECT_EQ(file_bytes(dir + "/played.txt"), std::string(c.playedBy) + "\n" + wav + "\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir + "/played.txt"));
    }
    if (*c.reason) {
      EXPECT_NE(err.find(c.reason), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    } else {
      EXPECT_EQ(err, "");
    }
  }
}

TEST_F(CmdTest, PlayReportsAFailingPlayer) {
  put_file(dir + "/golf.wav", "RIFF");
  add_player("pw-play", 1);
  std::string err;
  EXPECT_EQ(run_cmd("/C play file=golf.wav", &err), 4u);
  EXPECT_NE(err.find("pw-play failed"), std::string::npos) << err;
}

TEST_F(CmdTest, PlayPassesAFileNameWithSpecialCharactersAsOneArgument) {
  std::string name = "-x $(y) ;z.wav";
  put_file(dir + "/" + name, "RIFF");
  add_player("pw-play");
  std::string err;
  EXPECT_EQ(run_cmd("/C play \"file=" + name + "\"", &err), 0u) << err;
  EXPECT_EQ(file_bytes(dir + "/played.txt"), "pw-play\n" + dir + "/" + name + "\n");
}

TEST_F(CmdTest, PrintSendsTheTextWithoutNulBytesToLp) {
  // Blocks padded with NULs, as the reports write them, and a page break (form feed, NUL).
  std::string heading = "\r\nName  :  Ann\r\nCourse:  Links";
  std::string par = "\r\nPar   :  4  3 = 7";
  std::string block1 = heading + std::string(256 - heading.size(), '\0');
  std::string block2 = par + std::string(79 - par.size(), '\0');
  put_file(dir + "/PRINT.DAT", block1 + block2 + std::string("\f\0", 2) + block1);
  add_lp();
  std::string err;
  EXPECT_EQ(run_cmd("/C print PRINT.DAT", &err), 0u);
  EXPECT_EQ(err, "");
  EXPECT_EQ(file_bytes(dir + "/lp.stdin"), heading + par + "\f" + heading);
  EXPECT_EQ(file_bytes(dir + "/lp.args"), "");
}

TEST_F(CmdTest, PrintOfALargeFileReachesLpWhole) {
  std::string text;
  for (int i = 0; i < 20000; i++) text += "line " + std::to_string(i) + "\r\n" + std::string(3, '\0');
  put_file(dir + "/print.dat", text);
  add_lp();
  std::string err;
  EXPECT_EQ(run_cmd("/C PRINT PRINT.DAT", &err), 0u) << err;
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  EXPECT_EQ(file_bytes(dir + "/lp.stdin"), text);
}

struct FailCase {
  const char* label;
  bool withLp;
  int lpExit;
  const char* text;
  ULONG exitCode;
  const char* reason;
};

TEST_F(CmdTest, FailuresGiveOneLineReasonAndNonZeroExit) {
  put_file(dir + "/PRINT.DAT", "text");
  const FailCase cases[] = {
      {"no spooler", false, 0, "/C print PRINT.DAT", 3, "no print spooler"},
      {"missing file", true, 0, "/C print NONE.DAT", 2, "file not found: NONE.DAT"},
      {"spooler fails", true, 1, "/C print PRINT.DAT", 4, "lp failed"},
      {"no file", true, 0, "/C print", 1, "usage"},
      {"unknown command", true, 0, "/C dance", 1, "unknown command: dance"},
      {"no /C", true, 0, "print PRINT.DAT", 1, "usage"},
      {"nothing", true, 0, "", 1, "usage"},
      {"/C alone", true, 0, "/C", 1, "usage"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(bin + "/lp");
    if (c.withLp) add_lp(c.lpExit);
    std::string err;
    EXPECT_EQ(run_cmd(c.text, &err), c.exitCode);
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(err.rfind("cmd: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// TvxExecPgmWithin: a program that never ends is stopped at the limit with everything it started,
// a program that ends in time leaves nothing running behind it, and the command processor with
// its player ends when the program that waits for it is killed.
#include "cmd_fixture.h"

#include "doscalls_ext.h"

#include <csignal>
#include <sys/wait.h>

namespace {

class ExecWithinTest : public CmdFixture {
 protected:
  // The process id a stand-in wrote into `file`, once it is there; 0 when it never came.
  pid_t pid_in(const std::string& file) {
    for (int i = 0; i < 2000; i++) {
      std::string text = file_bytes(file);
      if (text != "<missing>" && !text.empty() && text.back() == '\n') return (pid_t)std::stol(text);
      usleep(5000);
    }
    return 0;
  }
  // True once process `pid` is gone (a zombie of another parent counts as gone); false when it
  // still runs after a generous wait.
  static bool ends(pid_t pid) {
    for (int i = 0; i < 2000; i++) {
      std::string stat = file_bytes("/proc/" + std::to_string(pid) + "/stat");
      if (stat == "<missing>" || stat.find(") Z") != std::string::npos) return true;
      usleep(5000);
    }
    return false;
  }
  APIRET run_within(const std::string& name, const std::string& text, RESULTCODES* res, ULONG ms) {
    std::string block = name + '\0' + text + '\0' + '\0';
    char fail[128] = "";
    return TvxExecPgmWithin(fail, sizeof fail, block.data(), nullptr, res, name.c_str(), ms);
  }
};

// A program that starts a helper in the background, writes its id, then does or does not end.
TEST_F(ExecWithinTest, NothingTheProgramStartedOutlivesTheCall) {
  struct Case {
    const char* what;
    const char* tail;  // after the helper has started
    APIRET rc;
  } const cases[] = {
      {"ends at once", "exit 5", NO_ERROR},
      {"never ends", "exec /bin/sleep 1000", ERROR_TIMEOUT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((dir + "/helper").c_str());
    write_script(bin + "/starter",
                 std::string("/bin/sleep 1000 &\necho $! > \"") + dir + "/helper\"\n" + c.tail);
    RESULTCODES res = {99, 99};
    EXPECT_EQ(run_within(bin + "/starter", "", &res, 500), c.rc);
    if (c.rc == NO_ERROR) {
      EXPECT_EQ(res.codeTerminate, (ULONG)TC_EXIT);
      EXPECT_EQ(res.codeResult, 5u);
    } else {
      EXPECT_EQ(res.codeTerminate, 99u) << "no result codes after the limit";
    }
    pid_t helper = pid_in(dir + "/helper");
    ASSERT_NE(helper, 0);
    EXPECT_TRUE(ends(helper));
  }
}

// The program that waits for the command processor is killed outright: the processor and the
// player it started end too.
TEST_F(ExecWithinTest, TheCommandProcessorAndItsPlayerEndWithTheirCaller) {
  put_file(dir + "/golf.wav", "RIFF");
  write_script(bin + "/aplay", std::string("echo $$ > \"") + dir + "/player\"\nexec /bin/sleep 1000");
  pid_t caller = fork();
  if (caller == 0) {
    RESULTCODES res;
    std::string block = std::string("CMD.EXE") + '\0' + "/C play file=golf.wav" + '\0' + '\0';
    char fail[128];
    TvxExecPgmWithin(fail, sizeof fail, block.data(), nullptr, &res, "CMD.EXE", 600000);
    _exit(0);
  }
  pid_t player = pid_in(dir + "/player");
  ASSERT_NE(player, 0);
  kill(caller, SIGKILL);
  waitpid(caller, nullptr, 0);
  EXPECT_TRUE(ends(player));
}

}  // namespace

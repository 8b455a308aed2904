// How the score keeper ends: ~Quit and Close from the system menu end it with exit code 1 and
// the end sound when golf2.wav is there (the start sound only when golf.wav is); without a
// display it says why in one line and ends with 0.
#include "e2e_support.h"

namespace {

std::string sound(const char* name) {
  return file_text(std::string(TEVORA_SOURCE_DIR) + "/golf/resources/sounds/" + name);
}

class GolfExit : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  }
};

struct EndCase {
  const char* how;
  std::vector<std::string> keys;
  bool startSound;
};

TEST_F(GolfExit, QuitAndCloseEndWithOneAndTheEndSound) {
  const EndCase cases[] = {
      {"~Quit", {"alt+q"}, false},
      {"Close", {"alt+space", "c"}, true},
  };
  for (const EndCase& c : cases) {
    XServer x(640, 480);
    ASSERT_TRUE(x.ok());
    RunDir dir;
    dir.add_sound_player();
    dir.put("golf2.wav", sound("golf2.wav"));
    if (c.startSound) dir.put("golf.wav", sound("golf.wav"));
    Golf golf(x.display(), dir);
    ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); })) << c.how;
    // The start sound has ended before the window shows.
    std::string start = c.startSound ? dir.path + "/golf.wav\n" : "";
    EXPECT_EQ(dir.read("played.txt"), start) << c.how;
    keys(x, c.keys);
    EXPECT_EQ(golf.wait_exit(), 1) << c.how;
    EXPECT_EQ(dir.read("played.txt"), start + dir.path + "/golf2.wav\n") << c.how;
  }
}

TEST_F(GolfExit, NoSoundFilesNoSoundAndNoDelay) {
  XServer x(640, 480);
  ASSERT_TRUE(x.ok());
  RunDir dir;
  dir.add_sound_player();
  Golf golf(x.display(), dir);
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); }));
  keys(x, {"alt+q"});
  EXPECT_EQ(golf.wait_exit(), 1);
  EXPECT_EQ(dir.read("played.txt"), "");
}

TEST_F(GolfExit, WithoutADisplayOneLineAndExitCodeZero) {
  std::string dead;
  {
    XServer gone(640, 480);  // a display number that no server answers any more
    ASSERT_TRUE(gone.ok());
    dead = gone.display();
  }
  for (const std::string& display : {std::string(), dead}) {
    RunDir dir;
    Golf golf(display, dir);
    EXPECT_EQ(golf.wait_exit(), 0) << "DISPLAY=" << display;
    std::string err = dir.read("stderr.txt");
    EXPECT_NE(err.find("display"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

}  // namespace

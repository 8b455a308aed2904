// Every menu item of the score keeper reached by its mnemonics alone, as a keyboard user does:
// Alt with the action-bar letter, then the item's letter. Items that open a window are told by
// the window's title; the Clear items by the selection line they change back.
#include "e2e_support.h"

#include <cstdlib>

namespace {

class GolfMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  }
};

struct ItemCase {
  std::vector<std::string> keys;
  const char* title;  // of the window the item opens
};

// The names of the shown windows other than the main window (the frame where it stands: a box
// without a title bar goes by the main window's title).
std::vector<std::string> others(const XServer& x, const XWindow& frame) {
  std::vector<std::string> names;
  for (const XWindow& w : x_windows(x))
    if (!(w.name == frame.name && w.x == frame.x && w.y == frame.y && w.cx == frame.cx && w.cy == frame.cy))
      names.push_back(w.name);
  return names;
}

// The pixels of the band at the bottom of the main window where the selection line stands.
std::vector<uint32_t> line_band(const XServer& x, const XWindow& frame) {
  Shot s = screenshot(x);
  std::vector<uint32_t> band;
  for (int y = frame.y + 470 - 25; y < frame.y + 470; ++y)
    for (int xx = frame.x; xx < frame.x + 400; ++xx) band.push_back(s.at(xx, y));
  return band;
}

TEST_F(GolfMenu, EveryItemOpensItsWindowByItsMnemonics) {
  const ItemCase items[] = {
      {{"alt+g", "a"}, "Golfer Addition"},     {{"alt+g", "c"}, "Golfer Choose"},
      {{"alt+g", "d"}, "Golfer Delete"},       {{"alt+c", "a"}, "Course Addition"},
      {{"alt+c", "c"}, "Course Choose"},       {{"alt+c", "d"}, "Course Delete"},
      {{"alt+r", "a"}, "Tevora v8.3"},         {{"alt+r", "l"}, "Rounds List"},
      {{"alt+r", "d"}, "Tevora v8.3"},         {{"alt+p", "a"}, "Error"},  // the spooler refuses
      {{"alt+p", "ampersand"}, "Tevora v8.3"}, {{"alt+p", "g"}, "Tevora v8.3"},
      {{"alt+p", "c"}, "Tevora v8.3"},         {{"alt+p", "r"}, "Tevora v8.3"},
      {{"alt+h", "a"}, "Tevora v8.3"},         {{"alt+h", "g"}, "Tevora v8.3"},
      {{"alt+h", "n"}, "Tevora v8.3"},         {{"alt+e"}, "Tevora"},
      {{"alt+space", "a"}, "Tevora v8.3"},
  };
  XServer x(1024, 768);
  ASSERT_TRUE(x.ok());
  RunDir dir;
  dir.add_spooler(1);
  Golf golf(x.display(), dir);
  XWindow frame;
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", &frame); })) << dir.read("stderr.txt");
  for (const ItemCase& item : items) {
    std::string shown = item.keys[0] + (item.keys.size() > 1 ? " " + item.keys[1] : "");
    keys(x, item.keys);
    std::vector<std::string> opened;
    wait_until([&] { return !(opened = others(x, frame)).empty(); }, 10);
    EXPECT_EQ(opened, std::vector<std::string>{item.title}) << shown;
    keys(x, {"Escape"});
    EXPECT_TRUE(wait_until([&] { return others(x, frame).empty(); }, 10)) << shown << " left a window open";
    // With no window manager nobody gives the focus back when the help window closes: the user
    // clicks the main window, as he would.
    if (!wait_until([&] { return focused_window(x) == "Tevora v8.3"; }, 2))
      click(x, frame.x + 315, frame.y + 235);
    EXPECT_TRUE(wait_until([&] { return focused_window(x) == "Tevora v8.3"; }, 10)) << "after " << shown;
  }
  keys(x, {"alt+q"});
  EXPECT_EQ(golf.wait_exit(), 1);
}

TEST_F(GolfMenu, ClearItemsChangeTheSelectionLineBack) {
  XServer x(1024, 768);
  ASSERT_TRUE(x.ok());
  RunDir dir;
  std::string make = "python3 '" + std::string(TEVORA_SOURCE_DIR) + "/scripts/make-sample-data.py' '" +
                     dir.path + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  Golf golf(x.display(), dir);
  XWindow frame;
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", &frame); }));
  std::vector<uint32_t> none;
  wait_until(
      [&] {
        none = line_band(x, frame);
        return false;
      },
      1);  // after the first paint
  const std::vector<std::string> chooseGolfer = {"alt+g", "c", "Down", "Return"};
  const std::vector<std::string> chooseCourse = {"alt+c", "c", "Down", "Return"};
  struct {
    const char* what;
    std::vector<std::vector<std::string>> choose;
    std::vector<std::string> clear;
  } const cases[] = {
      {"~Golfer C~lear", {chooseGolfer}, {"alt+g", "l"}},
      {"~Course C~lear", {chooseCourse}, {"alt+c", "l"}},
      {"C~lear", {chooseGolfer, chooseCourse}, {"alt+l"}},
  };
  for (const auto& c : cases) {
    for (const auto& k : c.choose) {
      keys(x, k);
      wait_until([&] { return others(x, frame).empty(); }, 10);
    }
    EXPECT_TRUE(wait_until([&] { return line_band(x, frame) != none; }, 10)) << c.what << ": nothing chosen";
    keys(x, c.clear);
    EXPECT_TRUE(wait_until([&] { return line_band(x, frame) == none; }, 10)) << c.what << " left a choice";
  }
  keys(x, {"alt+q"});
  EXPECT_EQ(golf.wait_exit(), 1);
}

}  // namespace

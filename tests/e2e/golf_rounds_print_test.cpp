// The score keeper driven by key presses in a real X server: the round lists under each selection
// state (their lines and count read as a screen reader reads them, over AT-SPI), a round printed
// through the Print menu and the Round Selection, and a round deleted. The print jobs reach a
// stand-in `lp` on PATH (the command processor drops the NUL bytes); the data files are compared
// byte for byte with their record layouts.
#include "e2e_a11y.h"
#include "e2e_support.h"
#include "support/records.h"
#include "support/report_blocks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class GolfRoundsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  }
};

// Opens a dialog from the menu, waits for it, types, and waits until it has gone.
void in_dialog(const XServer& x, const std::vector<std::string>& menu, const std::string& title,
               const std::vector<std::string>& typing) {
  keys(x, menu);
  ASSERT_TRUE(wait_until([&] { return find_window(x, title, nullptr); })) << title << " did not open";
  keys(x, typing);
  ASSERT_TRUE(wait_until([&] { return !find_window(x, title, nullptr); })) << title << " did not close";
}

// Runs a print command from the menu and returns the job it sent to the spooler.
std::string print_job(const XServer& x, const RunDir& dir, const std::vector<std::string>& menu) {
  size_t before = dir.read("printed.txt").size();
  keys(x, menu);
  wait_until([&] { return dir.read("printed.txt").size() > before && !dir.read("PRINT.DAT").size(); });
  wait_until([&] { return !std::filesystem::exists(dir.path + "/PRINT.DAT"); });
  return dir.read("printed.txt").substr(before);
}

// The round list line of a round whose scores are one digit per hole, built from its layout.
std::string list_line(const char* golfer, const char* course, const char* date, const char* scores) {
  int h[18], front = 0, back = 0;
  for (int i = 0; i < 18; i++) (i < 9 ? front : back) += h[i] = scores[i] - '0';
  char line[256];
  std::snprintf(
      line, sizeof line,
      "%5s - %-d%3d%3d%3d%3d%3d%3d%3d%3d - %2d - %-d%3d%3d%3d%3d%3d%3d%3d%3d - %2d = %3d - %-20s - %-20s",
      date, h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], front, h[9], h[10], h[11], h[12], h[13],
      h[14], h[15], h[16], h[17], back, front + back, golfer, course);
  return line;
}

// Opens the Rounds List, expects its lines and count (when the accessibility bus is there), and
// closes it.
void expect_round_list(const XServer& x, const A11yBus& bus, const std::vector<std::string>& lines) {
  keys(x, {"alt+r", "l"});
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Rounds List", nullptr); }))
      << "Rounds List did not open";
  if (bus.ok()) {
    EXPECT_TRUE(wait_until([&] { return bus.list_lines("Rounds List") == lines; }, 10))
        << "shown: " << testing::PrintToString(bus.list_lines("Rounds List"));
    EXPECT_EQ(bus.field_text("Rounds List", "Round Count ="), std::to_string(lines.size()));
  }
  keys(x, {"Escape"});
  ASSERT_TRUE(wait_until([&] { return !find_window(x, "Rounds List", nullptr); }))
      << "Rounds List did not close";
}

const report_course kElm = {"Elm Park", "69", "5900", "343443544443435344"};
const report_course kOak = {"Oak Ridge", "71", "6400", "443544354435443545"};
const char *kA = "454344535443545344", *kB = "545454545454545454", *kC = "444444444444444444";

TEST_F(GolfRoundsPrint, ListPrintAndDeleteRounds) {
  XServer x(1024, 768);
  ASSERT_TRUE(x.ok()) << "Xvfb did not start";
  RunDir dir;
  dir.add_spooler();
  dir.put("GOLFER.DAT", golfer_record("Bob Ray") + golfer_record("Ann Lee"));
  dir.put("COURSE.DAT", course_record(kOak.name, kOak.rating, "113", kOak.length, kOak.pars) +
                            course_record(kElm.name, kElm.rating, "113", kElm.length, kElm.pars));
  const std::string r1 = round_record("Ann Lee", "Elm Park", "95/06/01", kA, "");
  const std::string r2 = round_record("Bob Ray", "Elm Park", "95/06/01", kA, "");
  const std::string r3 = round_record("Ann Lee", "Oak Ridge", "95/06/02", kB, "");
  const std::string r4 = round_record("Ann Lee", "Elm Park", "95/06/03", kB, "");
  const std::string r5 = round_record("Ann Lee", "Elm Park", "95/06/02", kC, "");
  const std::string rounds = r1 + r2 + r3 + r4 + r5;
  dir.put("ROUNDS.DA2", rounds);
  A11yBus bus;
  if (!a11y_tools_present() || !bus.ok()) std::printf("no accessibility bus: list lines not read\n");
  Golf golf(x.display(), dir);
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); })) << dir.read("stderr.txt");

  const std::string l1 = list_line("Ann Lee", "Elm Park", "95/06/01", kA),
                    l2 = list_line("Bob Ray", "Elm Park", "95/06/01", kA),
                    l3 = list_line("Ann Lee", "Oak Ridge", "95/06/02", kB),
                    l4 = list_line("Ann Lee", "Elm Park", "95/06/03", kB),
                    l5 = list_line("Ann Lee", "Elm Park", "95/06/02", kC);
  expect_round_list(x, bus, {l5, l4, l3, l2, l1});  // nothing chosen: every round, newest entry first

  // All Data: every round, its course found.
  const std::string c1 = report_card("Ann Lee", "Elm Park", "95/06/01", kA, kElm),
                    c2 = report_card("Bob Ray", "Elm Park", "95/06/01", kA, kElm),
                    c3 = report_card("Ann Lee", "Oak Ridge", "95/06/02", kB, kOak),
                    c4 = report_card("Ann Lee", "Elm Park", "95/06/03", kB, kElm),
                    c5 = report_card("Ann Lee", "Elm Park", "95/06/02", kC, kElm);
  EXPECT_EQ(print_job(x, dir, {"alt+p", "a"}), without_nuls(c1 + c2 + c3 + c4 + c5));

  // Ann Lee and Elm Park, the first lines of the sorted lists.
  in_dialog(x, {"alt+g", "c"}, "Golfer Choose", {"Down", "Up", "Return"});
  expect_round_list(x, bus, {l5, l4, l3, l1});
  in_dialog(x, {"alt+c", "c"}, "Course Choose", {"Down", "Up", "Return"});
  expect_round_list(x, bus, {l5, l4, l1});
  EXPECT_EQ(print_job(x, dir, {"alt+p", "ampersand"}), without_nuls(c1 + c4 + c5));
  EXPECT_EQ(print_job(x, dir, {"alt+p", "g"}), without_nuls(c1 + c3 + c4 + c5));

  // The Round Selection lists 95/06/03, 95/06/02, 95/06/01: the second line is printed.
  keys(x, {"alt+p", "r"});
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Round Selection", nullptr); }));
  size_t before = dir.read("printed.txt").size();
  keys(x, {"Down", "Up", "Down", "Tab", "Return"});
  ASSERT_TRUE(wait_until([&] { return dir.read("printed.txt").size() > before; }));
  ASSERT_TRUE(wait_until([&] { return !find_window(x, "Round Selection", nullptr); }));
  EXPECT_EQ(dir.read("printed.txt").substr(before), without_nuls(c5));

  // Deletion of the first line, 95/06/03.
  in_dialog(x, {"alt+r", "d"}, "Round Selection", {"Down", "Up", "Tab", "Return"});
  EXPECT_EQ(dir.read("ROUNDS.DA2"), r1 + r2 + r3 + r5);
  EXPECT_EQ(dir.read("ROUNDS.BAK"), rounds);

  // Only the course, then nothing chosen.
  keys(x, {"alt+g", "l"});
  expect_round_list(x, bus, {l5, l2, l1});
  EXPECT_EQ(print_job(x, dir, {"alt+p", "c"}), without_nuls(c1 + c2 + c5));
  keys(x, {"alt+l"});
  expect_round_list(x, bus, {l5, l3, l2, l1});

  keys(x, {"alt+q"});
  EXPECT_EQ(golf.wait_exit(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/PRINT.DAT"));
}

}  // namespace

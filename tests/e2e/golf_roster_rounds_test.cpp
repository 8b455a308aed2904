// The score keeper driven by key presses in a real X server: golfers and a course added, a golfer
// chosen, rounds recorded as 36 keystrokes and Enter, a golfer deleted with his rounds. The data
// files it leaves are compared byte for byte with their record layouts.
#include "e2e_support.h"
#include "support/records.h"

#include <ctime>

namespace {

class GolfRosterRounds : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  }
};

// Key names for xdotool that type `text`.
std::vector<std::string> typed(const std::string& text) {
  std::vector<std::string> names;
  for (char c : text) names.push_back(c == ' ' ? "space" : c == '/' ? "slash" : std::string(1, c));
  return names;
}

// Today as the score keeper writes it: YY/MM/DD.
std::string today() {
  time_t now = time(nullptr);
  struct tm tm;
  localtime_r(&now, &tm);
  char date[16];
  strftime(date, sizeof date, "%y/%m/%d", &tm);
  return date;
}

// The keys of a whole card: score and putts of each hole in turn.
std::vector<std::string> card(const std::string& scores, const std::string& putts) {
  std::vector<std::string> k;
  for (size_t hole = 0; hole < 18; hole++) {
    k.push_back(std::string(1, scores[hole]));
    k.push_back(std::string(1, putts[hole]));
  }
  return k;
}

// Opens a dialog from the menu, waits for it, types, and waits until it has gone.
void in_dialog(const XServer& x, const std::vector<std::string>& menu, const std::string& title,
               std::vector<std::string> typing) {
  keys(x, menu);
  ASSERT_TRUE(wait_until([&] { return find_window(x, title, nullptr); })) << title << " did not open";
  keys(x, typing);
  ASSERT_TRUE(wait_until([&] { return !find_window(x, title, nullptr); })) << title << " did not close";
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(GolfRosterRounds, AddChooseRecordAndDelete) {
  XServer x(1024, 768);
  ASSERT_TRUE(x.ok()) << "Xvfb did not start";
  RunDir dir;
  Golf golf(x.display(), dir);
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); })) << dir.read("stderr.txt");

  in_dialog(x, {"alt+g", "a"}, "Golfer Addition",
            typed("Jack") + std::vector<std::string>{"Tab"} + typed("Nick laus") +
                std::vector<std::string>{"Return"});
  in_dialog(
      x, {"alt+g", "a"}, "Golfer Addition",
      typed("Tom") + std::vector<std::string>{"Tab"} + typed("Watson") + std::vector<std::string>{"Return"});
  EXPECT_EQ(dir.read("GOLFER.DAT"), golfer_record("Jack Nicklaus") + golfer_record("Tom Watson"));

  const std::string pars = "443545344453445434";
  in_dialog(x, {"alt+c", "a"}, "Course Addition",
            typed("Pebble Beach") + std::vector<std::string>{"Tab"} + typed("721136500" + pars) +
                std::vector<std::string>{"Return"});
  EXPECT_EQ(dir.read("COURSE.DAT"), course_record("Pebble Beach", "72", "113", "6500", pars.c_str()));

  // Tom Watson was added last, so he is chosen: his round first.
  const std::string tomScores = "545344535443545344", tomPutts = "212122121221212122";
  in_dialog(x, {"alt+r", "a"}, "Round Addition",
            card(tomScores, tomPutts) + std::vector<std::string>{"Return"});
  // Then Jack Nicklaus, the first line of the sorted list, chosen by the keyboard (Down and Up
  // select the first line wherever the cursor stood).
  in_dialog(x, {"alt+g", "c"}, "Golfer Choose", {"Down", "Up", "Return"});
  const std::string jackScores = "434343434343434343", jackPutts = "222222222222222222";
  in_dialog(x, {"alt+r", "a"}, "Round Addition",
            card(jackScores, jackPutts) + std::vector<std::string>{"Return"});
  const std::string tomRound =
      round_record("Tom Watson", "Pebble Beach", today().c_str(), tomScores.c_str(), tomPutts.c_str());
  const std::string jackRound =
      round_record("Jack Nicklaus", "Pebble Beach", today().c_str(), jackScores.c_str(), jackPutts.c_str());
  EXPECT_EQ(dir.read("ROUNDS.DA2"), tomRound + jackRound);

  // Jack Nicklaus goes, with his round.
  in_dialog(x, {"alt+g", "d"}, "Golfer Delete", {"Down", "Up", "Tab", "Return"});
  EXPECT_EQ(dir.read("GOLFER.DAT"), golfer_record("Tom Watson"));
  EXPECT_EQ(dir.read("ROUNDS.DA2"), tomRound);
  EXPECT_EQ(dir.read("GOLFER.BAK"), golfer_record("Jack Nicklaus") + golfer_record("Tom Watson"));
  EXPECT_EQ(dir.read("ROUNDS.BAK"), tomRound + jackRound);

  keys(x, {"alt+q"});
  EXPECT_EQ(golf.wait_exit(), 1);
}

}  // namespace

// The computation against the model of statistics_model.h, figure by figure and text by text, on
// many generated data sets: courses that share a name, rounds on deleted courses, other golfers,
// scores, putts, pars and ratings of every odd form the files may hold, records cut short; then a
// course file of thousands of names, and 100,000 rounds of one golfer. Each runs with the speed
// tricks (the vector paths, fast_paths.h, and the reading thread, record_files.h) and on their
// portable paths (one thread, no vector unit).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "golf/data/record_files.h"
#include "golf/data/fast_paths.h"
#include "golf/state/state.h"
#include "golf/resources/shell_ids.h"
#include "golf/resources/stats_resources.h"
#include "golf/stats/dialogs/handicap_dialogs.h"
#include "golf/stats/figure_rows.h"
#include "golf/stats/statistics.h"
#include "statistics_model.h"
#include "support/host_text.h"
#include "stats_fixture.h"

namespace {

// The parameter: whether the speed tricks run (else the portable paths).
class ModelCompareTest : public StatsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    use_fast_paths = GetParam();
    use_read_ahead = GetParam();
  }
  void TearDown() override {
    use_fast_paths = TRUE;
    use_read_ahead = TRUE;
    StatsTest::TearDown();
  }

  // Writes the files, runs the statistics and compares every figure with the model's.
  void expect_model(const std::string& rounds, const std::string& courses, const char* golfer,
                    const char* course) {
    put_file("ROUNDS.DA2", rounds);
    put_file("COURSE.DAT", courses);
    run_statistics_for(golfer, course);
    Figures got = block_figures(), want = model_figures(rounds, courses, golfer, course);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); i++) EXPECT_EQ(got[i], want[i]);
  }
};

// Picks one of a list.
template <typename T>
const T& pick(std::mt19937& rng, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

bool one_in(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(1, n)(rng) == 1; }

// Names of every length a field may hold: one that fills a round's 30-byte course field, names
// that differ only in their last byte, and one too long for a round to name.
const std::vector<const char*> kCourseNames = {"Lakeside",
                                               "Heron Lake",
                                               "Pine Hill",
                                               "Old Mill",
                                               NO_COURSE_TEXT,
                                               "Course 12",
                                               "Course 13",
                                               "The Thirty Character Long Club",
                                               "The Thirty Character Long Clu",
                                               "The Thirty Character Long Club Links"};
const std::vector<const char*> kGolfers = {"Ann Lee", "Bo Park", "Ann Leex", "Bartholomew Featherstonehaugh"};

// Fills the bytes of a name field after its text's terminator with other bytes now and then, as
// files written by other programs have them: they are no part of the name.
void dirty_after_text(std::mt19937& rng, std::string& record, size_t offset, size_t size) {
  size_t end = record.find('\0', offset);
  if (!one_in(rng, 4) || end == std::string::npos || end + 1 >= offset + size) return;
  for (size_t i = end + 1; i < offset + size; i++) record[i] = "Zz9 "[i % 4];
}

// A field's text: mostly a usual value, sometimes an odd one.
const char* field_text(std::mt19937& rng, const std::vector<const char*>& usual,
                       const std::vector<const char*>& odd) {
  return one_in(rng, 6) ? pick(rng, odd) : pick(rng, usual);
}

std::string random_course(std::mt19937& rng) {
  std::string c = course_record(pick(rng, kCourseNames), "", "113", "6500", "");
  if (!one_in(rng, 10))
    c.replace(40, 3,
              std::string(field_text(rng, {"70", "72", "68", "67", "71"}, {"0", "999", " 69", "-5", "x"})) +
                  std::string(3, '\0'),
              0, 3);
  for (int h = 0; h < HOLE_COUNT; h++)
    set_course_par(c, h, field_text(rng, {"3", "4", "4", "5"}, {"", "6", "0", "10", "-1", " 4", "x", "+5"}));
  dirty_after_text(rng, c, 0, 40);
  return c;
}

std::string random_round(std::mt19937& rng) {
  std::vector<const char*> courses = {"Gone Links"};  // a deleted course
  for (const char* name : kCourseNames)
    if (std::strlen(name) <= 30) courses.push_back(name);  // what a round's field holds
  std::string r = round_record(pick(rng, kGolfers), pick(rng, courses), "04/03/05", "", "");
  bool nine = one_in(rng, 5);
  for (int h = 0; h < HOLE_COUNT; h++) {
    bool blank = (nine && h >= 9) || one_in(rng, 25);
    set_round_score(r, h,
                    blank ? ""
                          : field_text(rng, {"3", "4", "4", "5", "5", "6", "7"},
                                       {"0", "x", "-3", "12", " 5", "+4", "9", "999", "-99"}));
    set_round_putts(r, h, field_text(rng, {"1", "2", "2", "3", ""}, {"0", "x", "-1", "10", " 2"}));
  }
  dirty_after_text(rng, r, 0, 35);
  dirty_after_text(rng, r, 35, 30);
  return r;
}

TEST_P(ModelCompareTest, AgreesOnGeneratedDataSets) {
  std::mt19937 rng(20261215);
  for (int set = 0; set < 300; set++) {
    SCOPED_TRACE("data set " + std::to_string(set));
    std::string courses, rounds;
    int courseCount = std::uniform_int_distribution<int>(0, 8)(rng);
    for (int i = 0; i < courseCount; i++) courses += random_course(rng);
    int roundCount = std::uniform_int_distribution<int>(0, one_in(rng, 4) ? 240 : 40)(rng);
    for (int i = 0; i < roundCount; i++) rounds += random_round(rng);
    // A record cut short: its missing bytes read as zeros.
    if (one_in(rng, 8) && !rounds.empty()) rounds.resize(rounds.size() - 100);
    if (one_in(rng, 8) && !courses.empty()) courses.resize(courses.size() - 20);
    const char* course = one_in(rng, 2) ? NO_COURSE_TEXT : pick(rng, kCourseNames);
    expect_model(rounds, courses, pick(rng, kGolfers), course);
    if (HasFailure()) break;
  }
}

TEST_P(ModelCompareTest, AgreesOnThousandsOfCourses) {
  // More names than the course index's first allocation holds: the first record of a name still
  // wins.
  std::string courses, rounds;
  const int kCourses = 4200;
  for (int i = 0; i < kCourses; i++) {
    std::string name = "Course " + std::to_string(i);
    courses += course_record(name.c_str(), i % 2 ? "70" : "68", "113", "6500", "443544354445344453");
  }
  courses += course_record("Course 4150", "72", "113", "6500", "555555555555555555");  // a later duplicate
  for (int i : {7, 4095, 4096, 4150, 4199, 5000, 12})
    rounds += round_record("Ann Lee", ("Course " + std::to_string(i)).c_str(), "04/03/05",
                           "445645355456345554", "222122212221222122");
  expect_model(rounds, courses, "Ann Lee", "Course 4150");
}

TEST_P(ModelCompareTest, AgreesOnOneHundredThousandRounds) {
  // Counts far past 16 bits stay whole; nothing overruns, hangs or divides by zero.
  std::mt19937 rng(7);
  std::string courses, rounds;
  for (int i = 0; i < 20; i++) courses += random_course(rng);
  std::vector<std::string> cards;  // rounds of one golfer, played over and over
  for (int i = 0; i < 500; i++) cards.push_back(golfer_record("Ann Lee") + random_round(rng).substr(35));
  for (int i = 0; i < 100000; i++) rounds += cards[i % cards.size()];
  expect_model(rounds, courses, "Ann Lee", "Lakeside");
}

INSTANTIATE_TEST_SUITE_P(Paths, ModelCompareTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Vector" : "Portable");
                         });

}  // namespace

namespace {

// The dialog's label and value field of each row of figure_rows, in its order.
const ULONG kRowIds[FIGURE_ROW_COUNT][2] = {
    {611, IDE_STATS_AVERAGE},          {616, IDE_STATS_AVERAGE_LAST5},  {608, IDE_STATS_COURSE_HANDICAP},
    {618, IDE_STATS_COURSE_HCP_LAST5}, {612, IDE_STATS_COURSE_AVERAGE}, {617, IDE_STATS_COURSE_AVG_LAST5},
    {607, IDE_STATS_HANDICAP_ALL},     {606, IDE_STATS_HANDICAP_LAST5}, {623, IDE_STATS_USGA_QRA},
    {610, IDE_STATS_EIGHTEEN},         {615, IDE_STATS_BIRDIE_PERCENT}, {614, IDE_STATS_PAR_PERCENT},
    {613, IDE_STATS_BOGEY_PERCENT},    {624, IDE_STATS_DOUBLE_PERCENT}, {619, IDE_STATS_STROKES_HOLE},
    {620, IDE_STATS_STROKES_PAR3},     {621, IDE_STATS_STROKES_PAR4},   {622, IDE_STATS_STROKES_PAR5},
    {626, IDE_STATS_PUTTS_HOLE},       {609, IDE_STATS_ROUNDS},
};

std::string item_text(HWND dlg, ULONG id) {
  char text[64] = "";
  WinQueryDlgItemText(dlg, id, sizeof text, text);
  return text;
}

// What the figures dialog shows after a run of the statistics, one "label value" line per row,
// read back from the real dialog; each row's label is that of figure_rows.
std::string dialog_lines() {
  std::string lines;
  Script s;
  s.then([&](HWND dlg) {
     for (int i = 0; i < FIGURE_ROW_COUNT; i++) {
       std::string label = item_text(dlg, kRowIds[i][0]);
       EXPECT_EQ(label, figure_rows[i].label);
       lines += label + (label.back() == ' ' ? "" : " ") + item_text(dlg, kRowIds[i][1]) + "\n";
     }
   }).key(Qt::Key_Return);
  run_dialog(DLG_HANDICAP, ShowHandicapDlgProc, s);
  return lines;
}

// The output of the built tevora stats in the current folder.
std::string tevora_stats(const char* golfer, const char* course) {
  std::string command = TEVORA_BINARY_DIR "/bin/tevora stats '" + std::string(golfer) + "'";
  if (std::strcmp(course, NO_COURSE_TEXT) != 0) command += " '" + std::string(course) + "'";
  return command_output(command);
}

// The data command runs its own statistics on the default paths: no parameter.
class TevoraStatsTest : public StatsTest {};

TEST_F(TevoraStatsTest, ShowsWhatTheDialogShows) {
  // The data sets of AgreesOnGeneratedDataSets, fewer of them: the command runs as a process.
  std::mt19937 rng(20261216);
  for (int set = 0; set < 40; set++) {
    SCOPED_TRACE("data set " + std::to_string(set));
    std::string courses, rounds;
    int courseCount = std::uniform_int_distribution<int>(1, 8)(rng);
    for (int i = 0; i < courseCount; i++) courses += random_course(rng);
    int roundCount = std::uniform_int_distribution<int>(1, 60)(rng);
    for (int i = 0; i < roundCount; i++) rounds += random_round(rng);
    const char* golfer = pick(rng, kGolfers);
    const char* course = one_in(rng, 2) ? NO_COURSE_TEXT : pick(rng, kCourseNames);
    // tevora stats takes only a golfer and a course of the folder, as the dialog offers them: a
    // record of the course's name after the others (the first of a name counts) makes it one.
    if (std::strcmp(course, NO_COURSE_TEXT) != 0) courses += course_record(course, "", "113", "6500", "");
    std::string golfers;
    for (const char* name : kGolfers) golfers += golfer_record(name);
    put_file("GOLFER.DAT", golfers);
    put_file("ROUNDS.DA2", rounds);
    put_file("COURSE.DAT", courses);
    run_statistics_for(golfer, course);
    std::string shown =
        handicap_statistics.not_enough_rounds ? "Not enough rounds to compute\n" : dialog_lines();
    EXPECT_EQ(tevora_stats(golfer, course), shown);
    if (HasFailure()) break;
  }
}

}  // namespace

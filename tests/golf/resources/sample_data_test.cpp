// The sample-data generator (scripts/make-sample-data.py): its files hold whole records in the
// score keeper's layouts, every text fits its field and is followed by zero bytes, the values are
// ones the program accepts, the output is the same byte for byte on every run, and existing data
// is never overwritten unless asked.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

using assets::ScratchDir;
using Bytes = std::vector<std::uint8_t>;

// Each SampleData test starts with a generator run into a fresh scratch folder and then reads the
// files left there. records cuts a file into records of fixed size, field_text takes one text out
// of a record, and read_round decodes a whole round with it. These helpers report failures
// themselves, so a test that only reads the data checks the layout too. Tests that compare runs or
// options make further folders of their own.
constexpr const char* kScript = "scripts/make-sample-data.py";

// A byte range within a record. The size includes the zero byte, so a field of 35 holds at most 34
// characters.
struct Field {
  std::size_t offset, size;
};

// The text of a field up to its zero byte; fails the test when the field has no zero byte or
// holds anything but zero bytes after it.
std::string field_text(const Bytes& rec, Field fd) {
  std::string text;
  std::size_t i = fd.offset;
  // Stops at the zero byte or at the field's end, and i carries on from there in the second loop.
  // The indexing is unchecked, so the field must lie inside the record.
  for (; i < fd.offset + fd.size && rec[i] != 0; ++i) text += static_cast<char>(rec[i]);
  EXPECT_LT(i, fd.offset + fd.size) << "field at " << fd.offset << " has no terminating zero byte";
  for (; i < fd.offset + fd.size; ++i) EXPECT_EQ(rec[i], 0) << "byte " << i << " after the text is not zero";
  return text;
}

// A remainder shorter than a record fails the check and is left out of the result. An empty file
// passes and yields no records, so callers need their own check of the count.
std::vector<Bytes> records(const Bytes& file, std::size_t size) {
  EXPECT_EQ(file.size() % size, 0u) << "file is not made of whole " << size << "-byte records";
  std::vector<Bytes> out;
  for (std::size_t at = 0; at + size <= file.size(); at += size)
    out.emplace_back(file.begin() + at, file.begin() + at + size);
  return out;
}

// An empty string gives false, which keeps std::stoi from being called on an empty slope below.
bool all_digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// GoogleTest builds a new fixture, and so a new folder, for each test. A fatal failure in SetUp
// skips the test body, so the tests can count on a run that returned 0.
class SampleData : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    ASSERT_EQ(assets::run_python(kScript, assets::quoted(dir.path())), 0) << "python3 must be installed";
  }
  Bytes file(const char* name) { return assets::read_bytes(dir.path() / name); }
  ScratchDir dir;
};

TEST_F(SampleData, GolfersAreFirstNameBlankLastName) {
  auto golfers = records(file("GOLFER.DAT"), 35);
  EXPECT_GE(golfers.size(), 3u);
  EXPECT_LE(golfers.size(), 8u);
  for (const auto& g : golfers) {
    std::string name = field_text(g, {0, 35});
    // The index of the first blank is also the length of the first name: "Ann Lee" gives 3, and 7
    // - 3 - 1 = 3 for the last name.
    auto blank = name.find(' ');
    ASSERT_NE(blank, std::string::npos) << name;
    EXPECT_EQ(name.find(' ', blank + 1), std::string::npos) << name;
    EXPECT_GE(blank, 1u) << name;
    EXPECT_LE(blank, 10u) << "first name longer than 10: " << name;
    EXPECT_GE(name.size() - blank - 1, 1u) << name;
    EXPECT_LE(name.size() - blank - 1, 15u) << "last name longer than 15: " << name;
    EXPECT_LE(name.size(), 20u) << "keeps the round list columns aligned: " << name;
  }
}

TEST_F(SampleData, CoursesHoldRatingSlopeLengthAndEighteenPars) {
  // The 88 bytes are name 40, rating 3, slope 4, length 5 and 18 pars of 2 each.
  auto courses = records(file("COURSE.DAT"), 88);
  EXPECT_GE(courses.size(), 3u);
  for (const auto& c : courses) {
    std::string name = field_text(c, {0, 40});
    EXPECT_GE(name.size(), 2u);
    EXPECT_LE(name.size(), 20u) << name;
    std::string rating = field_text(c, {40, 3}), slope = field_text(c, {43, 4}),
                length = field_text(c, {47, 5});
    EXPECT_TRUE(all_digits(rating) && rating.size() == 2) << name << " rating " << rating;
    EXPECT_TRUE(all_digits(slope) && std::stoi(slope) >= 55 && std::stoi(slope) <= 155) << name;
    EXPECT_TRUE(all_digits(length) && length.size() == 4) << name;
    int par = 0;
    for (int hole = 0; hole < 18; ++hole) {
      // Holes count from 0, so the pars start at 52, 54 and so on up to 86, and the last one ends
      // with the record.
      std::string p = field_text(c, {52 + 2u * hole, 2});
      ASSERT_EQ(p.size(), 1u) << name << " hole " << hole + 1;
      EXPECT_TRUE(p[0] >= '3' && p[0] <= '5') << name << " hole " << hole + 1;
      par += p[0] - '0';
    }
    EXPECT_GE(par, 70) << name;
    EXPECT_LE(par, 72) << name;
  }
}

// One round's values, read and checked field by field.
struct Round {
  std::string golfer, course, date;
  int total = 0;
  bool nine = false;
};

// The 191 bytes are golfer 35, course 30, date 10, 18 scores of 3, a total of 4, 18 putts of 3 and
// another total of 4. The course field is shorter here than the 40 bytes in COURSE.DAT.
Round read_round(const Bytes& r) {
  Round out{field_text(r, {0, 35}), field_text(r, {35, 30}), field_text(r, {65, 10})};
  for (int hole = 0; hole < 18; ++hole) {
    std::string s = field_text(r, {75 + 3u * hole, 3}), p = field_text(r, {133 + 3u * hole, 3});
    // An empty score on the front nine is not let through here; it fails the length check below.
    bool back_empty = hole >= 9 && s.empty();
    if (back_empty) {
      EXPECT_TRUE(p.empty()) << "putts without a score, hole " << hole + 1;
      // Index 9 is the tenth hole. The empty run must begin there, so a round with holes 10 to 12
      // scored and 13 empty fails.
      EXPECT_TRUE(hole == 9 || out.nine) << "only the whole back nine may be left empty";
      out.nine = true;
      continue;
    }
    EXPECT_FALSE(out.nine) << "a hole scored after an empty back-nine hole";
    EXPECT_EQ(s.size(), 1u) << "hole " << hole + 1;
    EXPECT_EQ(p.size(), 1u) << "hole " << hole + 1;
    // EXPECT does not end the function, so this keeps a field of the wrong length out of the digit
    // checks and the sum.
    if (s.size() != 1 || p.size() != 1) continue;
    EXPECT_TRUE(s[0] >= '2' && s[0] <= '9') << s;
    EXPECT_TRUE(p[0] >= '0' && p[0] <= '4') << p;
    EXPECT_LT(p[0], s[0]) << "at least one stroke before the putts";
    out.total += s[0] - '0';
  }
  for (std::size_t i : {129u, 130u, 131u, 132u, 187u, 188u, 189u, 190u})
    EXPECT_EQ(r[i], 0) << "total byte " << i;
  // A nine-hole round of 45 counts as 90, so callers can hold both kinds of round to the same
  // range.
  if (out.nine) out.total *= 2;
  return out;
}

TEST_F(SampleData, RoundsAreWholeRecordsOfKnownGolfersAndCourses) {
  std::set<std::string> golfers, courses;
  for (const auto& g : records(file("GOLFER.DAT"), 35)) golfers.insert(field_text(g, {0, 35}));
  for (const auto& c : records(file("COURSE.DAT"), 88)) courses.insert(field_text(c, {0, 40}));
  auto rounds = records(file("ROUNDS.DA2"), 191);
  EXPECT_GE(rounds.size(), 60u);
  EXPECT_LE(rounds.size(), 120u);
  std::map<std::string, int> per_golfer;
  std::set<std::string> seasons;
  std::string last_date;
  for (const auto& r : rounds) {
    Round round = read_round(r);
    EXPECT_TRUE(golfers.count(round.golfer)) << round.golfer;
    EXPECT_TRUE(courses.count(round.course)) << round.course;
    ASSERT_EQ(round.date.size(), 8u) << round.date;
    EXPECT_TRUE(all_digits(round.date.substr(0, 2)) && round.date[2] == '/' && round.date[5] == '/')
        << round.date;
    int month = std::stoi(round.date.substr(3, 2)), day = std::stoi(round.date.substr(6, 2));
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << round.date;
    // With the year first and two digits for each part, comparing strings compares dates within a
    // century. Equal dates pass, and so does the first round, as last_date starts empty.
    EXPECT_GE(round.date, last_date) << "rounds are stored in the order they were played";
    EXPECT_GE(round.total, 60) << round.date;
    EXPECT_LE(round.total, 120) << round.date;
    last_date = round.date;
    seasons.insert(round.date.substr(0, 2));
    ++per_golfer[round.golfer];
  }
  EXPECT_GE(seasons.size(), 3u) << "several seasons";
  // Each round's golfer was looked up in golfers above, so equal sizes mean that nobody is left
  // out.
  EXPECT_EQ(per_golfer.size(), golfers.size()) << "every golfer has rounds";
  for (const auto& [name, count] : per_golfer) EXPECT_GE(count, 5) << name;
}

TEST_F(SampleData, OneGolferImprovesOverTheSeasons) {
  std::map<std::string, std::vector<int>> totals;
  for (const auto& r : records(file("ROUNDS.DA2"), 191)) {
    Round round = read_round(r);
    totals[round.golfer].push_back(round.total);
  }
  double best_gain = 0;
  for (const auto& [name, t] : totals) {
    // With fewer than 20 rounds the first ten and the last ten would overlap.
    if (t.size() < 20) continue;
    double first = 0, last = 0;
    for (int i = 0; i < 10; ++i) first += t[i], last += t[t.size() - 1 - i];
    // Lower totals are better: first rounds adding up to 950 and last ones to 890 give a gain of 6
    // strokes a round.
    best_gain = std::max(best_gain, (first - last) / 10);
  }
  EXPECT_GE(best_gain, 5.0) << "the progress graph shows a falling line for someone";
}

TEST_F(SampleData, SameBytesOnEveryRun) {
  ScratchDir again;
  ASSERT_EQ(assets::run_python(kScript, assets::quoted(again.path())), 0);
  for (const char* name : {"GOLFER.DAT", "COURSE.DAT", "ROUNDS.DA2"})
    EXPECT_EQ(file(name), assets::read_bytes(again.path() / name)) << name;
}

TEST_F(SampleData, ExistingDataIsLeftAloneUnlessForced) {
  Bytes mine = {'A', 'd', 'a', 0};
  // Clears away what SetUp generated, so the lower-case file is the only golfer data the next run
  // meets.
  for (const char* name : {"GOLFER.DAT", "COURSE.DAT", "ROUNDS.DA2"})
    std::filesystem::remove(dir.path() / name);
  // The length 4 takes in the literal's terminating zero, to match the four bytes of mine.
  put_file(dir.path() / "golfer.dat", std::string("Ada", 4));
  EXPECT_NE(assets::run_python(kScript, assets::quoted(dir.path())), 0);
  EXPECT_EQ(assets::read_bytes(dir.path() / "golfer.dat"), mine) << "an old file in any letter case is kept";
  // This tells the two names apart only on a file system that distinguishes letter case.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "GOLFER.DAT"));

  ASSERT_EQ(assets::run_python(kScript, assets::quoted(dir.path()) + " --force"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "golfer.dat"))
      << "--force replaces it, leaving one golfer file";
  EXPECT_EQ(file("GOLFER.DAT").size() % 35, 0u);
  // Zero is also a multiple of 35, so an empty file has to be ruled out separately.
  EXPECT_GT(file("GOLFER.DAT").size(), 0u);
}

TEST_F(SampleData, SoundsAreCopiedWhenAsked) {
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "golf.wav"));
  ScratchDir with_sounds;
  ASSERT_EQ(assets::run_python(kScript, assets::quoted(with_sounds.path()) + " --sounds"), 0);
  for (const char* name : {"golf.wav", "golf2.wav"})
    EXPECT_EQ(assets::read_bytes(with_sounds.path() / name),
              assets::read_bytes(assets::source(std::string("golf/resources/sounds/") + name)))
        << name;
}

// A plain TEST with its own folder: the fixture's SetUp would already have filled it, and the
// check for an empty folder could not hold.
TEST(SampleDataUsage, BadArgumentsChangeNothing) {
  ScratchDir dir;
  EXPECT_EQ(assets::run_python(kScript, ""), 2);
  EXPECT_EQ(assets::run_python(kScript, assets::quoted(dir.path()) + " --bogus"), 2);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace

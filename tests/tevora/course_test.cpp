// tevora course show and set, run as a user runs them, and the side file of course details: the
// values set and shown, bad values refused with nothing written, keys of others kept, a side file
// that cannot be read left as it is (a kill during a set: course_kill_test.cpp).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tevora_fixture.h"

namespace {

const char* const kSi = "7,15,3,11,1,17,5,13,9,8,16,4,12,2,18,6,14,10";

class CourseTest : public TevoraTest {
 protected:
  void SetUp() override {
    TevoraTest::SetUp();
    put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", "444444444444444444") +
                               course_record("Pine", "68", "120", "5900", "343434343434343434"));
  }
};

TEST_F(CourseTest, SetDetailsAreShownBesideTheStoredFields) {
  Outcome set = tevora({"course", "set", "Lakeside", "--rating", "72.3", "--slope", "131", "--stroke-index",
                        kSi, "--front-rating", "36.1", "--front-slope", "128", "--back-rating", "36.2",
                        "--back-slope", "134"});
  ASSERT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(set.out, "");
  Outcome show = tevora({"course", "show", "Lakeside"});
  EXPECT_EQ(show.code, 0);
  EXPECT_EQ(show.out,
            "course: Lakeside\n"
            "COURSE.DAT:\n"
            "  rating: 70\n  slope: 113\n  length: 6500\n"
            "  pars: 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4\n"
            "details (course-details.json):\n"
            "  rating: 72.3\n  slope: 131\n"
            "  stroke index: 7 15 3 11 1 17 5 13 9 8 16 4 12 2 18 6 14 10\n"
            "  front nine: rating 36.1, slope 128\n"
            "  back nine: rating 36.2, slope 134\n");
  nlohmann::json json = nlohmann::json::parse(tevora({"course", "show", "Lakeside", "--json"}).out);
  EXPECT_EQ(json["details"]["rating"], 72.3);
  EXPECT_EQ(json["details"]["stroke_index"][4], 1);
  EXPECT_EQ(json["stored"]["rating"], "70");
  // The other course has none; COURSE.DAT is as it was.
  nlohmann::json pine = nlohmann::json::parse(tevora({"course", "show", "Pine", "--json"}).out);
  EXPECT_TRUE(pine["details"]["rating"].is_null());
  EXPECT_EQ(file_bytes("COURSE.DAT"), course_record("Lakeside", "70", "113", "6500", "444444444444444444") +
                                          course_record("Pine", "68", "120", "5900", "343434343434343434"));
}

// Every value is checked before anything is read or written: a bad one is named with its reason.
TEST_F(CourseTest, BadValuesAndUnknownCoursesWriteNothing) {
  const std::string side = "{\"format\": \"tevora course details\", \"version\": 1, \"courses\": {}}\n";
  put_file("course-details.json", side);
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
  } cases[] = {
      {{"Lakeside", "--rating", "95.0"},
       2,
       "--rating 95.0: a rating is a number from 40.0 to 90.0, to a tenth at most"},
      {{"Lakeside", "--rating", "72.35"},
       2,
       "--rating 72.35: a rating is a number from 40.0 to 90.0, to a tenth at most"},
      {{"Lakeside", "--slope", "156"}, 2, "--slope 156: a slope rating is a whole number from 55 to 155"},
      {{"Lakeside", "--stroke-index", "1,2,3"},
       2,
       "--stroke-index 1,2,3: 3 numbers, not 18 (the stroke index gives each of the 18 holes one of 1 to 18, "
       "each "
       "once)"},
      {{"Lakeside", "--stroke-index", "1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"},
       2,
       "--stroke-index 1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17: 1 is given twice (the stroke index gives "
       "each of "
       "the 18 holes one of 1 to 18, each once)"},
      {{"Lakeside", "--stroke-index", "0,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"},
       2,
       "--stroke-index 0,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18: \"0\" is not a number from 1 to 18 (the "
       "stroke "
       "index gives each of the 18 holes one of 1 to 18, each once)"},
      {{"Lakeside", "--front-rating", "36.0"},
       2,
       "--front-rating needs --front-slope: a nine is rated by both"},
      {{"Lakeside"},
       2,
       "course set: nothing to set (--stroke-index, --rating, --slope, --front-rating and --front-slope, "
       "--back-rating and --back-slope)"},
      {{"Heron Lake", "--slope", "120"}, 1, "course \"Heron Lake\": not in COURSE.DAT"},
      {{"Lakeside", "--slope", "120", "--rating", "30"},
       2,
       "--rating 30: a rating is a number from 40.0 to 90.0, to a tenth at most"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> args = {"course", "set"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome run = tevora(args);
    EXPECT_EQ(run.code, c.code);
    // A value of the command line is told with the usage hint; a course not stored is no fault of it.
    std::string hint = c.code == 2 ? "Try 'tevora course set --help' for more information.\n" : "";
    EXPECT_EQ(run.err, "tevora: " + c.says + "\n" + hint);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(file_bytes("course-details.json"), side);
    EXPECT_FALSE(file_there("course-details.bak"));
  }
}

// Keys this program does not know are kept, and the previous file is the backup.
TEST_F(CourseTest, KeysOfOthersAreKeptAndThePreviousFileIsTheBackup) {
  const std::string side =
      "{\"format\": \"tevora course details\", \"version\": 1, \"made_by\": \"a club's app\", "
      "\"courses\": {\"Lakeside\": {\"slope\": 120, \"tees\": \"white\"}, \"Gone Course\": {\"slope\": "
      "99}}}\n";
  put_file("course-details.json", side);
  ASSERT_EQ(tevora({"course", "set", "Lakeside", "--rating", "71.9"}).code, 0);
  nlohmann::json doc = nlohmann::json::parse(file_bytes("course-details.json"));
  EXPECT_EQ(doc["made_by"], "a club's app");
  EXPECT_EQ(doc["courses"]["Lakeside"]["tees"], "white");
  EXPECT_EQ(doc["courses"]["Lakeside"]["slope"], 120);
  EXPECT_EQ(doc["courses"]["Lakeside"]["rating"], 71.9);
  EXPECT_EQ(doc["courses"]["Gone Course"]["slope"], 99);
  EXPECT_EQ(file_bytes("course-details.bak"), side);
}

// A side file that cannot be read is said so, and never overwritten by a guess.
TEST_F(CourseTest, ASideFileThatCannotBeReadIsLeftAsItIs) {
  struct Case {
    std::string bytes, why;
  } cases[] = {
      {"{\"format\": \"tevora course details\", \"version\": 1, \"courses\": {", "not JSON"},
      {"{\"courses\": {}}", "not a file of course details"},
      {"{\"format\": \"tevora course details\", \"version\": 2, \"courses\": {}}",
       "a version of the file this tevora does not know"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    put_file("course-details.json", c.bytes);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"course", "set", "Lakeside", "--slope", "120"},
          std::vector<std::string>{"course", "show", "Lakeside"}}) {
      Outcome run = tevora(args);
      EXPECT_EQ(run.code, 2);
      EXPECT_EQ(run.err, "tevora: course-details.json: cannot be read: " + c.why + "; it is left as it is\n");
      EXPECT_EQ(file_bytes("course-details.json"), c.bytes);
      EXPECT_FALSE(file_there("course-details.bak"));
      EXPECT_FALSE(file_there("NEW.DAT"));
    }
  }
}

}  // namespace

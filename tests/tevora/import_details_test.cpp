// The kind course-details of tevora export and import, run as a user runs them: the side file's
// details as a table and back byte for byte, keys of others kept, and bad rows refused by line
// with nothing written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "tevora_fixture.h"

namespace {

// The name, six ratings and slopes and eighteen stroke index columns make the 25 that the message
// for a short row counts. The text ends in CR LF, as it is compared with what export writes.
const std::string kHeader =
    "name,rating,slope,front_rating,front_slope,back_rating,back_slope,si_1,si_2,si_3,si_4,si_5,si_6,si_7,"
    "si_8,si_9,si_10,si_11,si_12,si_13,si_14,si_15,si_16,si_17,si_18\r\n";
// Each of 1 to 18 stands here once, as import asks; a number given twice would turn the good rows
// below into refused ones.
const std::string kSi = "7,15,3,11,1,17,5,13,9,8,16,4,12,2,18,6,14,10";
// Seventeen commas part eighteen empty cells. The text put before it ends with the comma that
// opens si_1: in "70.0,,,,,," the first comma opens slope and the sixth si_1.
const std::string kNoSi = ",,,,,,,,,,,,,,,,,";

class DetailsTest : public TevoraTest {
 protected:
  void SetUp() override {
    TevoraTest::SetUp();
    // One name has a comma in it, so its CSV row is right only when the name is quoted. The bytes
    // are kept in a member to seed a second folder and to show that COURSE.DAT stays as it was.
    courses = course_record("Lakeside", "70", "113", "6500", "444444444444444444") +
              course_record("Pine, North", "68", "120", "5900", "343434343434343434") +
              course_record("Heron Lake", "71", "128", "6540", "453445354435344354");
    put_file("COURSE.DAT", courses);
  }
  std::string courses;
};

TEST_F(DetailsTest, ExportedDetailsComeBackByteForByte) {
  // Set in an order other than COURSE.DAT's: the rows follow the side file.
  ASSERT_EQ(tevora({"course", "set", "Pine, North", "--rating", "70.0"}).code, 0);
  ASSERT_EQ(tevora({"course", "set", "Lakeside", "--rating", "72.3", "--slope", "131", "--stroke-index", kSi,
                    "--back-rating", "36.2", "--back-slope", "134"})
                .code,
            0);
  Outcome out = tevora({"export", "course-details", "-o", "details.csv"});
  ASSERT_EQ(out.code, 0) << out.err;
  // Heron Lake is in COURSE.DAT but has no details set, so it gets no row.
  const std::string csv = kHeader + "\"Pine, North\",70.0,,,,,," + kNoSi + "\r\n" +
                          "Lakeside,72.3,131,,,36.2,134," + kSi + "\r\n";
  EXPECT_EQ(file_bytes("details.csv"), csv);
  Outcome json = tevora({"export", "course-details", "--format", "json"});
  EXPECT_EQ(json.code, 0);
  // The expected text is exactly 165 characters long, so the count must change with it. A value
  // not set is null here where the CSV has an empty cell.
  EXPECT_EQ(
      json.out.substr(0, 165),
      "[\n  {\"name\":\"Pine, North\",\"rating\":70.0,\"slope\":null,\"front_rating\":null,\"front_slope\":"
      "null,\"back_rating\":null,\"back_slope\":null,\"si_1\":null,\"si_2\":null,\"si_3\":null,");
  EXPECT_NE(json.out.find("{\"name\":\"Lakeside\",\"rating\":72.3,\"slope\":131,"), std::string::npos);

  mkdir("copy", 0755);
  put_file("copy/COURSE.DAT", courses);
  Outcome in = tevora({"-C", "copy", "import", "../details.csv"});
  ASSERT_EQ(in.code, 0) << in.err;
  const std::string said = "/details.csv: details of 2 courses set in course-details.json\n";
  // Only the end of the output is compared, as the path before the slash depends on where the test
  // runs. With output shorter than the text, std::min makes the start 0 and the comparison fails;
  // without it the unsigned start would wrap and substr would throw.
  EXPECT_EQ(in.out.substr(in.out.size() - std::min(in.out.size(), said.size())), said);
  ASSERT_EQ(tevora({"-C", "copy", "export", "course-details", "-o", "again.csv"}).code, 0);
  EXPECT_EQ(file_bytes("copy/again.csv"), csv);
  EXPECT_EQ(file_bytes("copy/COURSE.DAT"), courses);
}

TEST_F(DetailsTest, ImportKeepsWhatItDoesNotSet) {
  // Keys tevora does not know, values the file leaves empty and courses it does not name stay.
  const std::string side =
      "{\"format\": \"tevora course details\", \"version\": 1, \"note\": \"mine\", \"courses\": {"
      "\"Lakeside\": {\"slope\": 120, \"greens\": \"bent\"}, \"Heron Lake\": {\"rating\": 71.5}}}\n";
  put_file("course-details.json", side);
  put_text("d.csv", kHeader + "Lakeside,72.3,,,,,," + kNoSi + "\r\n");
  Outcome run = tevora({"import", "d.csv"});
  ASSERT_EQ(run.code, 0) << run.err;
  // The new rating goes after the keys Lakeside had, and slope stays 120 because its cell is
  // empty. The one-line side file comes back indented: keys, values and their order are kept, not
  // the layout.
  EXPECT_EQ(file_bytes("course-details.json"),
            "{\n  \"format\": \"tevora course details\",\n  \"version\": 1,\n  \"note\": \"mine\",\n"
            "  \"courses\": {\n    \"Lakeside\": {\n      \"slope\": 120,\n      \"greens\": \"bent\",\n"
            "      \"rating\": 72.3\n    },\n    \"Heron Lake\": {\n      \"rating\": 71.5\n    }\n  }\n}\n");
  EXPECT_EQ(file_bytes("course-details.bak"), side);
}

TEST_F(DetailsTest, BadRowsAreRefusedByLineAndWriteNothing) {
  const std::string good = "Lakeside,72.3,131,,,,," + kSi + "\r\n";
  // The loop adds the leading "tevora: " and the line end to says. Lines count from the header, so
  // a bad row alone is d.csv:2 and one after the good row d.csv:3. The code is 1 for a course
  // COURSE.DAT lacks and 2 for the other faults here.
  struct Case {
    const char* what;
    std::string rows;
    int code;
    std::string says;
  } cases[] = {
      {"a rating out of range", good + "Heron Lake,95.0,,,,,," + kNoSi + "\r\n", 2,
       "d.csv:3: rating 95.0: a rating is a number from 40.0 to 90.0, to a tenth at most"},
      {"a rating of hundredths", "Heron Lake,72.35,,,,,," + kNoSi + "\r\n", 2,
       "d.csv:2: rating 72.35: a rating is a number from 40.0 to 90.0, to a tenth at most"},
      {"a slope out of range", "Heron Lake,,156,,,,," + kNoSi + "\r\n", 2,
       "d.csv:2: slope 156: a slope rating is a whole number from 55 to 155"},
      {"a nine's rating out of range", "Heron Lake,,,46.0,120,,," + kNoSi + "\r\n", 2,
       "d.csv:2: front_rating 46.0: a rating is a number from 20.0 to 45.0, to a tenth at most"},
      {"a nine's slope alone", "Heron Lake,,,,,,130," + kNoSi + "\r\n", 2,
       "d.csv:2: back_rating: empty, but back_slope is given: a nine is rated by both"},
      {"a stroke index given twice", "Heron Lake,,,,,,,1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\r\n", 2,
       "d.csv:2: si_1..si_18 1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18: 1 is given twice (the stroke "
       "index gives each of the 18 holes one of 1 to 18, each once)"},
      {"a stroke index of a few holes", "Heron Lake,,,,,,,1,2,3,,,,,,,,,,,,,,,\r\n", 2,
       "d.csv:2: si_1..si_18: 3 of the 18 given: the stroke index gives each of the 18 holes one of 1 to "
       "18, each once"},
      {"a course COURSE.DAT does not hold", good + "Gone Course,72.0,,,,,," + kNoSi + "\r\n", 1,
       "d.csv:3: course \"Gone Course\" is not in COURSE.DAT"},
      {"a course named twice", good + good, 2, "d.csv:3: course \"Lakeside\" is named twice in the file"},
      {"a row of too few cells", "Lakeside,72.3\r\n", 2, "d.csv:2: 2 columns where the header has 25"},
  };
  const std::string side =
      "{\"format\": \"tevora course details\", \"version\": 1, \"courses\": {\"Heron Lake\": {\"slope\": "
      "120}}}\n";
  // Written once for all cases, since each must leave it as it is.
  put_file("course-details.json", side);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_text("d.csv", kHeader + c.rows);
    for (bool check : {true, false}) {
      Outcome run = check ? tevora({"import", "d.csv", "--check"}) : tevora({"import", "d.csv"});
      EXPECT_EQ(run.code, c.code);
      EXPECT_EQ(run.err, "tevora: " + c.says + "\n");
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(file_bytes("course-details.json"), side);
      EXPECT_FALSE(file_there("course-details.bak"));
      EXPECT_EQ(file_bytes("COURSE.DAT"), courses);
    }
  }
  // The same rows good: checked, then set in one rewrite.
  put_text("d.csv", kHeader + good + "Heron Lake,,,,,36.0,130," + kNoSi + "\r\n");
  Outcome run = tevora({"import", "d.csv", "--check"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "d.csv: details of 2 courses, all good\n");
  EXPECT_EQ(file_bytes("course-details.json"), side);
  EXPECT_EQ(tevora({"import", "d.csv"}).code, 0);
  // The backup shows that both courses went in together: after two rewrites it would hold the
  // result of the first, not the file from before the import.
  EXPECT_EQ(file_bytes("course-details.bak"), side);
  // Heron Lake comes first because the side file had it already, though d.csv names it last. Its
  // slope of 120 stays beside the new back nine, as that cell was empty.
  EXPECT_EQ(tevora({"export", "course-details"}).out,
            kHeader + "Heron Lake,,120,,,36.0,130," + kNoSi + "\r\n" + good);
}

}  // namespace

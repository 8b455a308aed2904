// The course index: the first and the last record of each name, whole names compared exactly
// whatever follows them, empty names found as any other, long names never, a file of any size
// (the index grows with it), and a file that cannot be read to its end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "golf/data/course_index.h"
#include "golf/data/records.h"
#include "support/data_dir.h"

namespace {

class CourseIndex : public DataDirTest {};

// A round's course field with `name` in it (30 bytes, with the record's bytes after it), as the
// look-ups read it: `after` fills the field after the name's terminator.
struct RoundField {
  CHAR bytes[sizeof(roundstype) - offsetof(roundstype, coursename)];
  RoundField(const std::string& name, char after = 0) {
    std::memset(bytes, 0, sizeof bytes);
    std::memcpy(bytes, name.data(), name.size());
    for (size_t i = name.size() + 1; i < 30; i++) bytes[i] = after;
  }
};

// The rating text of the record the look-up gives (first or last), or "-" when none.
std::string rating_of(const std::string& name, bool last, char after = 0) {
  RoundField field(name, after);
  ULONG entry = course_index_find(field.bytes, 30);
  if (entry == COURSE_NOT_FOUND) return "-";
  const coursetype* c = last ? course_index_last(entry) : course_index_first(entry);
  return std::string(c->courserating, strnlen(c->courserating, sizeof c->courserating));
}

TEST_F(CourseIndex, AnswersTheFirstAndTheLastRecordOfEachName) {
  put_file("COURSE.DAT", course_record("Oak Ridge", "70", "113", "6500", "") +
                             course_record("", "61", "113", "6500", "") +
                             course_record("Pine", "71", "113", "6500", "") +
                             course_record("Oak Ridge", "72", "113", "6500", "") +
                             course_record("The Thirty Character Long Club Links", "73", "113", "6500", "") +
                             course_record("Oak Ridge", "74", "113", "6500", "") +
                             course_record("", "62", "113", "6500", ""));
  ASSERT_EQ(course_index_load(), (APIRET)NO_ERROR);
  EXPECT_EQ(course_index_entries(), 3u);  // the long name has no entry
  struct Case {
    const char* name;
    char after;  // bytes after the name's terminator in the round's field
    const char* first;
    const char* last;
  } const cases[] = {
      {"Oak Ridge", 0, "70", "74"},
      {"Oak Ridge", 'x', "70", "74"},
      {"Pine", 0, "71", "71"},
      {"", 0, "61", "62"},  // an empty name is a name like any other
      {"", 'Q', "61", "62"},
      {"Oak", 0, "-", "-"},
      {"Oak Ridge ", 0, "-", "-"},
      {"oak ridge", 0, "-", "-"},
      {"The Thirty Character Long Club", 0, "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.name + "\" then '" + c.after + "'");
    EXPECT_EQ(rating_of(c.name, false, c.after), c.first);
    EXPECT_EQ(rating_of(c.name, true, c.after), c.last);
  }
}

TEST_F(CourseIndex, AnEmptyOrMissingFileHoldsNoCourse) {
  for (bool present : {false, true}) {
    if (present) put_file("COURSE.DAT", "");
    ASSERT_EQ(course_index_load(), (APIRET)NO_ERROR);
    EXPECT_EQ(course_index_entries(), 0u);
    EXPECT_EQ(rating_of("", false), "-");  // not the all-zero record the read-all loop presents
  }
}

TEST_F(CourseIndex, GrowsWithTheFileAndForgetsTheLastLoad) {
  // Many more names than a first allocation holds; then a smaller file replaces them.
  std::string file;
  const int kCourses = 20000;
  for (int i = 0; i < kCourses; i++)
    file += course_record(("Course " + std::to_string(i)).c_str(), std::to_string(i % 100).c_str(), "113",
                          "6500", "");
  file += course_record("Course 19999", "x", "113", "6500", "");
  put_file("COURSE.DAT", file);
  ASSERT_EQ(course_index_load(), (APIRET)NO_ERROR);
  EXPECT_EQ(course_index_entries(), (ULONG)kCourses);
  for (int i : {0, 1, 511, 512, 4095, 4096, 4097, 12345, 19998})
    EXPECT_EQ(rating_of("Course " + std::to_string(i), true), std::to_string(i % 100)) << i;
  EXPECT_EQ(rating_of("Course 19999", false), "99");
  EXPECT_EQ(rating_of("Course 19999", true), "x");
  EXPECT_EQ(rating_of("Course 20000", false), "-");
  put_file("COURSE.DAT", course_record("Course 7", "66", "113", "6500", ""));
  ASSERT_EQ(course_index_load(), (APIRET)NO_ERROR);
  EXPECT_EQ(course_index_entries(), 1u);
  EXPECT_EQ(rating_of("Course 7", true), "66");
  EXPECT_EQ(rating_of("Course 8", true), "-");
}

TEST_F(CourseIndex, AShortLastRecordIsHeldWithItsMissingBytesZero) {
  std::string file =
      course_record("Oak Ridge", "70", "113", "6500", "") + course_record("Pine", "7", "113", "6500", "");
  file.resize(file.size() - 40);
  put_file("COURSE.DAT", file);
  ASSERT_EQ(course_index_load(), (APIRET)NO_ERROR);
  EXPECT_EQ(rating_of("Pine", true), "7");
  EXPECT_EQ(course_index_last(course_index_find(RoundField("Pine").bytes, 30))->parholeeighteen[0], 0);
}

}  // namespace

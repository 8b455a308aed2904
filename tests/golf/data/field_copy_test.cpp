// The copy steps of the rewrite: field-wise copies of golfers and courses, rounds unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/data_dir.h"

namespace {

struct copy_case {
  std::string source;
  std::string expected;
};

TEST(FieldCopy, CopiesTextAndTerminatorAndClearsTheRest) {
  const copy_case cases[] = {
      {std::string("ab\0\0\0", 5), std::string("ab\0\0\0", 5)},
      {std::string("ab\0xy", 5), std::string("ab\0\0\0", 5)},  // behind the terminator: lost
      {std::string("abcde", 5), std::string("abcde", 5)},      // full field: all of it
      {std::string("\0zzzz", 5), std::string("\0\0\0\0\0", 5)},
      {std::string("abcd\0", 5), std::string("abcd\0", 5)},
  };
  for (const copy_case& c : cases) {
    CHAR target[7];
    std::memset(target, 'T', sizeof target);
    copy_field(target + 1, c.source.data(), 5);
    EXPECT_EQ(std::string(target + 1, 5), c.expected) << c.source;
    EXPECT_EQ(target[0], 'T');  // nothing written outside the field
    EXPECT_EQ(target[6], 'T');
  }
}

TEST(FieldCopy, AGolferWrittenByTheProgramIsCopiedUnchanged) {
  std::string record = golfer_record("Jo Smith");
  golfertype copy;
  copy_golfer_fields(&copy, record.data());
  EXPECT_EQ(std::string((const char*)&copy, sizeof copy), record);
}

TEST(FieldCopy, AGolferLosesOnlyTheBytesBehindItsTerminator) {
  std::string record = golfer_record("Jo Smith");
  record[20] = 'x';
  golfertype copy;
  copy_golfer_fields(&copy, record.data());
  EXPECT_EQ(std::string((const char*)&copy, sizeof copy), golfer_record("Jo Smith"));
}

TEST(FieldCopy, EachOfTheCourseFieldsIsCopiedOnItsOwn) {
  std::string written = course_record("Pine Valley", "72", "135", "6500", "4 3545344434543445");
  coursetype copy;
  copy_course_fields(&copy, written.data());
  EXPECT_EQ(std::string((const char*)&copy, sizeof copy), written);

  // Garbage behind every terminator goes; full fields (no terminator) are kept whole.
  std::string damaged = written;
  damaged[39] = 'g';               // behind the course name
  damaged.replace(43, 4, "1234");  // slope field full
  damaged[55] = 'g';               // behind the empty par of hole 2
  damaged.replace(86, 2, "45");    // par of hole 18 full
  std::string expected = written;
  expected.replace(43, 4, "1234");
  expected.replace(86, 2, "45");
  copy_course_fields(&copy, damaged.data());
  EXPECT_EQ(std::string((const char*)&copy, sizeof copy), expected);
}

TEST(FieldCopy, ARoundIsCopiedByteForByte) {
  std::string record =
      round_record("Jo Smith", "Pine Valley", "24/05/01", "545434543454345434", "222121212221212122");
  record[20] = 'x';  // even bytes behind a terminator stay
  record[190] = 'y';
  roundstype copy;
  copy_round_record(&copy, record.data());
  EXPECT_EQ(std::string((const char*)&copy, sizeof copy), record);
}

}  // namespace

// The columns of the three record kinds: every byte of a record in exactly one column, in record
// order, the hole columns at the fields the hole accessors reach.
#include <gtest/gtest.h>

#include <string>

#include "golf/data/datafiles.h"
#include "golf/data/record_columns.h"

namespace {

// The column of that name, or nullptr.
const record_column* column_named(const record_columns* columns, const std::string& name) {
  // The first match is returned, and because name is a std::string this compares characters, not
  // the addresses of the names.
  for (ULONG i = 0; i < columns->count; i++)
    if (name == columns->column[i].name) return &columns->column[i];
  return nullptr;
}

TEST(RecordColumns, CoverEveryByteOfTheRecordOnceInOrder) {
  struct Case {
    const char* kind;
    const record_columns* columns;
    // Each hole gives a course one column and a round two, its score and its putts.
    ULONG record_size, count;
  } cases[] = {
      {"golfers", golfer_record_columns(), sizeof(golfertype), 1},
      {"courses", course_record_columns(), sizeof(coursetype), 4 + HOLE_COUNT},
      {"rounds", round_record_columns(), sizeof(roundstype), 3 + 2 * (HOLE_COUNT + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(c.columns->count, c.count);
    // The end of the columns passed so far. A gap or an overlap makes the next offset differ from
    // it, and a tail that no column covers shows after the loop, where it must equal the record's
    // size.
    ULONG at = 0;
    for (ULONG i = 0; i < c.columns->count; i++) {
      const record_column& column = c.columns->column[i];
      EXPECT_EQ(column.offset, at) << column.name;
      EXPECT_GT(column.size, 0u) << column.name;
      // column_named returns the first match, so a second column of the same name would yield the
      // address of the earlier one here and fail.
      EXPECT_EQ(column_named(c.columns, column.name), &column) << "one name, one column";
      at += column.size;
    }
    EXPECT_EQ(at, c.record_size);
  }
}

TEST(RecordColumns, HoleColumnsAreTheHoleFields) {
  // Only addresses inside these two objects are compared, so their contents do not matter.
  static coursetype course;
  static roundstype round;
  // The accessors count holes from 0 and the column names from 1: hole 0 goes with par_1, score_1
  // and putts_1.
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    std::string n = std::to_string(hole + 1);
    const record_column* par = column_named(course_record_columns(), "par_" + n);
    const record_column* score = column_named(round_record_columns(), "score_" + n);
    const record_column* putts = column_named(round_record_columns(), "putts_" + n);
    ASSERT_TRUE(par && score && putts) << "hole " << n;
    EXPECT_EQ((const CHAR*)&course + par->offset, course_par(&course, hole));
    EXPECT_EQ((const CHAR*)&round + score->offset, round_score(&round, hole));
    EXPECT_EQ((const CHAR*)&round + putts->offset, round_putts(&round, hole));
    EXPECT_TRUE(par->number && score->number && putts->number);
    EXPECT_EQ(par->size, (ULONG)PAR_FIELD_SIZE);
    EXPECT_EQ(score->size, (ULONG)HOLE_FIELD_SIZE);
  }
  for (const char* text : {"golfer", "course", "date"})
    EXPECT_FALSE(column_named(round_record_columns(), text)->number) << text;
  EXPECT_FALSE(column_named(golfer_record_columns(), "golfer")->number);
  EXPECT_TRUE(column_named(course_record_columns(), "rating")->number);
}

}  // namespace

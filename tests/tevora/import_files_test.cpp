// tevora import of the files users make: one table of import files (headers as a spreadsheet
// leaves them, ...), each with what import says, its exit code and the round file after it, the
// folder's other data files seeded and compared whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tevora_fixture.h"

namespace {

// The hole columns of a round, score_1 to stored_putts_total, and a card of them.
std::string hole_columns() {
  std::string text;
  for (const char* kind : {"score", "putts"}) {
    for (int hole = 1; hole <= 18; hole++) text += std::string(kind) + "_" + std::to_string(hole) + ",";
    text += std::string(kind == std::string("score") ? "stored_total" : "stored_putts_total") + ",";
  }
  text.pop_back();
  return text;
}
const std::string kHoles = hole_columns();
const std::string kCard = "5,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,";
const std::string kHeader = "golfer,course,date," + kHoles + "\n";

std::string bo_round() {
  return round_record("Bo Park", "Lakeside", "24/05/01", "544444444444444444", "222222222222222222");
}
std::string ann_round() { return round_record("Ann Lee", "Lakeside", "24/04/20", "5", "2"); }

class ImportFilesTest : public TevoraTest {};

TEST_F(ImportFilesTest, EachFileIsImportedOrRefusedAsItSays) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::string csv;
    int code;
    std::string out, err, rounds;  // rounds: ROUNDS.DA2 after the import
  } cases[] = {
      // Headers as users edit them.
      {"two columns swapped",
       {},
       "course,golfer,date," + kHoles + "\nLakeside,Bo Park,24/05/01," + kCard + "\n",
       0,
       "in.csv: 1 rounds added to ROUNDS.DA2\n",
       "",
       ann_round() + bo_round()},
      {"one derived column kept, the others left out",
       {},
       "golfer,course,date," + kHoles + ",total\nBo Park,Lakeside,24/05/01," + kCard + ",73\n",
       0,
       "in.csv: 1 rounds added to ROUNDS.DA2\n",
       "",
       ann_round() + bo_round()},
      {"a column a spreadsheet added",
       {},
       "golfer,course,notes,date," + kHoles + "\nBo Park,Lakeside,windy,24/05/01," + kCard + "\n",
       2,
       "",
       "tevora: in.csv:1: the header row names a column that rounds do not have: notes (--ignore-unknown "
       "leaves them out)\n",
       ann_round()},
      {"that column left out",
       {"--ignore-unknown"},
       "golfer,course,notes,date," + kHoles + "\nBo Park,Lakeside,windy,24/05/01," + kCard + "\n",
       0,
       "in.csv: 1 rounds added to ROUNDS.DA2\n",
       "",
       ann_round() + bo_round()},
      {"a stored column missing",
       {},
       "golfer,course," + kHoles + "\nBo Park,Lakeside," + kCard + "\n",
       2,
       "",
       "tevora: in.csv:1: the header row is not that of golfers, courses, rounds or course-details: rounds "
       "need the column date\n",
       ann_round()},
      {"many stored columns missing",
       {},
       "golfer,course\nBo Park,Lakeside\n",
       2,
       "",
       "tevora: in.csv:1: the header row is not that of golfers, courses, rounds or course-details: rounds "
       "need the columns date, score_1, score_2, score_3, score_4 and 34 more\n",
       ann_round()},
      {"a column named twice",
       {},
       "golfer,course,date,date," + kHoles + "\n",
       2,
       "",
       "tevora: in.csv:1: the header row names the column \"date\" twice\n",
       ann_round()},
      {"no column of any kind",
       {},
       "name,club\n",
       2,
       "",
       "tevora: in.csv:1: the header row is not that of golfers, courses, rounds or course-details: "
       "course-details need the columns rating, slope, front_rating, front_slope, back_rating and 19 more\n",
       ann_round()},
  };
  const std::string golfers = golfer_record("Ann Lee") + golfer_record("Bo Park");
  const std::string courses = course_record("Lakeside", "70", "113", "6500", "444444444444444444");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("GOLFER.DAT", golfers);
    put_file("COURSE.DAT", courses);
    put_file("ROUNDS.DA2", ann_round());
    put_text("in.csv", c.csv);
    std::vector<std::string> args{"import", "in.csv"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    Outcome run = tevora(args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), c.rounds);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfers);
    EXPECT_EQ(file_bytes("COURSE.DAT"), courses);
  }
}

}  // namespace

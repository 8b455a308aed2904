// tevora import of the files users make: one table of import files (headers as a spreadsheet
// leaves them, values of each fault, values warned of or refused under --strict), each with what import says, its exit code and the round file after it, the
// folder's other data files seeded and compared whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tevora_fixture.h"

namespace {

// The hole columns of a round, score_1 to stored_putts_total, and a card of them.
std::string hole_columns() {
  // Each kind gives eighteen numbered names and then its stored total, 38 names in all, scores
  // before putts, which is the order of the cells in kCard.
  std::string text;
  for (const char* kind : {"score", "putts"}) {
    for (int hole = 1; hole <= 18; hole++) text += std::string(kind) + "_" + std::to_string(hole) + ",";
    // One side is made a std::string so that the texts are compared; two plain char pointers would
    // be compared by address.
    text += std::string(kind == std::string("score") ? "stored_total" : "stored_putts_total") + ",";
  }
  // The last comma goes, so that a line end or a further column such as ",total" can follow the
  // names.
  text.pop_back();
  return text;
}
// These constants are built in the order they stand in the file, so kHoles must stay above
// kHeader, which is made from it.
const std::string kHoles = hole_columns();
// Eighteen scores, an empty stored_total, eighteen putts and, after the last comma, an empty
// stored_putts_total: 38 cells for the 38 names of kHoles. The scores add up to 5 + 17 * 4 = 73,
// the total that the cases on derived columns count on.
const std::string kCard = "5,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,";
const std::string kHeader = "golfer,course,date," + kHoles + "\n";

// The record that a row with kCard must become, one digit for each hole: a 5 and seventeen 4s,
// then eighteen 2s.
std::string bo_round() {
  return round_record("Bo Park", "Lakeside", "24/05/01", "544444444444444444", "222222222222222222");
}
// Bo Park's round with the stored text of one field changed: `text` at byte `at`.
std::string bo_round_with(std::size_t at, const std::string& text) {
  std::string r = bo_round();
  // As many bytes are replaced as text has, so the record keeps its length and the later fields
  // stay in place. A text shorter than the old value would leave the end of that value behind it;
  // "Cy Dunn" covers "Bo Park" with seven bytes for seven.
  r.replace(at, text.size(), text);
  return r;
}
// His row with the card's first score and putts given.
std::string bo_row(const std::string& date, const std::string& score1, const std::string& putts1) {
  std::string card = kCard;
  // The empty stored_total puts two commas in a row, so ",,2" is found in one place only, and
  // putts_1 is two bytes further on.
  card.replace(card.find(",,2") + 2, 1, putts1);
  // The card's leading 5 is dropped and score1 takes its place, so "4.5" gives "4.5,4,4" and so
  // on. Nothing is quoted here, so a value with a comma would shift the cells after it.
  return "Bo Park,Lakeside," + date + "," + score1 + card.substr(1) + "\n";
}
// One hole with a score and putts, the others empty. ROUNDS.DA2 starts with this round in each
// case, so a refused file must leave just this.
std::string ann_round() { return round_record("Ann Lee", "Lakeside", "24/04/20", "5", "2"); }

class ImportFilesTest : public TevoraTest {};

TEST_F(ImportFilesTest, EachFileIsImportedOrRefusedAsItSays) {
  // The messages for missing columns name five and count the others: a header of golfer and course
  // alone lacks 39 of the 41 columns of a round, so it says "34 more". A change to the columns
  // changes these numbers.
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
      {"a derived column that disagrees",
       {},
       "golfer,course,date," + kHoles + ",total\nBo Park,Lakeside,24/05/01," + kCard + ",99\n",
       0,
       "in.csv: 1 rounds added to ROUNDS.DA2\n",
       "tevora: in.csv:2: warning: total: 99, where the stored columns give 73 (a derived column is not "
       "imported)\n",
       ann_round() + bo_round()},
      {"a derived column that disagrees, strict",
       {"--strict"},
       "date_iso,golfer,course,date," + kHoles + "\n2024-05-02,Bo Park,Lakeside,24/05/01," + kCard + "\n",
       2,
       "",
       "tevora: in.csv:2: date_iso: 2024-05-02, where the stored columns give 2024-05-01 (a derived column "
       "is "
       "not imported) (refused under --strict)\n",
       ann_round()},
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
  // A round's date is at byte 65, its first score at 75 and its first putts at 133.
  const std::string added = "in.csv: 1 rounds added to ROUNDS.DA2\n";
  // Stored years have two digits: 69 to 99 stand for 1969 to 1999 and 00 to 68 for 2000 to 2068.
  // So 1969-12-31 is stored as 69/12/31, while 2069-01-01 would need the same 69 and is refused.
  const std::string date_form =
      ": a date is YY/MM/DD (or YYYY-MM-DD, which import converts for 1969 to 2068)\n";
  // Where a row differs from the plain one, the expected record is patched to match: a score of -1
  // is two characters and a NUL at byte 75, with its 0 putts at 133. Cutting 17 characters off a
  // row removes "Bo Park,Lakeside," so that another course can be named. The row of 40 commas has
  // 41 empty cells, one for each column, and becomes a record of 191 zero bytes.
  const Case more[] = {
      // Messages that match the fault; values the score keeper never writes, warned of or refused.
      {"a score of a fraction",
       {},
       kHeader + bo_row("24/05/01", "4.5", "2"),
       2,
       "",
       "tevora: in.csv:2: score_1: not a whole number\n",
       ann_round()},
      {"an ISO date", {}, kHeader + bo_row("2024-05-01", "5", "2"), 0, added, "", ann_round() + bo_round()},
      {"an ISO date of 1969",
       {},
       kHeader + bo_row("1969-12-31", "5", "2"),
       0,
       added,
       "",
       ann_round() + bo_round_with(65, "69/12/31")},
      {"an ISO date beyond 2068",
       {},
       kHeader + bo_row("2069-01-01", "5", "2"),
       2,
       "",
       "tevora: in.csv:2: date: 2069-01-01" + date_form,
       ann_round()},
      {"a date too long",
       {},
       kHeader + bo_row("1 May 2024", "5", "2"),
       2,
       "",
       "tevora: in.csv:2: date: 1 May 2024" + date_form,
       ann_round()},
      {"a negative score",
       {},
       kHeader + bo_row("24/05/01", "-1", "0"),
       0,
       added,
       "tevora: in.csv:2: warning: score_1: -1, a negative score\n",
       ann_round() + bo_round_with(75, std::string("-1\0", 3)).replace(133, 1, "0")},
      {"a negative score, strict",
       {"--strict"},
       kHeader + bo_row("24/05/01", "-1", "0"),
       2,
       "",
       "tevora: in.csv:2: score_1: -1, a negative score (refused under --strict)\n",
       ann_round()},
      {"more putts than the score",
       {},
       kHeader + bo_row("24/05/01", "5", "6"),
       0,
       added,
       "tevora: in.csv:2: warning: putts_1: 6, more putts than the hole's score 5\n",
       ann_round() + bo_round_with(133, "6")},
      {"a date that names no day",
       {},
       kHeader + bo_row("2024-02-30", "5", "2"),
       0,
       added,
       "tevora: in.csv:2: warning: date: 24/02/30, a date that names no day\n",
       ann_round() + bo_round_with(65, "24/02/30")},
      {"a date that names no day, strict",
       {"--strict"},
       kHeader + bo_row("24/02/30", "5", "2"),
       2,
       "",
       "tevora: in.csv:2: date: 24/02/30, a date that names no day (refused under --strict)\n",
       ann_round()},
      // No doubled history; no round of a golfer or course the folder does not have.
      {"a round the file holds already",
       {},
       kHeader + "Ann Lee,Lakeside,24/04/20,5" + std::string(18, ',') + ",2" + std::string(18, ',') + "\n" +
           bo_row("24/05/01", "5", "2"),
       0,
       "in.csv: 1 rounds added to ROUNDS.DA2; 1 skipped as identical to one in ROUNDS.DA2 or earlier in the "
       "file (--keep-duplicates keeps them)\n",
       "",
       ann_round() + bo_round()},
      {"a round twice in the file",
       {},
       kHeader + bo_row("24/05/01", "5", "2") + bo_row("24/05/01", "5", "2"),
       0,
       "in.csv: 1 rounds added to ROUNDS.DA2; 1 skipped as identical to one in ROUNDS.DA2 or earlier in the "
       "file (--keep-duplicates keeps them)\n",
       "",
       ann_round() + bo_round()},
      {"a round twice, kept",
       {"--keep-duplicates"},
       kHeader + bo_row("24/05/01", "5", "2") + bo_row("24/05/01", "5", "2"),
       0,
       "in.csv: 2 rounds added to ROUNDS.DA2\n",
       "",
       ann_round() + bo_round() + bo_round()},
      {"a round that differs in one putt",
       {},
       kHeader + bo_row("24/05/01", "5", "2") + bo_row("24/05/01", "5", "1"),
       0,
       "in.csv: 2 rounds added to ROUNDS.DA2\n",
       "",
       ann_round() + bo_round() + bo_round_with(133, "1")},
      {"a golfer not in GOLFER.DAT",
       {},
       kHeader + bo_row("24/05/01", "5", "2") + bo_row("24/05/01", "5", "2").replace(0, 7, "Cy Dunn"),
       2,
       "",
       "tevora: in.csv:3: golfer \"Cy Dunn\" is not in GOLFER.DAT (--allow-unknown imports it)\n",
       ann_round()},
      {"a course not in COURSE.DAT",
       {},
       kHeader + "Bo Park,Pine," + bo_row("24/05/01", "5", "2").substr(17),
       2,
       "",
       "tevora: in.csv:2: course \"Pine\" is not in COURSE.DAT (--allow-unknown imports it)\n",
       ann_round()},
      {"an unknown golfer allowed",
       {"--allow-unknown"},
       kHeader + bo_row("24/05/01", "5", "2").replace(0, 7, "Cy Dunn"),
       0,
       added,
       "",
       ann_round() + bo_round_with(0, "Cy Dunn")},
      {"a row of empty cells",
       {"--allow-unknown"},
       kHeader + std::string(40, ',') + "\n",
       0,
       added,
       "tevora: in.csv:2: warning: every field empty\n",
       ann_round() + std::string(191, '\0')},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(more), std::end(more));
  // Bo Park and Lakeside are known to the folder, so his rounds pass without --allow-unknown; Cy
  // Dunn and Pine are left out for the cases that need an unknown name.
  const std::string golfers = golfer_record("Ann Lee") + golfer_record("Bo Park");
  const std::string courses = course_record("Lakeside", "70", "113", "6500", "444444444444444444");
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    // The files are put back for every case. Otherwise Bo Park's round from one case would still
    // be in ROUNDS.DA2 and the next would skip it as a duplicate.
    put_file("GOLFER.DAT", golfers);
    put_file("COURSE.DAT", courses);
    put_file("ROUNDS.DA2", ann_round());
    put_text("in.csv", c.csv);
    std::vector<std::string> args{"import", "in.csv"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    Outcome run = tevora(args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    // Compared whole, so one warning too many fails the case.
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), c.rounds);
    // This holds with --allow-unknown too: Cy Dunn's round is imported, but he is not added to
    // GOLFER.DAT.
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfers);
    EXPECT_EQ(file_bytes("COURSE.DAT"), courses);
  }
}

}  // namespace

// Import's two ways of cutting a plain line at its commas, eight bytes at a time (fast paths on)
// and byte by byte (fast paths off), read every file alike: the same records, warnings and
// faults, for lines of every length and with each byte of a row turned into each byte that
// either way stops at, or one that differs from such a byte in a single bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "golf/data/fast_paths.h"
#include "support/records.h"
#include "tevora/data_folder.h"
#include "tevora/export_command.h"
#include "tevora/import_command.h"

namespace {

// What the reader made of `text` with the fast paths on or off: the records, their count and
// the warnings, or the fault.
std::string read_with(const std::string& text, BOOL fast_paths) {
  use_fast_paths = fast_paths;
  std::string out;
  try {
    tevora::ImportReader reader("in.csv", [&](const tevora::Kind& kind, const char* record) {
      out.append(record, kind.record_size);
    });
    reader.feed(text);
    reader.finish();
    out += "|" + std::to_string(reader.count());
    for (const std::string& warning : reader.warnings()) out += "|" + warning;
  } catch (const tevora::Failure& f) {
    out = std::string("fault: ") + f.what();
  }
  use_fast_paths = TRUE;
  return out;
}

// The CSV export writes of `rounds`.
std::string exported(const std::string& rounds) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  EXPECT_TRUE(tevora::export_records(tevora::rounds_kind(), rounds, tevora::Format::kCsv, out));
  std::fclose(out);
  std::string csv(text, size);
  std::free(text);
  return csv;
}

// Two rounds: a full card, and one with a hole of neither score nor putts.
const std::string kRounds =
    round_record("Ann Lee", "Lakeside", "24/05/01", "456345454456345459", "212121212121212129") +
    round_record("Bo Park", "Heron", "99/12/31", "4563454544563 5459", "21212121212121212 ");

TEST(ImportPaths, LinesOfEveryLengthAndEnd) {
  std::string names = "golfer\n";
  for (std::size_t length = 0; length <= 17; length++)
    names += std::string(length, 'a' + (char)length) + "\n";
  const std::string cases[] = {
      names,
      "golfer\r\nAnn Lee\r\n\r\nBo Park\r\nCy\r",     // CRLF line ends, the last without its LF
      "golfer\nAnn\rLee\n",                           // a carriage return inside a line
      "golfer\nAnn Lee,Bo Park\n",                    // a comma: a column too many
      "golfer\n\"Lee, Ann\"\nBo Park\n",              // a quoted field
      "golfer\nAnn \"Lee\"\n",                        // a quote out of place
      "golfer\nAnne-Marie Lindqvist-Oberg\n",         // a name longer than its field
      "course,rating,slope,length,par_1,par_2\n,\n",  // two empty fields
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(read_with(text, TRUE), read_with(text, FALSE));
  }
  EXPECT_EQ(read_with("golfer\r\nAnn Lee\r\n\r\nCy\r", TRUE),
            golfer_record("Ann Lee") + golfer_record("Cy") + "|2");
  EXPECT_EQ(read_with("golfer\nAnn \"Lee\"\n", TRUE),
            "fault: in.csv:2: a quote out of place (a field with a quote must be quoted whole, its quotes "
            "doubled)");
}

TEST(ImportPaths, EachByteOfARowTurnedToOneThatSplitsOrNearly) {
  const std::string csv = exported(kRounds);
  ASSERT_EQ(read_with(csv, TRUE), kRounds + "|2");
  const std::size_t row = csv.find('\n') + 1;
  // The bytes either way stops at, bytes one bit away from a comma, a quote or a line end, and
  // bytes just outside the digits or a bit away from one.
  const unsigned char values[] = {',',  '"',  '\r', '\n', 0xAC, 0x2D, 0x0C, 0x6C, 0xA2, 0x23,
                                  0x02, 0x8D, '/',  ':',  0xB0, 0xB9, 0x70, 0x10, '0',  '9'};
  for (std::size_t at = row; at < csv.size(); at++)
    for (unsigned char v : values) {
      std::string text = csv;
      text[at] = (char)v;
      SCOPED_TRACE(std::to_string(at) + " " + std::to_string(v));
      ASSERT_EQ(read_with(text, TRUE), read_with(text, FALSE));
    }
}

// A full card's cells read as one stretch of the line (plain_round_cells.h), or cell by cell:
// each byte of a row left out, or a digit or a blank put before it, makes cells of other lengths
// and other values, read alike both ways; and so for the columns in another order.
TEST(ImportPaths, EachCellOfAFullCardLongerShorterOrOther) {
  std::string csv = exported(kRounds);
  const std::size_t row = csv.find('\n') + 1;
  for (std::size_t at = row; at < csv.size(); at++) {
    SCOPED_TRACE(at);
    for (const std::string& text :
         {csv.substr(0, at) + csv.substr(at + 1), csv.substr(0, at) + "1" + csv.substr(at),
          csv.substr(0, at) + " " + csv.substr(at), csv.substr(0, at) + "0" + csv.substr(at + 1)})
      ASSERT_EQ(read_with(text, TRUE), read_with(text, FALSE));
  }
  // The header's first two hole value columns swapped, and the first two scores.
  for (const std::string& swap : {std::string("score_1_value"), std::string("score_1")}) {
    std::string text = csv;
    const std::size_t first = text.find("," + swap + ",") + 1, second = text.find(",", first) + 1;
    const std::size_t second_end = text.find(",", second);
    const std::string a = text.substr(first, second - 1 - first),
                      b = text.substr(second, second_end - second);
    text.replace(first, second_end - first, b + "," + a);
    SCOPED_TRACE(text.substr(0, text.find('\n')));
    EXPECT_EQ(read_with(text, TRUE), read_with(text, FALSE));
  }
}

}  // namespace

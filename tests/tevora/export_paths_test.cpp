// Export's two ways of writing a round's row, the fast one of plain_round_row.h (vector paths
// on) and the general one, field by field with the derived values from their one definition
// (vector paths off), write the same CSV: for full cards and for every way a card can fall short
// of one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "golf/data/datafiles.h"
#include "golf/data/fast_paths.h"
#include "support/records.h"
#include "tevora/export_command.h"

namespace {

// The CSV of `rounds` as export writes it with the vector paths on or off.
std::string exported(const std::string& rounds, BOOL fast_paths) {
  use_fast_paths = fast_paths;
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  bool ok = tevora::export_records(tevora::rounds_kind(), rounds, tevora::Format::kCsv, out);
  std::fclose(out);
  use_fast_paths = TRUE;
  std::string csv(text, size);
  std::free(text);
  EXPECT_TRUE(ok);
  return csv;
}

TEST(ExportPaths, FullCardRowAndItsSums) {
  std::string round =
      round_record("Ann Lee", "Lakeside", "24/05/01", "456345450456345459", "212121212121212129");
  const std::string row =
      "Ann Lee,Lakeside,24/05/01,4,5,6,3,4,5,4,5,0,4,5,6,3,4,5,4,5,9,,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,9,,"
      "2024-05-01,4,5,6,3,4,5,4,5,0,4,5,6,3,4,5,4,5,9,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,9,36,45,81,18\r\n";
  for (BOOL fast_paths : {TRUE, FALSE}) {
    std::string csv = exported(round, fast_paths);
    EXPECT_EQ(csv.substr(csv.find("\r\n") + 2), row) << "fast paths " << fast_paths;
  }
}

// Every byte of a full card's score and putt fields and their totals, each turned in turn to a
// value that may or may not be a digit: both paths give each round the same row.
TEST(ExportPaths, EveryByteOfTheHoleFieldsTakenEitherPath) {
  const std::string card =
      round_record("Ann Lee", "Lakeside", "24/05/01", "456345456456345459", "212121212121212129");
  const unsigned char values[] = {0, ' ', '/', '0', '5', '9', ':', 'A', 0x7F, 0x80, 0xCA, 0xFA, 0xFF};
  const std::size_t blocks[] = {offsetof(roundstype, scoreholeone), offsetof(roundstype, putts_holeone)};
  const std::size_t block_size = HOLE_COUNT * HOLE_FIELD_SIZE + 4;  // the fields and their total
  std::string rounds = card;
  for (std::size_t block : blocks)
    for (std::size_t at = block; at < block + block_size; at++)
      for (unsigned char v : values) {
        std::string round = card;
        round[at] = (char)v;
        rounds += round;
      }
  // A card whose every field is one digit but for a second digit on each hole in turn.
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    std::string round = card;
    round[offsetof(roundstype, scoreholeone) + hole * HOLE_FIELD_SIZE + 1] = '1';
    rounds += round;
  }
  EXPECT_EQ(exported(rounds, TRUE), exported(rounds, FALSE));
}

}  // namespace

// The conversion of the older round file ROUNDS.DAT into ROUNDS.DA2 when nothing fails.
#include <gtest/gtest.h>

#include <string>

#include "support/data_dir.h"

namespace {

// Checks convert_oldroundinfo by its effect on files: each test puts round files in place, runs
// the conversion and compares ROUNDS.DA2 byte for byte with records built by the helpers. An old
// record has 133 bytes and a new one 191, the 58 added bytes being zero after a conversion. The
// expected result is the bytes already present followed by converted_round of each old record, in
// file order.
std::string old_round_a() {
  return old_round_record("Al One", "Pine Valley", "92/06/14", "545434543454345434", "75");
}
std::string old_round_b() {
  return old_round_record("Bo Two", "Augusta", "93/04/02", "6 5544654565445546", "88");
}
std::string new_rounds(int count) {
  std::string bytes;
  for (int i = 0; i < count; i++)
    bytes += round_record("Cy Three", "Pine Valley", "24/05/01", "545434543454345434", "212121212121212121");
  return bytes;
}

// No trace of the conversion's own files is left after it.
void expect_no_traces() {
  // The old file must go too: if it stayed, the next start would convert its rounds a second time.
  EXPECT_FALSE(file_there(OLD_ROUNDS_FILE));
  EXPECT_FALSE(file_there(CONVERT_SCRATCH_FILE));
  EXPECT_FALSE(file_there(CONVERT_MARKER_FILE));
}

class ConvertOldRounds : public DataDirTest {};

TEST_F(ConvertOldRounds, TwoOldRoundsMakeANewFileOfTwoRounds) {
  put_file("ROUNDS.DAT", old_round_a() + old_round_b());
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  std::string bytes = file_bytes("ROUNDS.DA2");
  // An ASSERT, because substr throws when its start lies beyond the end of a shorter file. Two
  // records make 2 * 191 = 382 bytes.
  ASSERT_EQ(bytes.size(), 382u);
  for (size_t record = 0; record < 2; record++)
    EXPECT_EQ(bytes.substr(191 * record + 133, 58), std::string(58, '\0'));  // putts, total
  EXPECT_EQ(bytes, converted_round(old_round_a()) + converted_round(old_round_b()));
  expect_no_traces();
}

TEST_F(ConvertOldRounds, ConvertedRoundsFollowThePresentOnes) {
  put_file("ROUNDS.DA2", new_rounds(3));
  put_file("ROUNDS.DAT", old_round_b());
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), new_rounds(3) + converted_round(old_round_b()));
  expect_no_traces();
}

TEST_F(ConvertOldRounds, TheScoreTotalTextIsCarriedOver) {
  put_file("ROUNDS.DAT", old_round_a());
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  // The total is the last field of the old layout, bytes 129 to 132. The length 4 is given because
  // the string would otherwise end at the first zero byte.
  EXPECT_EQ(file_bytes("ROUNDS.DA2").substr(129, 4), std::string("75\0\0", 4));
}

TEST_F(ConvertOldRounds, ASecondStartChangesNothing) {
  put_file("ROUNDS.DAT", old_round_a());
  put_file("ROUNDS.BAK", new_rounds(1));
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  std::string after_first = file_bytes("ROUNDS.DA2");
  // ROUNDS.DAT is gone by now, so this start has nothing to convert and must not append the round
  // again.
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), after_first);
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), new_rounds(1));  // the conversion keeps no backup
  expect_no_traces();
}

TEST_F(ConvertOldRounds, WithoutAnOldFileNothingHappens) {
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  // A missing old file must not create ROUNDS.DA2, unlike an empty one, which does.
  EXPECT_FALSE(file_there("ROUNDS.DA2"));
  put_file("ROUNDS.DA2", new_rounds(2));
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), new_rounds(2));
}

TEST_F(ConvertOldRounds, AnEmptyOldFileIsDeletedAndCreatesAnEmptyNewFile) {
  put_file("ROUNDS.DAT", "");
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), "");
  expect_no_traces();

  put_file("ROUNDS.DA2", new_rounds(2));
  put_file("ROUNDS.DAT", "");
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), new_rounds(2));
  expect_no_traces();
}

TEST_F(ConvertOldRounds, AShortLastRoundIsConvertedWithZeros) {
  // The cut falls inside the score of hole 2, bytes 78 to 80. The 80 bytes present are kept and
  // 191 - 80 = 111 zeros complete the record.
  std::string cut = old_round_b().substr(0, 80);
  put_file("ROUNDS.DAT", old_round_a() + cut);
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), converted_round(old_round_a()) + cut + std::string(191 - 80, '\0'));
}

TEST_F(ConvertOldRounds, FieldsAreCopiedFieldByField) {
  // Bytes behind a terminator must be dropped, but a field filled to its end has no terminator and
  // must keep its last byte. So the expected record takes over the two full fields and not the x
  // or the y.
  std::string dirty = old_round_a();
  dirty[55] = 'x';                // behind the course name's terminator
  dirty[80] = 'y';                // behind the score of hole 2
  dirty.replace(75, 3, "123");    // hole 1 full: kept whole
  dirty.replace(129, 4, "1234");  // total full: kept whole
  std::string expected = old_round_a();
  expected.replace(75, 3, "123");
  expected.replace(129, 4, "1234");
  put_file("ROUNDS.DAT", dirty);
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), converted_round(expected));
}

TEST_F(ConvertOldRounds, APresentFileWithAShortLastRecordKeepsItsBytes) {
  // The bytes already there stay as they are; the converted rounds follow them.
  std::string damaged = new_rounds(2).substr(0, 300);
  // 300 bytes are one whole record and 109 bytes of the second, so the converted round starts at
  // offset 300 and not at a multiple of 191.
  put_file("ROUNDS.DA2", damaged);
  put_file("ROUNDS.DAT", old_round_a());
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), damaged + converted_round(old_round_a()));
}

// 300 records make 57300 bytes; comparing the whole file would show a block lost, repeated or out
// of place.
TEST_F(ConvertOldRounds, ALargeFileIsCopiedWhole) {
  std::string many = new_rounds(300);  // more than one block of the copy
  put_file("ROUNDS.DA2", many);
  put_file("ROUNDS.DAT", old_round_a() + old_round_b());
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), many + converted_round(old_round_a()) + converted_round(old_round_b()));
}

}  // namespace

// The packed .BM$ form: the unpacker with its limits and lying files, and the packer.
#include <gtest/gtest.h>

#include "vantrel/copy/copy.h"
#include "vantrel/packer/pack.h"

#include <random>

namespace {

// A packed file: header with table offset 4 and the unpacked size, table 'a' to 'f', codes.
std::vector<BYTE> packed(ULONG size, const std::vector<BYTE>& codes) {
  // Both header words are stored high byte first, so a size of 61441 becomes 0xF0 0x01. The six
  // table bytes fill offsets 4 to 9 and the codes begin at 10.
  std::vector<BYTE> p = {0, 4, (BYTE)(size >> 8), (BYTE)size, 'a', 'b', 'c', 'd', 'e', 'f'};
  for (BYTE b : codes) p.push_back(b);
  return p;
}

// The output is compared only when the expected code is 0.
struct UnpackCase {
  const char* name;
  std::vector<BYTE> file;
  int code;
  std::string out;
};

TEST(Unpack, Table) {
  // The upper three bits of a code choose the value and the lower five give the run length, at
  // most 31. Choice 0 takes the next byte as the value, 1 to 6 a table entry, and 7 the value of
  // the run before. So 6 << 5 | 2 writes "ff", and a plain 3 followed by 'x' writes "xxx".
  const UnpackCase cases[] = {
      {"literal run", packed(3, {3, 'x'}), 0, "xxx"},
      {"table values", packed(4, {1 << 5 | 2, 6 << 5 | 2}), 0, "aaff"},
      {"previous run's value", packed(5, {2, 'q', 7 << 5 | 3}), 0, "qqqqq"},
      {"previous value first is 0", packed(2, {7 << 5 | 2}), 0, std::string(2, '\0')},
      {"zero-length runs write nothing", packed(1, {0, 'z', 1 << 5 | 0, 1, 'y'}), 0, "y"},
      {"runs beyond the size are cut", packed(2, {31, 'x', 31, 'y'}), 0, "xx"},
      {"codes end before the size", packed(10, {3, 'x'}), COPY_READ_FAULT, ""},
      {"literal without its value", packed(3, {3}), COPY_READ_FAULT, ""},
      {"header too short", {0, 4, 0}, COPY_READ_FAULT, ""},
      {"table beyond the end", {0, 250, 0, 1, 'a'}, COPY_READ_FAULT, ""},
      {"unpacked size too large", packed(61441, {1, 'x'}), COPY_NO_MEMORY, ""},
      {"empty file", {}, COPY_READ_FAULT, ""},
      {"unpacked size 0 ends before its table", {0, 4, 0, 0}, 0, ""},
      {"unpacked size 0 with a table beyond the end", {0, 250, 0, 0}, 0, ""},
  };
  for (const UnpackCase& c : cases) {
    std::vector<BYTE> out;
    int code = unpack_bm(c.file.data(), (ULONG)c.file.size(), &out);
    EXPECT_EQ(code, c.code) << c.name;
    if (code == 0) {
      EXPECT_EQ(std::string(out.begin(), out.end()), c.out) << c.name;
    }
  }
}

TEST(Unpack, PackedFileTooLarge) {
  // The header asks for only 10 bytes, so it is the file's own length, one over 61440, that is
  // refused.
  std::vector<BYTE> file = packed(10, {});
  file.resize(61441, 0);
  std::vector<BYTE> out;
  EXPECT_EQ(unpack_bm(file.data(), (ULONG)file.size(), &out), COPY_NO_MEMORY);
}

TEST(Unpack, PackedNames) {
  EXPECT_TRUE(is_packed_name("LOGO.BM$"));
  EXPECT_TRUE(is_packed_name("C:\\X\\logo.bm$"));
  EXPECT_FALSE(is_packed_name("LOGO.BMP"));
  // "BM$" has the letters but no point, so it is no packed name.
  EXPECT_FALSE(is_packed_name("BM$"));
}

TEST(Pack, RoundTrip) {
  // A fixed seed gives the same data on every run.
  std::mt19937 rng(7);
  std::vector<std::vector<uint8_t>> inputs = {{}, {1}, std::vector<uint8_t>(61440, 0xFF)};
  std::vector<uint8_t> mixed;
  // Runs of 50 take nine values in turn, broken by a random byte about once in seven. That is more
  // values than the table's six places, so literal runs are needed too.
  for (int i = 0; i < 40000; i++) mixed.push_back((uint8_t)(rng() % 7 == 0 ? rng() : i / 50 % 9));
  inputs.push_back(mixed);
  for (const auto& data : inputs) {
    std::vector<uint8_t> p;
    ASSERT_TRUE(pack_bm(data, &p)) << data.size();
    std::vector<BYTE> out;
    ASSERT_EQ(unpack_bm(p.data(), (ULONG)p.size(), &out), 0) << data.size();
    EXPECT_EQ(out, data);
  }
}

TEST(Pack, TooLarge) {
  std::vector<uint8_t> p;
  // One byte over the limit is refused even though equal bytes would pack very small.
  EXPECT_FALSE(pack_bm(std::vector<uint8_t>(61441, 1), &p));
  std::mt19937 rng(3);
  // At 40000 bytes the input is within the limit, so the refusal comes from the packed size.
  std::vector<uint8_t> noise(40000);
  for (auto& b : noise) b = (uint8_t)rng();  // packs to nearly twice its size
  EXPECT_FALSE(pack_bm(noise, &p));
}

}  // namespace

// Course name keys: the key of a name field is its text up to the first zero byte or the field's
// end, the bytes after it zero; names longer than a round's course field have none. Each test runs
// on the vector path and on the portable path (fast_paths.h).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "golf/data/name_key.h"
#include "golf/data/fast_paths.h"

namespace {

// The parameter: whether the vector path runs (else the portable one).
class NameKeyTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { use_fast_paths = GetParam(); }
  void TearDown() override { use_fast_paths = TRUE; }
};

const ULONG kLongestKeyed = 30;  // a round's course field

// What the key of a field must be, worked out byte by byte.
BOOL model_key(const CHAR* field, ULONG size, name_key* key) {
  ULONG length = 0;
  while (length < size && field[length] != 0) length++;
  if (length > kLongestKeyed) return FALSE;
  std::memset(key->words, 0, sizeof key->words);
  std::memcpy(key->words, field, length);
  key->length = length;
  return TRUE;
}

// Fields of 40 bytes, as in COURSE.DAT (a round's 30-byte field lies in a record as long), made of
// letters, blanks, digits, high bytes and zero bytes at random places, read with field sizes
// around the key's 32 bytes.
TEST_P(NameKeyTest, AgreesWithTheTextOverRandomFields) {
  std::mt19937 random(20261216);
  const CHAR alphabet[] = {'a', 'Z', ' ', '7', (CHAR)0xFF, (CHAR)0x80, 0};
  const ULONG sizes[] = {0, 1, 7, 8, 9, 16, 29, 30, 31, 32, 35, 40};
  for (int trial = 0; trial < 20000; trial++) {
    CHAR field[40];
    ULONG text = random() % 41;  // bytes before the first zero byte
    for (ULONG i = 0; i < sizeof field; i++)
      field[i] = i < text ? alphabet[random() % 6] : i == text ? 0 : alphabet[random() % 7];
    ULONG size = sizes[trial % (sizeof sizes / sizeof sizes[0])];
    name_key got, want;
    BOOL keyed = name_key_of(field, size, &got);
    ASSERT_EQ(keyed, model_key(field, size, &want)) << "text " << text << ", size " << size;
    if (!keyed) continue;
    ASSERT_EQ(got.length, want.length) << "text " << text << ", size " << size;
    ASSERT_EQ(0, std::memcmp(got.words, want.words, sizeof got.words))
        << "text " << text << ", size " << size;
  }
}

// One name gives one key and one hash whatever follows its end; names that differ in one byte,
// or only in length, give different keys.
TEST_P(NameKeyTest, OneNameOneKey) {
  CHAR a[40] = "Course 12", b[40] = "Course 12\0garbage after the end";
  name_key ka, kb;
  ASSERT_TRUE(name_key_of(a, 30, &ka));
  ASSERT_TRUE(name_key_of(b, 30, &kb));
  EXPECT_TRUE(name_keys_equal(&ka, &kb));
  EXPECT_EQ(name_key_hash(&ka), name_key_hash(&kb));
  const char* others[] = {"Course 13", "Course 1", "Course 12 ", "course 12"};
  for (const char* other : others) {
    CHAR c[40] = {};
    std::strcpy(c, other);
    name_key kc;
    ASSERT_TRUE(name_key_of(c, 30, &kc));
    EXPECT_FALSE(name_keys_equal(&ka, &kc)) << other;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, NameKeyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Vector" : "Portable");
                         });

}  // namespace

// The number-text reader, the number writer and the field-text helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "golf/data/number_text.h"

namespace {

struct number_case {
  const char* text;
  LONG value;
};

const number_case number_cases[] = {
    {"", 0},
    {"7", 7},
    {"42", 42},
    {"007", 7},
    {"  42", 42},
    {" 5", 5},
    {"\t5", 0},  // blanks only: tabs, line feeds and other white space are no blanks
    {"\n72", 0},
    {" \t5", 0},
    {"\r\v\f9", 0},
    {"-3", -3},
    {"+8", 8},
    {"12ab", 12},
    {"1 2", 1},
    {"4.5", 4},
    {"a12", 0},
    {"x", 0},
    {"- 5", 0},
    {"--5", 0},
    {"+-5", 0},
    {"+", 0},
    {"-", 0},
    {"   ", 0},
    {"\xe9"
     "5",
     0},  // a code-page letter is not a digit
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    // Longer digit strings keep the low 32 bits of the wrapping 32-bit loop.
    {"2147483648", INT_MIN},
    {"4294967296", 0},
    {"4294967297", 1},
    {"-4294967297", -1},
    {"12345678901", -539222987},
    {"99999999999999999999", 1661992959},
    {"-99999999999999999999", -1661992959},
};

TEST(NumberText, ReadsEveryFormOfText) {
  for (const number_case& c : number_cases)
    EXPECT_EQ(number_from_text(c.text), c.value) << "text \"" << c.text << "\"";
}

TEST(NumberText, AVeryLongDigitStringIsDefined) {
  char text[4096];
  std::memset(text, '9', sizeof text - 1);
  text[sizeof text - 1] = 0;
  ULONG expected = 0;
  for (size_t i = 0; i + 1 < sizeof text; i++) expected = expected * 10u + 9u;
  EXPECT_EQ(number_from_text(text), (LONG)expected);
}

TEST(NumberText, AFieldIsReadToItsTerminatorOrItsEnd) {
  // Three fields of 3 bytes back to back, as the hole fields of a round lie.
  const CHAR holes[9] = {'5', 0, 0, '1', '2', '3', '4', 0, 0};
  EXPECT_EQ(number_from_field(holes, 3), 5);
  EXPECT_EQ(number_from_field(holes + 3, 3), 123);  // a full field stops at its end
  EXPECT_EQ(number_from_field(holes + 6, 3), 4);
  const CHAR empty[3] = {0, '9', '9'};
  EXPECT_EQ(number_from_field(empty, 3), 0);  // bytes behind the terminator do not count
}

TEST(NumberText, AWholeNumberIsASignAndDigitsAlone) {
  struct whole_case {
    std::string text;
    BOOL whole;
  } cases[] = {
      {"7", TRUE},
      {"007", TRUE},
      {"-3", TRUE},
      {"+8", TRUE},
      {"99999999999999999999", TRUE},
      {"", FALSE},
      {"+", FALSE},
      {"-", FALSE},
      {" 5", FALSE},
      {"5 ", FALSE},
      {"12ab", FALSE},
      {"4.5", FALSE},
      {"--5", FALSE},
      {"+-5", FALSE},
      {"1-", FALSE},
      {"\xe9"
       "5",
       FALSE},
      {std::string("5\0", 2), FALSE},  // a terminator is no part of a number
  };
  for (const whole_case& c : cases)
    EXPECT_EQ(is_whole_number_text(c.text.data(), (ULONG)c.text.size()), c.whole)
        << "text \"" << c.text << "\"";
}

TEST(NumberText, NumbersAreWrittenAsPrintfWritesThem) {
  const LONG values[] = {0, 1, 7, 9, 10, 42, 99, 100, 999, 1000, 65535, -1, -9, -10, -99, INT_MAX, INT_MIN};
  for (LONG value : values) {
    for (int width : {0, 1, 2, 3, 5, 12}) {
      char want[32];
      std::snprintf(want, sizeof want, "%*d", width, (int)value);
      char got[32];
      std::memset(got, '#', sizeof got);
      PSZ end = write_number(got, value, width);
      EXPECT_EQ(std::string(got, (size_t)(end - got)), want) << value << " in " << width;
      EXPECT_EQ(*end, '#') << "nothing written after " << value << " in " << width;
    }
  }
}

struct field_case {
  const char* bytes;
  ULONG size;
  ULONG length;
};

TEST(FieldText, LengthIsUpToTheFirstZeroByteOrTheWholeField) {
  const field_case cases[] = {
      {"abc\0\0", 5, 3}, {"abcde", 5, 5}, {"\0bcde", 5, 0}, {"ab\0de", 5, 2}, {"", 0, 0},
  };
  for (const field_case& c : cases) EXPECT_EQ(field_length(c.bytes, c.size), c.length) << c.bytes;
}

TEST(FieldText, EqualityIsOfWholeTextsExactlyAndWithCase) {
  CHAR name[35] = "Jo Smith";
  EXPECT_TRUE(field_equals_text(name, sizeof name, "Jo Smith"));
  EXPECT_FALSE(field_equals_text(name, sizeof name, "Jo Smit"));
  EXPECT_FALSE(field_equals_text(name, sizeof name, "Jo Smithe"));
  EXPECT_FALSE(field_equals_text(name, sizeof name, "jo smith"));
  EXPECT_FALSE(field_equals_text(name, sizeof name, ""));
  const CHAR full[4] = {'A', 'b', 'c', 'd'};  // no terminator: the whole field is the text
  EXPECT_TRUE(field_equals_text(full, sizeof full, "Abcd"));
  EXPECT_FALSE(field_equals_text(full, sizeof full, "Abc"));
  const CHAR none[4] = {0, 'x', 0, 0};
  EXPECT_TRUE(field_equals_text(none, sizeof none, ""));
}

}  // namespace

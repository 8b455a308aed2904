// remove_spaces and the texts that tell the user why a save failed.
#include <gtest/gtest.h>

#include <cstring>

#include "golf/roster/remove_spaces.h"
#include "golf/roster/save_failure.h"

namespace {

// Checks two helpers that write into a buffer owned by the caller. remove_spaces shortens a text
// in place, and save_failure_text joins the caller's opening words, the file name and a reason
// picked by the OS/2 error code. For each helper a table covers the ordinary cases, and a further
// test goes to the limit of the buffer.
TEST(RemoveSpaces, TakesOutEveryBlankAndNothingElse) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"", ""},
      {"Jack", "Jack"},
      {"Mary Ann", "MaryAnn"},
      {"  Van  der  Berg  ", "VanderBerg"},
      {"   ", ""},
      {"\tTab\tand Line\n", "\tTab\tandLine\n"},  // other white space stays
      {"M\x81ller Jr", "M\x81llerJr"},            // code-page bytes are not blanks
  };
  for (const Case& c : cases) {
    // The table holds string literals, which may not be modified, so each text is copied before it
    // is edited in place.
    char text[128];
    std::strcpy(text, c.text);
    remove_spaces(text);
    // The brackets make leading and trailing blanks visible in a failure message.
    EXPECT_STREQ(text, c.want) << "[" << c.text << "]";
  }
}

TEST(RemoveSpaces, HandlesTheLongestText) {
  char text[128];
  // Even positions 0 to 126 get the 64 letters and odd ones the 63 blanks, so with the terminator
  // at 127 the buffer is full.
  for (int i = 0; i < 127; i++) text[i] = i % 2 ? ' ' : 'a';
  text[127] = '\0';
  remove_spaces(text);
  EXPECT_EQ(std::string(text), std::string(64, 'a'));
}

// Codes with the same cause for the user share one sentence, such as access denied and write
// protect. ERROR_GEN_FAILURE gets the general sentence, which gives the code's number, 31.
TEST(SaveFailureText, SaysWhyInWordsTheUserKnows) {
  struct Case {
    APIRET rc;
    const char* want;
  } cases[] = {
      {ERROR_DISK_FULL, "The golfer could not be saved: the disk that holds GOLFER.DAT is full."},
      {ERROR_ACCESS_DENIED, "The golfer could not be saved: GOLFER.DAT is read-only or may not be written."},
      {ERROR_WRITE_PROTECT, "The golfer could not be saved: GOLFER.DAT is read-only or may not be written."},
      {ERROR_SHARING_VIOLATION, "The golfer could not be saved: GOLFER.DAT is in use by another program."},
      {ERROR_LOCK_VIOLATION, "The golfer could not be saved: GOLFER.DAT is in use by another program."},
      {ERROR_PATH_NOT_FOUND,
       "The golfer could not be saved: the folder of GOLFER.DAT is gone (removed, renamed or not there)."},
      {ERROR_WRITE_FAULT,
       "The golfer could not be saved: the disk that holds GOLFER.DAT could not be read or written."},
      {ERROR_TOO_MANY_OPEN_FILES,
       "The golfer could not be saved: the system has no room left for GOLFER.DAT (too "
       "many open files or too little memory)."},
      {ERROR_FILENAME_EXCED_RANGE, "The golfer could not be saved: the path of GOLFER.DAT is too long."},
      {ERROR_GEN_FAILURE, "The golfer could not be saved: the system reported error 31 on GOLFER.DAT."},
  };
  for (const Case& c : cases) {
    char text[SAVE_FAILURE_TEXT_SIZE];
    save_failure_text(text, "The golfer could not be saved", "GOLFER.DAT", c.rc);
    EXPECT_STREQ(text, c.want) << c.rc;
  }
}

TEST(SaveFailureText, ALongTextIsCutNotOverflowed) {
  // The 16 extra bytes, filled with '#', reveal a write past the size that the function may use.
  char text[SAVE_FAILURE_TEXT_SIZE + 16];
  std::memset(text, '#', sizeof text);
  std::string what(300, 'w');
  save_failure_text(text, what.c_str(), "ROUNDS.DA2", ERROR_DISK_FULL);
  EXPECT_EQ(std::strlen(text), (size_t)SAVE_FAILURE_TEXT_SIZE - 1);
  // The first byte past the limit is untouched, so the terminator took the last allowed place,
  // SAVE_FAILURE_TEXT_SIZE - 1.
  EXPECT_EQ(text[SAVE_FAILURE_TEXT_SIZE], '#');
}

}  // namespace

// The command line: the first argument's number, taken to 16 bits, chooses the background picture.
#include <gtest/gtest.h>

#include <vector>

#include "golf/shell/globals.h"
#include "golf/shell/shell.h"

namespace {

// An argument list is passed to take_arguments, which leaves its count and number in argcount and
// argument, and background_picture_id then gives the picture. Numbers 1 to 3 choose 9051 to 9053,
// and the other numbers tried give 9050.
struct PictureCase {
  std::vector<const char*> args;  // after the program name
  ULONG picture;
};

ULONG picture_for(std::vector<const char*> args) {
  std::vector<char*> argv;
  static char name[] = "golf";
  argv.push_back(name);
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  // The list ends in a null as in main, and the count passed leaves it out.
  argv.push_back(nullptr);
  take_arguments((int)argv.size() - 1, argv.data());
  return background_picture_id();
}

TEST(Arguments, FirstArgumentChoosesThePicture) {
  // Wrapping to 16 bits comes before the choice: 65537 - 65536 and -65535 + 65536 both give 1,
  // hence 9051.
  const PictureCase cases[] = {
      {{}, 9050},         {{"2"}, 9052},   {{"3abc"}, 9053},  {{"1"}, 9051},      {{"0"}, 9050},
      {{"4"}, 9050},      {{"-1"}, 9050},  {{"x"}, 9050},     {{"65537"}, 9051},  {{"1", "2"}, 9051},
      {{"  +3"}, 9053},   {{""}, 9050},    {{"65539"}, 9053}, {{"-65535"}, 9051}, {{"99"}, 9050},
      {{"2", "x"}, 9052}, {{"\t2"}, 9050},  // blanks only before the number: a tab is not one
  };
  for (const PictureCase& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string("\"") + a + "\" ";
    EXPECT_EQ(picture_for(c.args), c.picture) << "arguments " << shown;
  }
}

TEST(Arguments, NumberIsKeptTo16BitsAnd99WithoutArgument) {
  picture_for({});
  EXPECT_EQ(argcount, 1);
  EXPECT_EQ(argument, 99);
  picture_for({"65537"});
  EXPECT_EQ(argcount, 2);
  EXPECT_EQ(argument, 1);
  picture_for({"40000", "7"});
  EXPECT_EQ(argcount, 3);
  EXPECT_EQ(argument, (SHORT)(40000 - 65536));
}

}  // namespace

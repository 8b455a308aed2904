// The start and end sounds: the command processor's argument block byte for byte, the existence
// test of the wave files, and the command processor started with the block and waited for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "golf/shell/shell.h"
#include "support/temp_folder.h"

namespace {

std::string block_of(PCSZ args) {
  CHAR block[SOUND_BLOCK_SIZE];
  std::memset(block, 'x', sizeof block);  // every byte must be written
  sound_argument_block(args, block);
  return std::string(block, sizeof block);
}

TEST(SoundBlock, StartAndEndBlocksByteForByte) {
  std::string start = std::string("CMD.EXE") + '\0' + "/C play file=golf.wav";
  start.resize(SOUND_BLOCK_SIZE, '\0');
  std::string end = std::string("CMD.EXE") + '\0' + "/C play file=golf2.wav";
  end.resize(SOUND_BLOCK_SIZE, '\0');
  EXPECT_EQ(block_of("/C play file=" SOUND_START_FILE), start);
  EXPECT_EQ(block_of("/C play file=" SOUND_END_FILE), end);
}

TEST(SoundBlock, LongArgumentsStillEndWithTwoZeros) {
  std::string args(200, 'a');
  std::string b = block_of(args.c_str());
  EXPECT_EQ(b.substr(0, 8), std::string("CMD.EXE") + '\0');
  EXPECT_EQ(b.substr(8, SOUND_BLOCK_SIZE - 10), std::string(SOUND_BLOCK_SIZE - 10, 'a'));
  EXPECT_EQ(b.substr(SOUND_BLOCK_SIZE - 2), std::string(2, '\0'));
}

// Each test in an empty current directory; TEVORA_CMD names a stand-in command processor that
// writes its arguments, one a line, to args.txt.
class SoundPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.make("golf-sounds"));
    dir_ = folder_.path();
    ASSERT_TRUE(folder_.enter());
    std::ofstream(dir_ + "/cmd") << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do echo \"$a\"; done > " << dir_
                                 << "/args.txt\n";
    std::filesystem::permissions(dir_ + "/cmd", std::filesystem::perms::owner_all);
    folder_.set_env("TEVORA_CMD", dir_ + "/cmd");
  }
  void TearDown() override { folder_.remove(); }
  std::string args() {
    std::ifstream in(dir_ + "/args.txt");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir_;
  TempFolder folder_;
};

TEST_F(SoundPlay, PlaySoundStartsTheCommandProcessorWithItsArguments) {
  play_sound();
  EXPECT_EQ(args(), dir_ + "/cmd\n/C\nplay\nfile=golf.wav\n");
  play_sound2();
  EXPECT_EQ(args(), dir_ + "/cmd\n/C\nplay\nfile=golf2.wav\n");
}

TEST_F(SoundPlay, MissingCommandProcessorIsNotReported) {
  folder_.set_env("TEVORA_CMD", dir_ + "/no-such-cmd");
  play_sound();  // returns; nothing to examine
  EXPECT_EQ(args(), "");
}

TEST_F(SoundPlay, WaveFileExistenceIsAPlainNameTest) {
  EXPECT_FALSE(sound_file_exists(SOUND_START_FILE));
  std::ofstream("golf.wav") << "RIFF";
  EXPECT_TRUE(sound_file_exists(SOUND_START_FILE));
  EXPECT_FALSE(sound_file_exists(SOUND_END_FILE));
  std::filesystem::create_directory("golf2.wav");
  EXPECT_FALSE(sound_file_exists(SOUND_END_FILE)) << "a directory is no wave file";
}

}  // namespace

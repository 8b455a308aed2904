// The start and end sounds: the command processor's argument block byte for byte, the existence
// test of the wave files, and the command processor started with the block and waited for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "golf/shell/shell.h"
#include "support/host_text.h"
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
    put_file(dir_ + "/cmd",
             "#!/bin/sh\nfor a in \"$0\" \"$@\"; do echo \"$a\"; done > " + dir_ + "/args.txt\n");
    std::filesystem::permissions(dir_ + "/cmd", std::filesystem::perms::owner_all);
    folder_.set_env("TEVORA_CMD", dir_ + "/cmd");
  }
  void TearDown() override { folder_.remove(); }
  std::string args() { return file_text(dir_ + "/args.txt"); }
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
  put_file("golf.wav", "RIFF");
  EXPECT_TRUE(sound_file_exists(SOUND_START_FILE));
  EXPECT_FALSE(sound_file_exists(SOUND_END_FILE));
  std::filesystem::create_directory("golf2.wav");
  EXPECT_FALSE(sound_file_exists(SOUND_END_FILE)) << "a directory is no wave file";
}

// A wave header: RIFF, WAVE, a "fmt " chunk with `rate` bytes a second, an optional chunk before
// the data, and a "data" chunk claiming `bytes`.
std::string wave(unsigned rate, unsigned bytes, unsigned extra = 0) {
  auto le = [](unsigned v) {
    return std::string{(char)(v & 255), (char)(v >> 8 & 255), (char)(v >> 16 & 255), (char)(v >> 24)};
  };
  std::string fmt = "fmt " + le(16) + std::string(8, '\1') + le(rate) + std::string(4, '\2');
  std::string more = extra ? "LIST" + le(extra) + std::string(extra, 'x') : "";
  return "RIFF" + le(36 + bytes) + "WAVE" + fmt + more + "data" + le(bytes);
}

TEST_F(SoundPlay, TheWaitIsTheSoundsLengthAndAMargin) {
  const struct {
    const char* what;
    std::string bytes;
    ULONG ms;
  } cases[] = {
      {"two seconds", wave(88200, 176400), 2000 + SOUND_MARGIN_MS},
      {"half a second after another chunk", wave(44100, 22050, 30), 500 + SOUND_MARGIN_MS},
      {"an hour, counted up to the longest", wave(1000, 3600000), SOUND_LONGEST_MS + SOUND_MARGIN_MS},
      {"no rate", wave(0, 1000), SOUND_MARGIN_MS},
      {"no wave file", "RIFF", SOUND_MARGIN_MS},
      {"a chunk claiming more than the file", "RIFF\0\0\0\0WAVELIST\xff\xff\xff\xff", SOUND_MARGIN_MS},
  };
  for (const auto& c : cases) {
    put_file("golf.wav", c.bytes);
    EXPECT_EQ(sound_wait_limit(SOUND_START_FILE), c.ms) << c.what;
  }
  EXPECT_EQ(sound_wait_limit(SOUND_END_FILE), (ULONG)SOUND_MARGIN_MS) << "a missing file";
}

// A player that never ends: the sound is given up after the wait, and nothing of it keeps running.
TEST_F(SoundPlay, AHungPlayerIsStoppedAndTheProgramGoesOn) {
  put_file("golf.wav", wave(88200, 0));
  put_file(dir_ + "/cmd", "#!/bin/sh\necho $$ > " + dir_ + "/args.txt\nexec /bin/sleep 1000\n");
  play_sound();
  pid_t pid = (pid_t)std::stol(args());
  bool gone = false;
  for (int i = 0; i < 2000 && !gone; i++) {
    std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    gone = stat.empty() || stat.find(") Z") != std::string::npos;
    if (!gone) usleep(5000);
  }
  EXPECT_TRUE(gone);
}

}  // namespace

// The start and end sounds golf.wav and golf2.wav: 16-bit PCM mono at 22050 Hz, about a second
// long, loud enough to hear, never clipped, starting and ending in silence (no click), and in
// step with the script that makes them.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "asset_files.h"

namespace {

using assets::le;
using Bytes = std::vector<std::uint8_t>;

Bytes sound(const std::string& name) {
  return assets::read_bytes(assets::source("golf/resources/sounds/" + name));
}

// The offset of a chunk's data in a RIFF file and its length; 0 and 0 when it is absent.
std::pair<std::size_t, std::size_t> chunk(const Bytes& b, const char* id) {
  for (std::size_t at = 12; at + 8 <= b.size(); at += 8 + ((le(b, at + 4, 4) + 1) & ~1u))
    if (std::equal(id, id + 4, b.begin() + at)) return {at + 8, le(b, at + 4, 4)};
  return {0, 0};
}

TEST(Sounds, AreShortMonoPcmThatStartsAndEndsInSilence) {
  for (const char* name : {"golf.wav", "golf2.wav"}) {
    SCOPED_TRACE(name);
    Bytes b = sound(name);
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    auto [fmt, fmt_len] = chunk(b, "fmt ");
    ASSERT_GE(fmt_len, 16u);
    EXPECT_EQ(le(b, fmt, 2), 1u) << "PCM";
    EXPECT_EQ(le(b, fmt + 2, 2), 1u) << "mono";
    EXPECT_EQ(le(b, fmt + 4, 4), 22050u);
    EXPECT_EQ(le(b, fmt + 8, 4), 44100u) << "byte rate";
    EXPECT_EQ(le(b, fmt + 12, 2), 2u) << "block align";
    EXPECT_EQ(le(b, fmt + 14, 2), 16u) << "bits per sample";
    auto [data, data_len] = chunk(b, "data");
    ASSERT_GT(data_len, 0u);
    ASSERT_LE(data + data_len, b.size());
    double seconds = data_len / 2 / 22050.0;
    EXPECT_GE(seconds, 0.6);
    EXPECT_LE(seconds, 1.5);
    int peak = 0;
    std::size_t count = data_len / 2;
    auto sample = [&](std::size_t i) {
      return static_cast<int>(static_cast<std::int16_t>(le(b, data + 2 * i, 2)));
    };
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(sample(i)));
    EXPECT_GE(peak, 8000) << "audible";
    EXPECT_LE(peak, 30000) << "headroom, no clipping";
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_LE(std::abs(sample(i)), 300) << "starts in silence";
      EXPECT_LE(std::abs(sample(count - 1 - i)), 300) << "ends in silence";
    }
  }
}

TEST(Sounds, MatchTheScriptThatMakesThem) {
  assets::ScratchDir out;
  ASSERT_EQ(assets::run_python("golf/resources/sounds/make-sounds.py", assets::quoted(out.path())), 0);
  for (const char* name : {"golf.wav", "golf2.wav"})
    EXPECT_EQ(assets::read_bytes(out.path() / name), sound(name))
        << name << ": run golf/resources/sounds/make-sounds.py and commit the results";
}

}  // namespace

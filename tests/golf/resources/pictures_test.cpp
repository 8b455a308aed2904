// The background pictures and the program icon: the committed BMPs are uncompressed Windows
// bitmaps of the sizes and depths the main window loads, the strip where the selection line is
// drawn stays calm and light, the SVG sources are in step with their generator, and the icon
// PNGs have the sizes the About box and the desktop use.

#include <cmath>
#include <string>

#include "asset_files.h"

namespace {

using assets::le;
using Bytes = std::vector<std::uint8_t>;

struct Picture {
  int id, width, height, bits;
};

const Picture kPictures[] = {
    {9050, 630, 420, 1}, {9051, 630, 470, 24}, {9052, 630, 470, 24}, {9053, 630, 470, 24}};

Bytes picture(int id) {
  return assets::read_bytes(assets::source("golf/resources/pictures/" + std::to_string(id) + ".bmp"));
}

TEST(Pictures, AreUncompressedBitmapsOfTheirSizeAndDepth) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE(p.id);
    Bytes b = picture(p.id);
    ASSERT_GT(b.size(), 54u);
    std::uint32_t stride = ((p.width * p.bits + 31) / 32) * 4;
    std::uint32_t palette = p.bits == 1 ? 2 : 0;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le(b, 2, 4), b.size()) << "file size field";
    EXPECT_EQ(le(b, 10, 4), 54 + 4 * palette) << "pixel data offset";
    EXPECT_EQ(le(b, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(le(b, 18, 4), static_cast<std::uint32_t>(p.width));
    EXPECT_EQ(le(b, 22, 4), static_cast<std::uint32_t>(p.height)) << "positive: rows stored bottom-up";
    EXPECT_EQ(le(b, 26, 2), 1u) << "planes";
    EXPECT_EQ(le(b, 28, 2), static_cast<std::uint32_t>(p.bits));
    EXPECT_EQ(le(b, 30, 4), 0u) << "BI_RGB, no compression";
    EXPECT_EQ(le(b, 34, 4), stride * p.height);
    EXPECT_EQ(b.size(), 54 + 4 * palette + stride * p.height);
  }
}

TEST(Pictures, MonochromePaletteIsWhiteForClearAndBlackForSetBits) {
  Bytes b = picture(9050);
  ASSERT_GE(b.size(), 62u);
  EXPECT_EQ(le(b, 46, 4), 2u) << "two palette entries";
  EXPECT_EQ(le(b, 54, 4), 0x00FFFFFFu) << "entry 0, clear bits: white";
  EXPECT_EQ(le(b, 58, 4), 0x00000000u) << "entry 1, set bits: black";
}

// Brightness (0..255) of pixel (x, y), y counted from the bottom row, in a 24-bit picture.
double brightness(const Bytes& b, int width, int x, int y) {
  std::size_t at = 54 + static_cast<std::size_t>(y) * (((width * 24 + 31) / 32) * 4) + 3 * x;
  return 0.114 * b[at] + 0.587 * b[at + 1] + 0.299 * b[at + 2];
}

// The selection line is drawn in black five pixels from the lower-left corner; the strip it
// covers (330 x 24 pixels) must be light and even so that the text reads.
TEST(Pictures, SelectionLineStripIsCalmAndLight) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE(p.id);
    Bytes b = picture(p.id);
    ASSERT_EQ(b.size(), 54 + 4 * (p.bits == 1 ? 2 : 0) + ((p.width * p.bits + 31) / 32) * 4 * p.height);
    if (p.bits == 1) {
      int set = 0, stride = ((p.width + 31) / 32) * 4;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 330; ++x) set += (b[62 + y * stride + x / 8] >> (7 - x % 8)) & 1;
      EXPECT_LE(set, 330 * 24 / 100) << "at most 1% of the strip drawn";
      continue;
    }
    double sum = 0, sq = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 330; ++x) {
        double v = brightness(b, p.width, x, y);
        sum += v, sq += v * v;
      }
    double n = 330.0 * 24, mean = sum / n, sd = std::sqrt(sq / n - mean * mean);
    EXPECT_GE(mean, 140.0);
    EXPECT_LE(sd, 16.0);
  }
}

TEST(Pictures, SvgSourcesMatchTheirGenerator) {
  assets::ScratchDir out;
  ASSERT_EQ(assets::run_python("golf/resources/pictures/make-svgs.py", assets::quoted(out.path())), 0);
  for (const auto& p : kPictures) {
    std::string name = std::to_string(p.id) + ".svg";
    EXPECT_EQ(file_text(out.path() / name), file_text(assets::source("golf/resources/pictures/" + name)))
        << name << ": run golf/resources/pictures/make-pictures.sh and commit the results";
  }
}

TEST(ProgramIcon, PngsHaveTheirSizes) {
  for (std::uint32_t size : {32u, 48u}) {
    Bytes b = assets::read_bytes(assets::source("golf/resources/icons/99-" + std::to_string(size) + ".png"));
    ASSERT_GT(b.size(), 24u) << size;
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG");
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
    auto be = [&](std::size_t at) {
      return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
    };
    EXPECT_EQ(static_cast<std::uint32_t>(be(16)), size);
    EXPECT_EQ(static_cast<std::uint32_t>(be(20)), size);
  }
  EXPECT_TRUE(std::filesystem::exists(assets::source("golf/resources/icons/99.svg")));
}

}  // namespace

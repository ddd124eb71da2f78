/*
 * Builds mip levels by different routes, from pixels, from PNG bytes and as a stream of bands, and
 * checks that they agree exactly. Patterned supplies pictures whose neighbouring pixels differ,
 * and Assembled lays streamed bands back into whole levels for comparison with MipChain::Of. The
 * last tests pin down the filter on an odd side and what a truncated file yields.
 */
#include "engine/render/MipChain.h"

#include "support/RenderTest.h"

namespace engine {
namespace {

using namespace support;

Pixels Patterned(PixelSize size) {
  Pixels picture(size.width, size.height);
  uint8_t shade = 0;
  for (Color32& c : picture.colors) {
    // The uint8_t wraps at 256: after 222 comes 3. Alpha is taken from it too, so the pictures are
    // not opaque.
    shade += 37;
    c = {shade, uint8_t(shade * 3), 200, uint8_t(shade * 5)};
  }
  return picture;
}

TEST(MipChainTest, LevelsAreTheSameFromAFileAndWithoutTheFinerOnes) {
  for (const PixelSize size : {PixelSize{16, 8}, {27, 45}, {1, 9}, {9, 1}}) {
    const Pixels picture = Patterned(size);
    const MipChain whole = MipChain::Of(picture, {0, 3});
    const MipChain coarse = MipChain::OfPng(EncodePng(picture), size, {2, 3});
    ASSERT_EQ(coarse.levels.size(), 2u);
    EXPECT_TRUE(coarse.levels[0] == whole.levels[2] && coarse.levels[1] == whole.levels[3]);
    EXPECT_FALSE(coarse.opaque);
  }
}

// Lays the bands over levels of the chain's sizes, which start out in a colour that no band has.
std::vector<Pixels> Assembled(const MipChain& like, const std::function<bool(const MipChain::BandSink&)>& stream,
                              bool& opaque) {
  std::vector<Pixels> levels;
  for (const Pixels& level : like.levels) levels.emplace_back(level.width, level.height, Color32{1, 2, 3, 4});
  opaque = stream([&](MipBand band) {
    // band.level counts from the full-size picture, so with a range of {1, 3} level 1 goes to
    // index 0. The width check below matters for the copy, which runs on through consecutive rows.
    Pixels& level = levels.at(band.level - like.firstLevel);
    ASSERT_EQ(band.rows.width, level.width);
    ASSERT_LE(band.firstRow + band.rows.height, level.height);
    std::ranges::copy(band.rows.colors, &level.At(0, band.firstRow));
  });
  return levels;
}

TEST(MipChainTest, BandsMakeUpTheSameLevels) {
  Pixels solid(700, 300, kRed);
  auto truncated = EncodePng(Patterned({600, 500}));
  truncated.resize(truncated.size() / 2);
  const struct {
    Pixels picture;
    std::vector<uint8_t> png;
    MipRange range;
  } cases[] = {
      {Patterned({1200, 901}), {}, {0, 3}},  // bands of several rows, the last one short
      {Patterned({27, 45}), {}, {1, 3}},
      {Patterned({5000, 3}), {}, {0, 2}},  // wider than a band
      {solid, {}, {0, 3}},
      {Pixels(600, 500), truncated, {0, 3}},  // read partly, then again as clear
  };
  for (const auto& [picture, png, range] : cases) {
    const std::vector<uint8_t> file = png.empty() ? EncodePng(picture) : png;
    const PixelSize size{picture.width, picture.height};
    const MipChain whole = MipChain::Of(picture, range);
    bool opaque = false;
    const auto fromFile = Assembled(
        whole, [&](const auto& take) { return MipChain::StreamOfPng(file, size, range, take); }, opaque);
    EXPECT_TRUE(fromFile == whole.levels) << size.width << " x " << size.height;
    EXPECT_EQ(opaque, whole.opaque);
    const auto fromPixels = Assembled(
        whole, [&](const auto& take) { return MipChain::StreamOf(picture, range, take); }, opaque);
    EXPECT_TRUE(fromPixels == whole.levels) << size.width << " x " << size.height;
    EXPECT_EQ(opaque, whole.opaque);
  }
}

TEST(MipChainTest, AnOddSideKeepsItsEdgeAndClearPixelsLendNoColour) {
  Pixels picture(4, 5, {0, 255, 0, 0});
  for (int x = 0; x < 4; ++x) picture.At(x, 4) = kRed;
  const Pixels half = MipChain::Of(picture, {1, 1}).levels[0];
  // A quarter of the red edge row reaches the level: 255 / 4 rounds to 64, in red and alpha alike,
  // since levels hold premultiplied colour. The clear green adds nothing. The picture's last row
  // shows up in row 0, so levels run bottom to top.
  EXPECT_THAT(half.At(0, 0), IsColor(Color32{64, 0, 0, 64}));
  EXPECT_EQ(half.At(0, 1), (Color32{0, 0, 0, 0}));
}

TEST(MipChainTest, ATruncatedFileIsClear) {
  auto png = EncodePng(Patterned({64, 64}));
  png.resize(png.size() / 2);
  EXPECT_TRUE(MipChain::OfPng(png, {64, 64}, {}).levels[0] == Pixels(64, 64));
}

}  // namespace
}  // namespace engine

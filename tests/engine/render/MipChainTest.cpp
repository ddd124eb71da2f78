#include "engine/render/MipChain.h"

#include "support/RenderTest.h"

namespace engine {
namespace {

using namespace support;

Pixels Patterned(PixelSize size) {
  Pixels picture(size.width, size.height);
  uint8_t shade = 0;
  for (Color32& c : picture.colors) {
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

TEST(MipChainTest, AnOddSideKeepsItsEdgeAndClearPixelsLendNoColour) {
  Pixels picture(4, 5, {0, 255, 0, 0});
  for (int x = 0; x < 4; ++x) picture.At(x, 4) = kRed;
  const Pixels half = MipChain::Of(picture, {1, 1}).levels[0];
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

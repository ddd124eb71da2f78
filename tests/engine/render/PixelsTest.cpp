#include "engine/render/Pixels.h"

#include "support/RenderTest.h"

namespace engine {
namespace {

using namespace support;

TEST(Pixels, SurvivesPngAndRefusesDamage) {
  Pixels picture(3, 2, kRed);
  picture.At(2, 1) = {1, 2, 3, 4};
  std::vector<uint8_t> png = EncodePng(picture);
  EXPECT_EQ(ReadPngSize(png), (PixelSize{3, 2}));
  EXPECT_EQ(DecodePng(png), picture);

  png.resize(png.size() - 20);
  EXPECT_FALSE(DecodePng(png));
  EXPECT_EQ(Texture::FromPng(png)->ReadPixels(), Pixels(3, 2));
  EXPECT_EQ(Texture::FromPng({1, 2, 3}), nullptr);
  EXPECT_FALSE(ReadPngSize(EncodePng(Pixels(kMaxPictureSide + 1, 1))));
}

TEST(Pixels, CropsPastItsEdges) {
  Pixels picture(2, 2, kRed);
  picture.At(1, 0) = kBlue;
  Pixels wanted(3, 2);
  wanted.At(0, 1) = kBlue;
  EXPECT_EQ(picture.Cropped({1, -1, 3, 2}), wanted);
  EXPECT_EQ(picture.Cropped({5, 0, 1, 1}), Pixels(1, 1));
}

TEST(Pixels, ResizingBlendsWithoutTheColourOfTransparentPixels) {
  Pixels picture(2, 1, kRed);
  picture.At(1, 0) = kBlue;
  EXPECT_THAT(picture.Resized(1, 3).At(0, 2), IsColor(Color32{128, 0, 128}));
  picture.At(1, 0).a = 0;
  EXPECT_THAT(picture.Resized(1, 1).At(0, 0), IsColor(Color32{255, 0, 0, 128}));
}

}  // namespace
}  // namespace engine

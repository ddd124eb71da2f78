/*
 * Checks pictures on the CPU side: the PNG round trip and damaged files, a texture that switches
 * from its pixels to encoded bytes, cropping and resizing. Expected pictures are written out by
 * hand and compared whole or pixel by pixel.
 */
#include "engine/render/Pixels.h"

#include "engine/render/PictureTexture.h"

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

  // Only the end is cut off, so the size at the front can still be read: the texture exists at 3 x
  // 2 but reads as clear, whereas three stray bytes give no texture.
  png.resize(png.size() - 20);
  EXPECT_FALSE(DecodePng(png));
  EXPECT_EQ(Texture::FromPng(png)->ReadPixels(), Pixels(3, 2));
  EXPECT_EQ(Texture::FromPng({1, 2, 3}), nullptr);
  EXPECT_FALSE(ReadPngSize(EncodePng(Pixels(kMaxPictureSide + 1, 1))));
}

TEST(Pixels, AnEncodedPictureIsReadFromItsFileFromThenOn) {
  Pixels picture(3, 2, kRed);
  picture.At(2, 1) = {1, 2, 3, 4};
  const auto texture = std::static_pointer_cast<PictureTexture>(Texture::FromPixels(Pixels(3, 2, kBlue)));
  EXPECT_FALSE(texture->Encoded());
  // A file that differs from the pixels shows which of them is read.
  texture->SetEncoded(EncodePng(picture));
  EXPECT_EQ(*texture->Encoded(), EncodePng(picture));
  EXPECT_EQ(texture->ReadPixels(), picture);
  EXPECT_EQ(texture->Decode({0, 1}).levels.size(), 2u);
  EXPECT_EQ(texture->Decode({0, 0}).levels[0].At(0, 0), Color32(kRed));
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
  // Alpha weights the mix, so red stays 255 while alpha halves to 128.
  EXPECT_THAT(picture.Resized(1, 1).At(0, 0), IsColor(Color32{255, 0, 0, 128}));
}

}  // namespace
}  // namespace engine

// The master tables against the baked bundles: whatever a row names must be there to draw.
#include <gtest/gtest.h>

#include <set>

#include "bake/art/Gallery.h"
#include "bake/scenery/InterfacePicture.h"
#include "data/DataSet.h"
#include "data/names/Texture_Names.h"
#include "data/names/XmlAnim_Kivora_Names.h"
#include "framework/assets/ParticleAtlas.h"
#include "platform/Environment.h"

namespace Qb::Kivo {
namespace {

using bake::Box;
using bake::Image;

// The fixture's gallery and RenderInterfacePicture both read from here, so their pictures can be
// compared.
std::filesystem::path BundleFolder() { return platform::Folders::Inside({}).bundles; }

class PicturesTest : public testing::Test {
 protected:
  int ActionCount(const std::string& animation) { return gallery.Tables(animation).actions.size(); }

  // Whether the back half of a look is solid just under a point, so that feet there rest on it.
  bool IsSolid(const AnimeData& look, int x, int y) {
    constexpr double kFootDepth = 2;
    Image pixel(1, 1);
    // The look is shifted so that the spot in question falls on the only pixel: for the point
    // (100, 200) it is drawn at (-100, -202), which brings (100, 202) to the corner.
    gallery.Draw(pixel, look.XmlName, look.Action, 0, {.x = -1.0 * x, .y = -y - kFootDepth});
    // The top byte is the alpha, and a half-transparent edge does not count as solid.
    return pixel.Pixels()[0] >> 24 == 0xff;
  }

  bake::Gallery gallery{BundleFolder()};
};

TEST_F(PicturesTest, EveryListedNameLoads) {
  for (int index = 0; index < Texture_Names::TEXTURE_ENUM_MAX; ++index) {
    EXPECT_TRUE(gallery.HasTexture(Texture_Names::GetFileName(index))) << Texture_Names::GetFileName(index);
  }
  for (const auto& name : XmlAnim_Kivora_Names::PhotoFileList) {
    // An assertion, because the next line reads the tables of this animation.
    ASSERT_TRUE(gallery.HasAnimation(name)) << name;
    EXPECT_TRUE(gallery.HasTexture(gallery.Tables(name).atlas)) << name;
  }
}

// Ink in a margin would blend into a neighbour's smaller mipmap levels, and a cell without ink is a missing picture.
TEST_F(PicturesTest, EachParticleHasInkInTheMiddleOfItsOwnCell) {
  const std::string atlas(kParticleAtlas);
  ASSERT_TRUE(gallery.HasTexture(atlas));
  const Image& image = gallery.Texture(atlas);
  // The atlas is one row of square cells in the order of kParticleShapes. The cuts below rely on
  // this size, so a wrong one ends the test.
  ASSERT_EQ(image.Width(), kParticleCellPixels * std::ssize(kParticleShapes));
  ASSERT_EQ(image.Height(), kParticleCellPixels);
  for (size_t cell = 0; cell < kParticleShapes.size(); ++cell) {
    const int left = static_cast<int>(cell) * kParticleCellPixels;
    // Cropping first makes the ink box relative to the cell, so the same margins hold for each
    // shape.
    const Box ink = image.Cropped({left, 0, kParticleCellPixels, kParticleCellPixels}).InkBox();
    EXPECT_GT(ink.width * ink.height, 0) << kParticleShapes[cell];
    EXPECT_GE(std::min(ink.x, ink.y), kParticleMargin) << kParticleShapes[cell];
    EXPECT_LE(std::max(ink.x + ink.width, ink.y + ink.height), kParticleCellPixels - kParticleMargin)
        << kParticleShapes[cell];
  }
}

// Gathers the picture names of the rows in use and then checks them all in one loop. Goods, food,
// items and places of the inactive kind are left out, while each bird must have its three
// pictures.
TEST_F(PicturesTest, EveryLiveRowHasItsPictures) {
  std::vector<std::string> textures;
  for (const auto& bird : DataSet::Chara) {
    textures.insert(textures.end(), {bird.CharaImageName, bird.FaceImageName, bird.CollectionImage});
  }
  for (const auto* list : {&DataSet::Goods, &DataSet::Gohan, &DataSet::Item}) {
    for (const auto& record : *list) {
      if (record.Type != GoodsKind::kInactive) textures.push_back(record.ImageName);
    }
  }
  for (const auto& place : DataSet::Place) {
    if (place.Type == PlaceKind::kInactive) continue;
    textures.push_back(NumberedName("place_", place.ID));
    const Image& background = gallery.Texture(TextureAssetName(place.FileName));
    // Compared as a pair, so that a failure prints both width and height.
    EXPECT_EQ(std::pair(background.Width(), background.Height()), std::pair(2048, 2731)) << place.FileName;
  }

  // A row whose drawing went missing would fall back on the stand-in of the unused ids.
  const Image& unusedIcon = gallery.Texture(Texture_Names::item_002);
  const Image& unusedPlace = gallery.Texture(Texture_Names::place_003);
  for (const auto& name : textures) {
    const Image& picture = gallery.Texture(TextureAssetName(name));
    EXPECT_TRUE(picture.InkBox().width > 0 && picture != unusedIcon && picture != unusedPlace) << name;
  }
  for (const auto& song : DataSet::Music) {
    // A song may name no guest, but a name that is given must load.
    EXPECT_TRUE(song.GuestTextureName.empty() || gallery.HasTexture(song.GuestTextureName)) << song.GuestTextureName;
  }
}

TEST_F(PicturesTest, EverySlotHasItsActions) {
  // The count must exceed the highest action used: a look with action 4 needs five actions, and
  // one with action 0 still needs three.
  for (const auto& bird : DataSet::CharaAnime) {
    // A song's cues switch among actions 0 to 2 of whatever the bird shows.
    for (const auto& [name, action] : bird.AnimeArray) EXPECT_GT(ActionCount(name), std::max(action, 2)) << name;
  }
  for (const auto& goods : DataSet::GoodsAnime) {
    for (const auto& [name, action] : goods.AnimeArray) {
      // Goods need the action after the listed one too: a look with action 2 must have at least
      // four, numbered 0 to 3. An empty name is a slot without a picture.
      EXPECT_TRUE(name.empty() || ActionCount(name) > action + 1) << name << " action " << action;
    }
  }
  // Food must have exactly six actions, neither fewer nor more.
  for (int food = 0; food < DataSet::GetGohanCount(); ++food) EXPECT_EQ(ActionCount(DataSet::Gohan[food].ImageName), 6);
  EXPECT_GE(ActionCount("suzume_000_anime"), 3);
  EXPECT_GE(ActionCount("suzume_000_ensou"), 4);
}

TEST_F(PicturesTest, EveryPoseIsAnchoredOnItsGoods) {
  for (int goods = 0; goods < kGoodsCount; ++goods) {
    // Many birds share a slot and frame of the same goods, and the set has each pair drawn and
    // checked once.
    std::set<std::pair<int, int>> slotsAndFrames;
    for (int bird = 0; bird < kCharaCount; ++bird) {
      const auto& set = *DataSet::FindAnimeSet(bird, goods);
      // Entry i of both arrays belongs to the same pose: the slot picks the look of the goods, and
      // the other number the frame whose anchor the bird uses.
      for (int i = 0; i < set.Count(); ++i) slotsAndFrames.emplace(set.GoodsAnimeArray[i], set.XYArray[i]);
    }
    for (const auto& [slot, frame] : slotsAndFrames) {
      const AnimeData& look = *DataSet::FindGoodsAnime(goods, slot);
      const auto& frames = gallery.Tables(look.XmlName).frames;
      ASSERT_GE(frames.size(), 15u) << look.XmlName;
      // A frame number beyond the table throws here and fails the test.
      const auto& row = frames.at(frame);
      EXPECT_TRUE(IsSolid(look, row[SpriteAnimFile::FRAME_G_X], row[SpriteAnimFile::FRAME_G_Y]))
          << look.XmlName << " slot " << slot << " frame " << frame;
    }
  }
}

TEST_F(PicturesTest, InterfacePicturesBorrowBakedArtInPlace) {
  const auto render = [](std::string_view body) {
    // The view box has the size of the images drawn directly below, so positions in both can be
    // compared as they are.
    return bake::RenderInterfacePicture(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 500 500">)" + std::string(body) + "</svg>",
        BundleFolder());
  };
  // Only the place and size of the ink are compared, not the pixels. The array lets the test
  // framework compare and print the four numbers together.
  const auto inkOf = [](const Image& image) {
    const auto [x, y, width, height] = image.InkBox();
    return std::array{x, y, width, height};
  };

  Image figure(500, 500), texture(500, 500);
  gallery.Draw(figure, "goods_034", 4, 10, {250, 400});
  texture.Draw(gallery.Texture("feather"), {20, 30});
  // The last two parts of the address are the action and the tick, the same 4 and 10 that the
  // direct drawing uses.
  EXPECT_EQ(inkOf(render(R"(<use href="baked:XmlAnim_Kivora_goods_034/4/10" x="250" y="400"/>)")), inkOf(figure));
  EXPECT_EQ(inkOf(render(R"(<image href="baked:feather" x="20" y="30" width="128" height="128"/>)")), inkOf(texture));
  // A name that is not in the bundles must stop the rendering and not leave a gap in the picture.
  EXPECT_THROW(render(R"(<image href="baked:Texture_goods_999"/>)"), std::runtime_error);
}

}  // namespace
}  // namespace Qb::Kivo

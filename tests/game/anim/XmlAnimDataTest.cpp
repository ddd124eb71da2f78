/*
 * Writes a small animation and its atlas into an archive, opens it as a bundle and checks what
 * comes out. Load gives null for an animation that is refused. The tests share one sound file: one
 * reads its tables, one asks for numbers outside them, and one damages a value or cuts the bytes
 * before loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"
#include "game/anim/Qb_XmlAnim_Data.h"

namespace Qb::Kivo {
namespace {

using File = SpriteAnimFile;

// Action 0 shows frame 0 twice and frame 1 once; action 1 is one tick of the empty frame 2.
File SoundFile() {
  File file;
  file.name = "test";
  file.atlas = "atlas";
  // The second module ends exactly at the atlas's corner, 224 + 32 = 256 and 250 + 6 = 256, so one
  // more row of height is already too much.
  file.modules = {{0, 0, 32, 16, 0}, {224, 250, 32, 6, 1}};
  // Frame 2 starts at sprite 2, just past the last one, which is allowed only because its count is
  // 0.
  file.frames = {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 2, -12, 34, 0, 0, 0, 0, 0, 7}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  file.sprites = {{0, -5, -9, 0, 0}, {1, 3, 4, 1, 0}};
  file.actions = {{0, 3, 0, 0, 0, 0}, {3, 1, 0, 0, 0, 0}};
  file.sequences = {{0, 2}, {1, 1}, {2, 1}};
  return file;
}

std::shared_ptr<Qb_XmlAnim_Data> Load(std::vector<uint8_t> bytes) {
  // Encoded once, as Load runs again for each shortened file.
  static const auto atlas = engine::EncodePng(engine::Pixels(256, 256));
  // The second name must equal the file's atlas field, by which the animation finds its texture.
  const std::vector<engine::ArchiveItem> items = {{"anim", engine::AssetKind::Data, std::move(bytes)},
                                                  {"atlas", engine::AssetKind::Texture, atlas}};
  return engine::Bundle::Open(engine::WriteArchive(items))->Get<Qb_XmlAnim_Data>("anim");
}

TEST(XmlAnimData, MakesItsTablesFromTheStoredRows) {
  const auto data = Load(SoundFile().Write());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->AssetName(), "test");
  EXPECT_EQ(data->MaxDrawLength(), 2);
  // Each sequence row is spread out to one entry per tick: frame 0 twice, then 1 and 2.
  EXPECT_THAT(data->m_sequences, testing::ElementsAre(0, 0, 1, 2));
  // The size is in units of 100 pixels. Then come the left, bottom, right and top edges in the
  // texture: 0, 1 - 16/256 = 0.9375, 32/256 = 0.125 and 1.
  EXPECT_THAT(std::span(data->m_texture_data).first(6), testing::ElementsAre(0.32f, 0.16f, 0, 0.9375f, 0.125f, 1));
  EXPECT_EQ(std::tuple(data->GetFrameGX(1), data->GetFrameGY(1), data->GetFrameCY(1)), std::tuple(-12, 34, 7));
  EXPECT_FALSE(data->CheckAnimEnd(1, 0, false));
  EXPECT_TRUE(data->CheckAnimEnd(1, 1, false));
  // In reverse, an action of one tick is already over at the time it starts from.
  EXPECT_TRUE(data->CheckAnimEnd(1, data->GetAnimStartTime(1, true), true));
}

TEST(XmlAnimData, NumbersOutsideTheTablesDoNoHarm) {
  const auto data = Load(SoundFile().Write());
  // A tick past the end gives the action's last frame, and one before the start its first.
  EXPECT_EQ(data->GetFrameID(0, 99), 1);
  EXPECT_EQ(data->GetFrameID(1, -1), 2);
  for (const int unknown : {-1, 3, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(data->GetFrameID(unknown, 0), Qb_XmlAnim_Data::kNoFrame);
    EXPECT_EQ(data->GetFrameGY(unknown), 0);
  }
}

TEST(XmlAnimData, RefusesDamagedAnimations) {
  // Each entry breaks one link between tables. For example, action 1 starts at tick 3 of 4, so a
  // count of 2 runs past the end.
  const std::map<std::string, void (*)(File&)> damages = {
      {"no atlas", [](File& f) { f.atlas = "other"; }},
      {"module outside the atlas", [](File& f) { ++f.modules[1][File::MODULE_H]; }},
      {"unknown module", [](File& f) { f.sprites[1][File::SPRITE_MODULE_ID] = 2; }},
      {"too many sprites", [](File& f) { f.frames[2][File::FRAME_SP_COUNT] = 1; }},
      {"unknown frame", [](File& f) { f.sequences[0][File::SEQUENCE_MODULE_ID] = -1; }},
      {"too many ticks", [](File& f) { f.actions[1][File::ACTION_SE_COUNT] = 2; }},
      {"empty action", [](File& f) { f.actions[1][File::ACTION_SE_COUNT] = 0; }}};
  for (const auto& [what, damage] : damages) {
    auto file = SoundFile();
    damage(file);
    EXPECT_FALSE(Load(file.Write())) << what;
  }
  // Every shorter length is tried, down to no bytes at all.
  for (auto bytes = SoundFile().Write(); !bytes.empty();) {
    bytes.pop_back();
    EXPECT_FALSE(Load(bytes)) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace Qb::Kivo

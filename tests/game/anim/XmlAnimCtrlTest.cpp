/*
 * Plays a small animation built in memory and checks which frame each tick shows, how plays end
 * and where the sprites are drawn. All players share the fixture's data and take it through
 * EntryData, after the direction or view type is set. Time moves only through world steps, three
 * to a tick.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Image.h"
#include "game/anim/Qb_XmlAnim_Ctrl.h"

namespace Qb::Kivo {
namespace {

using Player = Qb_XmlAnim_Ctrl;
using testing::ElementsAre;

constexpr int kFramesPerTick = 3;

class XmlAnimCtrlTest : public testing::Test {
 protected:
  // Action 0 shows frames 0 to 3 and action 1 frames 4 and 5. Frame 0 holds a plain and a mirrored sprite.
  XmlAnimCtrlTest() {
    SpriteAnimFile::Rows frames(6, SpriteAnimFile::Row(SpriteAnimFile::FRAME_LENGTH));
    // The other rows stay zero, so only frame 0 draws anything.
    frames[0][SpriteAnimFile::FRAME_SP_COUNT] = 2;
    data->EntryInitialize({{0, 0, 20, 10, 0}}, frames, {{0, 10, 5, 0, 0}, {0, 10, 5, 3, 0}},
                          {{0, 4, 0, 0, 0, 0}, {4, 2, 0, 0, 0, 0}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 6,
                          Texture::FromPixels({40, 20}), "test");
  }

  // The frame that shows in each of the next ticks.
  std::vector<int> Shown(int ticks) {
    std::vector<int> frames;
    for (int i = 0; i < ticks; ++i) {
      // The first step of a tick brings up its frame; the remaining steps use up the tick, so the
      // next round or call starts on a tick boundary.
      world.Step();
      frames.push_back(player.m_prev_frame);
      world.Step(kFramesPerTick - 1);
    }
    return frames;
  }

  World world;
  std::shared_ptr<Qb_XmlAnim_Data> data = std::make_shared<Qb_XmlAnim_Data>();
  Player& player = world.Top().AddChild("Figure").Add<Player>();
};

TEST_F(XmlAnimCtrlTest, LoopsInEachDirection) {
  using enum Player::ePlayDirection;
  // Reverse goes back to 3 without showing frame 0. Pingpong does not return to 0 either and shows
  // 1 twice where it turns.
  const std::pair<Player::ePlayDirection, std::vector<int>> cases[] = {
      {Default, {0, 1, 2, 3, 0, 1}}, {Reverse, {3, 2, 1, 3, 2, 1}}, {Pingpong, {0, 1, 2, 3, 2, 1, 1, 2, 3}}};
  for (const auto& [direction, frames] : cases) {
    player.m_play_direction = direction;
    // Entering the same data again restarts the player, now in the new direction.
    player.EntryData(data);
    EXPECT_EQ(Shown(frames.size()), frames);
  }
}

TEST_F(XmlAnimCtrlTest, AOneShotReturnsToLoopingTheActionBeforeIt) {
  player.EntryData(data);
  player.PlayOneShot(1, -1);
  // Action 1 lasts two ticks, and action 0 then starts again from its first frame.
  EXPECT_THAT(Shown(8), ElementsAre(4, 5, 0, 1, 2, 3, 0, 1));
  EXPECT_EQ(player.GetPlayCount(), 1);
}

TEST_F(XmlAnimCtrlTest, ALimitedPlayCallsBackOnceAndCanRemoveItsNode) {
  int ends = 0;
  player.EntryData(data);
  player.SetLoopOFF([&] { ++ends; }, false, 2, Player::ePlayEndAfter::Delete);
  // Two plays of four ticks take 8 * 3 = 24 steps, so after 23 the callback must still be waiting.
  world.Step(8 * kFramesPerTick - 1);
  EXPECT_EQ(ends, 0);
  world.Step(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(world.Top().ChildCount(), 0);
}

TEST_F(XmlAnimCtrlTest, FrozenItStillShowsAChangeOfActionAndNothingForAnUnknownOne) {
  player.EntryData(data);
  player.SetAnimationSpeed(0);
  // A time before the start shows the first frame.
  player.SetAnimationTimer(-7);
  EXPECT_THAT(Shown(2), ElementsAre(0, 0));
  EXPECT_FALSE(player.Mesh_GetRenderer()->Built().empty());
  // With speed 0 no tick passes, so the mesh must be rebuilt because of the action change itself.
  player.SetActionNumber(9);
  world.Step();
  EXPECT_TRUE(player.Mesh_GetRenderer()->Built().empty());
}

TEST_F(XmlAnimCtrlTest, BothViewsFoldAMirroredSpriteOverItsCorner) {
  player.EntryData(data);
  auto& onCanvas = world.Top().AddChild("Picture").Add<Player>();
  onCanvas.SetViewType(Player::eViewType::RawImage);
  onCanvas.EntryData(data);
  world.Step();

  // Where the module's bottom right corner lands, in pixels.
  const Vec2 wanted[] = {{30, -15}, {-10, 5}};
  for (const int sprite : {0, 1}) {
    const Vertex& corner = player.Mesh_GetRenderer()->Built().at(sprite * kVerticesPerQuad + 2);
    // The corner keeps its texture point when mirrored, since the position is folded and not the
    // picture: 20/40 and 1 - 10/20.
    EXPECT_EQ(corner.uv, Vec2(0.5f, 0.5f));
    // The mesh has 100 pixels to a unit, while the canvas view is already in pixels.
    EXPECT_LT(glm::distance(Vec2(corner.position) * 100.f, wanted[sprite]), 0.001f);
    const Node& child = onCanvas.GetNode().At("controll").Child(sprite);
    EXPECT_LT(glm::distance(Vec2(child.WorldCorners()[3]), wanted[sprite]), 0.001f);
    EXPECT_EQ(child.At<Image>().UvRect(), (Rect{0, 0.5f, 0.5f, 0.5f}));
  }
}

}  // namespace
}  // namespace Qb::Kivo

/*
 * Builds the café stage from café data and checks where the figures stand, which of them show and
 * which slot a tap reports. Each test takes a FullCafe, changes what it needs, passes it to Build
 * and reads the scene's nodes. The data stays shared with the test, so positions that Build writes
 * back can be read from it. Taps go through the camera, the touch check and the button poll, in
 * that order.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Widgets.h"
#include "game/model/KivoDataManager.h"
#include "support/StageTest.h"
#include "ui/buttons/UIManager.h"

namespace Qb::Kivo {
namespace {

class CafeStageTest : public support::StageTest {
 protected:
  static Node& Figure(Node* root, int slot) { return root->At(fmt::format("xml_object ({})", slot)); }
  Node& Bird(int slot) { return Figure(Cafe().trRootCharacter, slot); }
  Node& Goods(int slot) { return Figure(Cafe().trRootGoodsBack, slot); }
  Node& Marker(int slot) { return Cafe().trRootPlace->Child(slot); }
  int SparrowAction() { return Bird(0).At<Qb_XmlAnim_Ctrl>().GetActionNumber(); }

  // The slot that a tap a little above this slot's point reports.
  int TapSlot(int slot) {
    // The camera's target goes to the slot first, and the screen point is worked out only after
    // two steps, because it depends on where the camera has got to.
    stage.trackingTarget->SetLocalPosition(Marker(slot).LocalPosition());
    Step(2);
    Tap(stage.camera->WorldToScreen(Marker(slot).ToWorld({0, 0.5f, 0})));
    Cafe().CafeTouchCheck();
    return UIManager::Poll(eButtonUniqueType::Cafe_L1);
  }
};

TEST_F(CafeStageTest, BirdsSitOnTheirGoodsAnchorsExceptOnAStageOrABareSeat) {
  const auto cafe = FullCafe(0, 0, 1);
  Build(cafe);
  for (int seat = kFirstSeat; seat < CafeData::kSlotCount; ++seat) {
    const auto& back = Goods(seat).At<Qb_XmlAnim_Ctrl>();
    const Vec3 anchor = KivoDataManager::GetGoodsCharaPos(back, cafe->goodsActionBuf[seat].data->XYArray[1]);
    EXPECT_EQ(Bird(seat).LocalPosition(), Goods(seat).LocalPosition() + anchor);
    EXPECT_EQ(cafe->charaList[seat].PositionChara, Bird(seat).LocalPosition());
    EXPECT_EQ(Figure(Cafe().trRootGoodsFront, seat).At<Qb_XmlAnim_Ctrl>().GetActionNumber(),
              back.GetActionNumber() + 1);
  }
  // The checks below expect a bird without the anchor's offset. They would prove nothing if the
  // anchor at seat 3 were zero, so that is ruled out here.
  ASSERT_NE(Bird(3).LocalPosition(), Goods(3).LocalPosition());

  cafe->goodsList[3].ID = -1;
  Build(cafe);
  EXPECT_FALSE(Goods(3).IsActive());
  EXPECT_EQ(Bird(3).LocalPosition(), cafe->charaList[3].Position);
  Build(FullCafe(31));
  EXPECT_EQ(Bird(3).LocalPosition(), Goods(3).LocalPosition());
}

TEST_F(CafeStageTest, UnknownAndMissingThingsAreHiddenAndTheRestIsBuilt) {
  auto cafe = FullCafe(0);
  // An effect from this first build must not outlive the second, whose own effect is unknown: the
  // last check expects no particle system at all.
  cafe->effectList = {{.ID = 1}};
  Build(cafe);

  cafe = FullCafe(0);
  cafe->bgID = 999;
  cafe->charaList[3].ID = 999;
  cafe->charaList[4].Anime = 999;
  cafe->goodsList[5].ID = 999;
  cafe->goodsList[CafeData::kFoodSlot].ID = 999;
  cafe->effectList = {{.ID = 999}};
  Build(cafe);
  EXPECT_FALSE(Cafe().trRootBG->At<SpriteView>("CafeBG").sprite);
  EXPECT_FALSE(Bird(3).IsActive() || Bird(4).IsActive() || Goods(5).IsActive() || Goods(1).IsActive());
  // Bird 5 stays although its goods are hidden, since unknown goods do not take the bird with
  // them.
  EXPECT_TRUE(Bird(5).IsActive() && Bird(0).IsActive());
  EXPECT_EQ(Cafe().trRootEffectTop->GetBelow<ParticleSystem>(), nullptr);
}

TEST_F(CafeStageTest, TheNewestFoodWinsOverOneThatIsStillLoading) {
  const auto cafe = FullCafe(0);
  Build(cafe);
  // No step passes between the two requests, so food 2 can still be loading when food 0 is asked
  // for.
  for (const int food : {2, 0}) {
    cafe->goodsList[CafeData::kFoodSlot] = {.ID = food, .Action = 1};
    Cafe().RefreshGohan(nullptr, *cafe);
  }
  Step(5);
  EXPECT_EQ(Goods(1).At<Qb_XmlAnim_Ctrl>().m_data->AssetName(), "gohan_000");
  EXPECT_EQ(Goods(1).At<Qb_XmlAnim_Ctrl>().GetActionNumber(), 2);
}

TEST_F(CafeStageTest, TheSparrowConductsAConcertAndResumesAfterItsMenu) {
  const auto cafe = FullCafe(0);
  Build(cafe, true);
  EXPECT_EQ(SparrowAction(), 2);
  cafe->isPlaying = true;
  Build(cafe, true);
  // If the second call stored the menu's action as the one to resume, the last check would read 2
  // instead of 0.
  Cafe().SuzumeChangeMenuAction();
  Cafe().SuzumeChangeMenuAction();
  EXPECT_TRUE(StepUntil([&] { return SparrowAction() == 2; }));
  Cafe().SuzumeChangePrevAction();
  EXPECT_EQ(SparrowAction(), 0);
}

TEST_F(CafeStageTest, EverySlotTakesItsOwnTapUnlessAWidgetCoversIt) {
  for (const int place : {0, 1, 2}) {
    Build(FullCafe(place));
    for (int slot = 0; slot < CafeData::kSlotCount; ++slot) EXPECT_EQ(TapSlot(slot), slot) << "place " << place;
  }
  AddImage(Canvas::Create(Top(), "Cover").GetNode(), "Panel", place::Fill(), {}, kWhite).takesTaps = true;
  EXPECT_EQ(TapSlot(3), -1);
}

TEST_F(CafeStageTest, ChoosingASeatAllowsOnlyLikedGoodsOrAnyOnAStage) {
  const auto cafe = FullCafe(0);
  cafe->goodsList[4].ID = -1;
  const auto& likes = DataSet::Chara[0].GoodsPercent;
  // The index of the first 0 in bird 0's list serves as the goods ID, so seat 5 holds goods that
  // this bird does not like.
  cafe->goodsList[5].ID = static_cast<int>(std::ranges::find(likes, 0) - likes.begin());
  Build(cafe);
  Cafe().ChangePlaceSpriteGoodsIDMode(true, 0, cafe.get());
  EXPECT_THAT((std::array{TapSlot(3), TapSlot(4), TapSlot(5)}), testing::ElementsAre(3, -1, -1));
  EXPECT_EQ(Marker(4).At<SpriteView>().sprite, Cafe().placeSpriteList[1]);

  // Only the place changes and nothing is rebuilt, so the mode must judge by the data it is
  // handed. Bare seat 4 now takes the tap.
  cafe->bgID = 31;
  Cafe().ChangePlaceSpriteGoodsIDMode(true, 0, cafe.get());
  EXPECT_EQ(TapSlot(4), 4);
  Cafe().ChangePlaceSpriteGoodsIDMode(false, -1, nullptr);
  EXPECT_FALSE(Marker(4).At<SpriteView>().IsEnabled());
}

}  // namespace
}  // namespace Qb::Kivo

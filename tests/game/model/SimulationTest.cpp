/*
 * Runs the cafe's visits over simulated time and checks arrivals, stays, gifts, cooldowns, the
 * tutorial, the whistle and the automatic layout. UpdateCafeData works out from the device clock
 * how many steps of 300 seconds are due and returns an advanced copy, while UpdateCafeDataOne runs
 * a given number of steps on the record itself. Both game and cafe refer into the fixture's save,
 * so what one call leaves there is the start of the next. Tests of chance repeat a single step
 * many times and put the state back between runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/ModelTest.h"

namespace Qb::Kivo {
namespace {

using testing::ElementsAre;
using KivoState = KivoCafeSaveData::KivoState;

struct Tutorial : Component, TutorialStatus {
  bool isTutorialEvent() const override { return true; }
  int GetTutorialWaitingType() const override { return waitingType; }
  // With this value the cafe's time is held; tests set kFirstVisit to let the first bird in.
  int waitingType = 3;
};

class Simulation : public support::ModelTest {
 protected:
  void CatchUpAfter(double seconds) {
    DeviceClock().Advance(seconds);
    // The copy has to be stored, since the record passed in is not changed.
    cafe = game.UpdateCafeData(cafe);
  }
  void PlaceGoods() {
    for (int i = 0; i < kSeatCount; ++i) save->Seat(kFirstSeat + i, i);
  }
  int Visits() const {
    int visits = 0;
    for (const KivoState& state : cafe.kivoStateData) visits += state.kitaCount;
    return visits;
  }

  KivoDataManager& game = save->game;
  KivoCafeSaveData& cafe = save->Cafe();
};

TEST_F(Simulation, CarriesThePartOfAStepOver) {
  CatchUpAfter(299);
  EXPECT_FALSE(cafe.needSave);
  EXPECT_EQ(cafe.GetFoodUseCount(), 24);
  // The time of the last update stays put, so the 299 seconds still count and one more second
  // completes the step.
  EXPECT_EQ(cafe.lastGetTime, DeviceClock().NowMs() - 299'000);

  CatchUpAfter(1);
  EXPECT_TRUE(cafe.needSave);
  EXPECT_EQ(cafe.GetFoodUseCount(), 23);
  EXPECT_EQ(cafe.lastGetTime, DeviceClock().NowMs());
}

TEST_F(Simulation, RunsAtMostTwoHundredStepsOnACopy) {
  cafe.kivoStateData[0].cooldown = 1000;
  // 100,000 seconds are 333 steps and 100 seconds. Only 200 steps run, so the cooldown falls from
  // 1000 to 800, yet the last update moves up to 100 seconds ago and the other 133 steps are
  // dropped.
  DeviceClock().Advance(100'000);
  const KivoCafeSaveData advanced = game.UpdateCafeData(cafe);
  EXPECT_EQ(advanced.kivoStateData[0].cooldown, 800);
  EXPECT_EQ(advanced.lastGetTime, DeviceClock().NowMs() - 100'000);
  EXPECT_EQ(cafe.kivoStateData[0].cooldown, 1000);

  cafe.lastGetTime = 0;
  EXPECT_EQ(game.UpdateCafeData(cafe).kivoStateData[0].cooldown, 800);
  // A last update in the future gives no steps at all.
  cafe.lastGetTime = INT64_MAX;
  EXPECT_FALSE(game.UpdateCafeData(cafe).needSave);
}

TEST_F(Simulation, NobodyComesOnceTheDishIsEmpty) {
  save->SeatBand();
  // The calls add up to 9, 10, 23 and 24 steps: the dish changes its look at the tenth step and is
  // empty at the 24th.
  for (const auto& [steps, stage] : {std::pair(9, 0), {1, 1}, {13, 1}, {1, 2}}) {
    EXPECT_EQ(game.UpdateCafeDataOne(cafe, steps).GetFoodAction(), stage);
  }
  const int visits = Visits();

  game.UpdateCafeDataOne(cafe, 100);
  EXPECT_EQ(Visits(), visits);
  EXPECT_FALSE(KivoDataManager::IsAnyonePlayingChara(cafe));
  // Every visit has ended by now and left exactly one entry.
  EXPECT_EQ(cafe.OreiDataGetEnableCount(), visits);
}

TEST_F(Simulation, ArrivalsFollowTheTables) {
  constexpr int kSeat = 5, kGoods = 9, kFood = 2, kPlace = 1, kRuns = 40'000;
  save->Seat(kSeat, kGoods);
  cafe.bgID = kPlace;
  std::array<int, kCharaCount> arrivals{};
  std::set<int> staysOfFirstBird;
  for (int run = 0; run < kRuns; ++run) {
    // A full dish for each run, as otherwise it would be empty after 24 steps.
    cafe.SetNewFood(kFood);
    // When this finds a bird, it also leaves its number in usingCharaNumber, so it must come
    // before the lines that read that.
    if (!game.isUsingItemChara(game.UpdateCafeDataOne(cafe, 1), kSeat)) continue;
    KivoState& state = cafe.kivoStateData[game.usingCharaNumber];
    ++arrivals[game.usingCharaNumber];
    if (game.usingCharaNumber == 0) staysOfFirstBird.insert(state.taizaiTimeMax);
    // Without the reset the bird would keep its seat in the next run.
    state = {};
  }

  const auto weight = [](const CharaData& bird) {
    return bird.GoodsPercent[kGoods] * bird.PlacePercent[kSeat - kFirstSeat];
  };
  double totalWeight = 0;
  for (const CharaData& bird : DataSet::Chara) totalWeight += weight(bird);
  for (const CharaData& bird : DataSet::Chara) {
    // A bird is first picked by its share of the weights, then has to pass a roll on food and
    // place. Percentages of 50 and 80, for instance, let it in 50 * 80 / 100 = 40 times in 100.
    const double expected =
        kRuns * weight(bird) / totalWeight * (bird.GohanPercent[kFood] * bird.BgPercent[kPlace] / 100) / 100;
    // The spread of a count is at most about its square root, so this allows four deviations. A
    // bird with no weight gets no tolerance and must not come at all.
    EXPECT_NEAR(arrivals[bird.ID], expected, 4 * std::sqrt(expected)) << bird.ID;
  }
  // The range drawn from is even on both sides but leaves out its upper end, which makes six
  // values and not seven.
  EXPECT_THAT(staysOfFirstBird, ElementsAre(13, 14, 15, 16, 17, 18));
}

TEST_F(Simulation, AFullStayPaysByTheTablesAndStartsACooldown) {
  // Without food nobody new arrives, so only the bird placed by hand can leave a gift.
  cafe.SetNewFood(KivoCafeSaveData::kNone);
  std::map<std::pair<int, int>, std::set<int>> amounts;  // by bird and point type
  std::set<int> cooldowns;
  for (int run = 0; run < 12'000; ++run) {
    const int bird = run % 4 == 0 ? 7 : 0;
    const int seat = kFirstSeat + static_cast<int>(std::ranges::find(DataSet::Chara[0].PlacePercent, 100) -
                                                   DataSet::Chara[0].PlacePercent.begin());
    // One step is left, so the next update ends the stay. The length changes every fourth run,
    // from 13 to 18 and round again, so both birds go through all six.
    cafe.kivoStateData[bird] = {.taizaiTimeMax = 13 + run / 4 % 6, .taizaiTimeNokori = 1, .playPos = seat};
    game.UpdateCafeDataOne(cafe, 1);
    ASSERT_EQ(cafe.kivoStateData[bird].stayTime, cafe.kivoStateData[bird].taizaiTimeMax);
    // Taking the gift out frees the first entry for the next run.
    const KivoCafeSaveData::Orei gift = std::exchange(cafe.oreiDataList[0], {});
    amounts[{gift.guestID, gift.guestGiftID}].insert(gift.guestGiftNum);
    cooldowns.insert(cafe.kivoStateData[bird].cooldown);
  }
  EXPECT_THAT((amounts[{0, PointType::kFeather}]), ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15));
  EXPECT_THAT((amounts[{0, PointType::kRainbow}]), ElementsAre(3, 4));
  // Looking up a missing key makes an empty set, so this says that bird 7 never paid in feathers.
  EXPECT_THAT((amounts[{7, PointType::kFeather}]), ElementsAre());
  EXPECT_THAT((amounts[{7, PointType::kRainbow}]), ElementsAre(3, 4));
  EXPECT_THAT(cooldowns, ElementsAre(8, 9, 10, 11, 12, 13, 14, 15));
}

TEST_F(Simulation, ABirdSentHomeAtOnceLeavesOneFeather) {
  save->Seat(4, 2, 7).Seat(5, 3, 0);
  // Nobody sits on seat 3, so this call must leave no entry.
  game.goHomeSelectPos(cafe, 3);
  game.goHomeSelectPos(cafe, 4);
  EXPECT_EQ(cafe.oreiDataList[0], (KivoCafeSaveData::Orei{.enable = 1, .useItem = 2, .guestID = 7, .guestGiftNum = 1}));
  EXPECT_EQ(cafe.OreiDataGetEnableCount(), 1);

  // Five steps less to go means five steps stayed, which becomes the stay time when the bird is
  // sent home.
  cafe.kivoStateData[0].taizaiTimeNokori -= 5;
  game.goHomeAllPos(cafe);
  EXPECT_EQ(cafe.kivoStateData[0].stayTime, 5);
  EXPECT_FALSE(KivoDataManager::IsAnyonePlayingChara(cafe));
}

TEST_F(Simulation, NoSeatIsSharedAndNoBirdComesDuringItsCooldown) {
  PlaceGoods();
  for (int step = 0; step < 3000; ++step) {
    // The dish is filled at every step and never runs out, while the kind of food changes every
    // 100 steps.
    cafe.SetNewFood(step / 100 % kLiveGohanCount);
    game.UpdateCafeDataOne(cafe, 1);
    std::set<int> seats;
    for (int bird = 0; bird < kCharaCount; ++bird) {
      const KivoState& state = cafe.kivoStateData[bird];
      if (!state.IsPresent()) continue;
      // The insertion fails if another bird already holds the seat.
      ASSERT_TRUE(seats.insert(state.playPos).second);
      ASSERT_EQ(state.cooldown, 0);
      ASSERT_TRUE(DataSet::FindAnimeSet(bird, cafe.setItem[state.playPos])->Contains(state.playAnimeIndex));
    }
  }
}

TEST_F(Simulation, TheTutorialHoldsTimeAndThenBringsTheFirstBird) {
  auto& tutorial = Top().AddChild("Tutorial").Add<Tutorial>();
  game.ConnectTutorial(tutorial);
  save->Seat(5, 0);
  cafe.SetNewFood(KivoCafeSaveData::kNone);
  cafe.kivoStateData[0].cooldown = 9;
  CatchUpAfter(9000);
  EXPECT_FALSE(cafe.needSave);
  // The held time is not owed: the last update moves to now although no step ran.
  EXPECT_EQ(cafe.lastGetTime, DeviceClock().NowMs());

  // The visit draws what an ordinary one does: the pick, the arrival roll that it passes anyway, the stay.
  Random::Global().Seed(7);
  Random expected(7);
  expected.Range(0, 10'000);
  expected.Range(0, 100);
  const int stay =
      DataSet::Chara[0].Taizai + expected.Range(-DataSet::Chara[0].TaizaiHendou, DataSet::Chara[0].TaizaiHendou);

  tutorial.waitingType = TutorialStatus::kFirstVisit;
  // No time passes, yet one step runs. It brings bird 0 in spite of its cooldown of 9 and the
  // missing food.
  CatchUpAfter(0);
  EXPECT_TRUE(cafe.needSave);
  EXPECT_TRUE(game.isUsingItemChara(cafe, 5));
  EXPECT_EQ(game.usingCharaNumber, 0);
  EXPECT_EQ(cafe.kivoStateData[0].playAnimeIndex, 1);
  EXPECT_EQ(cafe.kivoStateData[0].taizaiTimeMax, stay);
  // Food 0 was put out with its 24 uses, and the step took one.
  EXPECT_EQ(std::pair(cafe.GetFoodID(), cafe.GetFoodUseCount()), std::pair(0, 23));
}

TEST_F(Simulation, CollectionItemsComeWithTimeSpentOneAtATime) {
  game.ConnectTutorial(Top().AddChild("Tutorial").Add<Tutorial>());
  Top().At<Tutorial>("Tutorial").waitingType = TutorialStatus::kFirstVisit;  // bird 0 comes at every step
  save->Seat(3, 0);
  const auto bringsItem = [&](int stayTime, int8_t collected, int waiting) {
    int brought = 0;
    for (int run = 0; run < 2000; ++run) {
      cafe.kivoStateData[0] = {.stayTime = stayTime, .techoCollection = collected};
      cafe.SetCollectionKivoIDIndex(waiting);
      // The index is 0 only if bird 0 brought its item in this step; the sum over 2000 runs,
      // divided by 20, is a percentage.
      brought += game.UpdateCafeDataOne(cafe, 1).GetCollectionKivoIDIndex() == 0;
    }
    return brought / 20.0;
  };
  EXPECT_EQ(bringsItem(499, 0, -1), 0);
  EXPECT_NEAR(bringsItem(500, 0, -1), 11, 2.5);
  EXPECT_NEAR(bringsItem(950, 1, -1), 61, 4);
  EXPECT_EQ(bringsItem(99'999, 3, -1), 100);
  EXPECT_EQ(bringsItem(99'999, 4, -1), 0);
  // While the item of bird 5 is waiting, no other takes its place.
  EXPECT_EQ(bringsItem(99'999, 0, 5), 0);
}

TEST_F(Simulation, TheWhistleFillsFreeGoodsWhateverTheFoodAndCooldown) {
  EXPECT_EQ(game.useKivobue(cafe), -1);
  // Bird 0 sits on goods 0, which leaves goods 1 on seat 6 as the only free ones.
  save->Seat(3, 0, 0).Seat(6, 1);
  cafe.SetNewFood(KivoCafeSaveData::kNone);
  for (KivoState& state : cafe.kivoStateData) {
    state.cooldown = 5;
    state.useItemCount = {50, 99, 1};
  }
  const int bird = game.useKivobue(cafe);
  // The result cannot be 0, since bird 0 is already seated.
  ASSERT_GT(bird, 0);
  EXPECT_EQ(cafe.kivoStateData[bird].playPos, 6);
  // The counts 50 and 99 come down to about seven tenths, but 1 does not fall to 0.
  EXPECT_THAT(std::span(cafe.kivoStateData[bird].useItemCount).first(3), ElementsAre(35, 70, 1));
  EXPECT_EQ(game.useKivobue(cafe), -1);
}

TEST_F(Simulation, TheAutomaticLayoutUsesOwnedGoodsOnTheirSeats) {
  // Goods 4 are not among those added below, so the layout has to clear them from seat 7.
  cafe.setItem[7] = 4;
  for (const int goods : {0, 5, 2}) save->Shared().AddGoods(goods, 1);
  std::set<int> onFirstSeat;
  // Goods 0 and 5 both belong on seat 3 and one is picked by chance; 50 runs give each ample
  // opportunity to turn up.
  for (int run = 0; run < 50; ++run) {
    KivoDataManager::AutoGoodsSet(cafe, save->Shared());
    onFirstSeat.insert(cafe.setItem[3]);
    ASSERT_THAT(std::span(cafe.setItem).subspan(4, 4), ElementsAre(-1, 2, -1, -1));
  }
  EXPECT_THAT(onFirstSeat, ElementsAre(0, 5));
  EXPECT_EQ(game.getItemUsingPosIndex(2), 5);
  EXPECT_EQ(game.getItemUsingPosIndex(-1), -1);
}

TEST(WeightedPick, WalksTheEntriesThatTakePart) {
  // Each entry has an ID, a weight and a mark that takes it out when skipping. Skipping leaves 11
  // for the draws 0 and 1 and 13 for 2; a draw beyond the total gives the last entry. Without
  // skipping, 12 covers the draws 2 to 6.
  const HitListData list[] = {{10, 0}, {11, 2}, {12, 5, true}, {13, 1}};
  const auto pick = [&](int drawn, bool skip) {
    return KivoDataManager::GetHitDataIDFromHitList(list, KivoDataManager::GetHitIndex(list, drawn, skip));
  };
  EXPECT_THAT((std::array{pick(0, true), pick(1, true), pick(2, true), pick(99, true), pick(2, false)}),
              ElementsAre(11, 11, 13, 13, 12));
  // The only entry has weight 0, so there is nothing to pick.
  EXPECT_EQ(KivoDataManager::GetHitIndex(std::span(list).first(1), -1, true).index, -1);
}

}  // namespace
}  // namespace Qb::Kivo

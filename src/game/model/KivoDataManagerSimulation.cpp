// The catch-up: time passing in steps, and birds arriving.
#include <algorithm>
#include <limits>

#include "data/DataSet.h"
#include "framework/system/QbLib_System.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {
namespace {

using KivoState = KivoCafeSaveData::KivoState;
using BirdList = std::array<HitListData, kCharaCount>;

constexpr int kNone = KivoCafeSaveData::kNone;
constexpr int kDishEmpty = -2;
constexpr int kEvenWeight = 100;
constexpr int kMaxVisits = 9'999;
constexpr int kTutorialBird = 0;
constexpr int kTutorialPose = 1;
// Stands in for the time of a record that was never brought up to date; any long-past time gives the full catch-up.
constexpr int64_t kNeverUpdated = 62'135'596'800;
constexpr int kLongestElapse = std::numeric_limits<int>::max() - 100;

int Roll(int min, int max) { return Random::Global().Range(min, max); }

// Draws by weight among the entries that are not flagged and returns the ID drawn. An empty list
// gives -1.
int Pick(HitList list) {
  return KivoDataManager::GetHitDataIDFromHitList(list, KivoDataManager::GetHitIndex(list, -1, true));
}

// Every bird, weighted by how it likes the goods and the seat, less those that `isAway`.
BirdList Candidates(const KivoCafeSaveData& cafe, int seat, bool (*isAway)(const KivoCafeSaveData&, int)) {
  BirdList list;
  for (const CharaData& chara : DataSet::Chara) {
    // The goods number indexes the liking table, so a seat must hold goods before it is asked
    // about; both callers rule out negative numbers first. A zero in either liking gives the bird
    // no chance.
    const int weight = chara.GoodsPercent.at(cafe.setItem[seat]) * chara.PlacePercent[seat - kFirstSeat];
    list[chara.ID] = {chara.ID, weight, isAway(cafe, chara.ID)};
  }
  return list;
}

// The tutorial's first visit: only its bird takes part, busy or not. It is picked as any other, so that the visit
// draws the same numbers as an ordinary one.
BirdList FirstVisitCandidates() {
  constexpr int kWeight = 10'000;  // a full liking of the goods times a full liking of the seat
  BirdList list;
  for (const CharaData& chara : DataSet::Chara) {
    const bool isTheBird = chara.ID == kTutorialBird;
    list[chara.ID] = {chara.ID, isTheBird ? kWeight : 0, !isTheBird};
  }
  return list;
}

// The roll is made even when the bird is sure to come.
bool Arrives(const CharaData& chara, int food, int place) {
  // Both likings are percentages: 80 for the food and 50 for the place make 80 * 50 / 100 = 40, so
  // a roll of 39 brings the bird and 40 does not.
  return Roll(0, 100) < chara.GohanPercent.at(food) * chara.BgPercent.at(place) / 100;
}

int DrawStay(const CharaData& chara) { return chara.Taizai + Roll(-chara.TaizaiHendou, chara.TaizaiHendou); }

// The counts have one byte each, so all of them shrink in proportion before one can overflow.
void CountUse(KivoState& state, int goods) {
  constexpr int kShrinkAt = 100;
  if (++state.useItemCount.at(goods) < kShrinkAt) return;
  for (int8_t& count : state.useItemCount) {
    // When one count reaches 100 it becomes 70, and a count of 2 becomes 1. A count of 1 is left
    // alone, since 1 * 7 / 10 would round to 0 and lose the fact that the goods were used.
    if (count >= 2) count = static_cast<int8_t>(count * 7 / 10);
  }
}

}  // namespace

// Gives the scaled seconds since the last update, from 0 up to what an int can hold. A
// _checkAddTime of 1 or more is returned as it is, without reading the clock or applying the
// scale.
int KivoDataManager::GetCafeElapseTime(const KivoCafeSaveData& _cafeSave, int _checkAddTime, int _elapseTimeScale,
                                       bool _nolog) {
  if (_checkAddTime >= 1) return _checkAddTime;
  int64_t last = DateTime::FromUnixMillis(_cafeSave.lastGetTime).UnixMillis();
  if (last <= 0 && !_nolog) last = kNeverUpdated;
  const int64_t realSeconds = (QbLib_System::currentTimeMillisProtectSupport() - last) / kMillisPerSecond;
  const int64_t seconds = realSeconds * _elapseTimeScale / kRealTimeScale;
  // A clock that was set back yields a negative span, which counts as no time passed.
  return seconds > std::numeric_limits<int>::max() ? kLongestElapse : static_cast<int>(std::max<int64_t>(seconds, 0));
}

// Works on a copy and returns it, so the caller's data stays as it was. Elapsed time is cut into
// whole steps: if a step were 60 seconds, 200 seconds would run 3 steps and carry 20 over.
KivoCafeSaveData KivoDataManager::UpdateCafeData(const KivoCafeSaveData& _cafeSave, int _checkAddTime,
                                                 int _elapseTimeScale) {
  KivoCafeSaveData cafe;
  cafe.SetKivoCafeSaveData(_cafeSave);
  const int elapsed = GetCafeElapseTime(cafe, _checkAddTime, _elapseTimeScale);

  int steps = IsTutorialMode() ? 0 : std::min(elapsed / kStepSeconds, kMaxCatchUpSteps);
  // The cued visit overrides the zero steps of tutorial mode. The dish is filled first, because a
  // step with no food skips the seats.
  if (IsTutorialVisit()) {
    cafe.SetNewFood(kStapleGohanID);
    steps = 1;
  }
  UpdateCafeDataOne(cafe, steps);
  cafe.needSave = steps > 0;

  // Only the part of a step carries over; time beyond the most steps is dropped.
  cafe.SetLastGetTime(elapsed % kStepSeconds);
  kivoAutoSave.KyuukantyoBellCountResetProc();
  kivoAutoSave.KarasuCountResetProc();
  return cafe;
}

// Advances the given data in place. checkGoHome runs before the seats are looked at, so a seat it
// frees can be taken again in the same step. The food is read once per step, so the last serving
// still counts for all the seats, and one serving goes whether or not a bird came.
KivoCafeSaveData& KivoDataManager::UpdateCafeDataOne(KivoCafeSaveData& _cafeSave, int _checkAddNum) {
  for (int step = 0; step < _checkAddNum; ++step) {
    checkGoHome(_cafeSave);
    if (const int food = checkFoodState(_cafeSave); food >= 0) {
      for (int seat = kFirstSeat; seat < kFirstSeat + kSeatCount; ++seat) checkGoodsUse(_cafeSave, seat, food);
      _cafeSave.NowFoodUseCountDown();
    }
    changeCharaAction(_cafeSave);
  }
  return _cafeSave;
}

int KivoDataManager::checkFoodState(const KivoCafeSaveData& cafe) {
  return cafe.GetFoodUseCount() > 0 ? cafe.GetFoodID() : kDishEmpty;
}

// Offers a free seat with goods to one bird. The weighted pick settles who is asked, then the food
// and the place settle whether it comes; if it declines, no second bird is asked and the seat
// waits for the next step.
void KivoDataManager::checkGoodsUse(KivoCafeSaveData& cafe, int seat, int food) {
  const int goods = cafe.setItem[seat];
  if (goods < 0 || isUsingItemChara(cafe, seat)) return;

  const bool onCue = IsTutorialVisit();
  if (onCue) cafe.SetNewFood(kStapleGohanID);
  const int bird = Pick(onCue ? FirstVisitCandidates() : Candidates(cafe, seat, isBihindeChara));
  if (bird == kNone) return;
  const CharaData& chara = DataSet::Chara[bird];
  if (!Arrives(chara, food, cafe.bgID) && !onCue) return;

  setCharaPlay(cafe, bird, seat, DrawStay(chara), food, goods);
  // A find that is already pending blocks further ones, and the collection roll is then not made
  // at all.
  if (cafe.GetCollectionKivoIDIndex() < 0 && GetCollection(cafe, bird)) cafe.SetCollectionKivoIDIndex(bird);
}

void KivoDataManager::setCharaPlay(KivoCafeSaveData& cafe, int bird, int seat, int stay, int food, int goods) const {
  KivoState& state = cafe.kivoStateData[bird];
  state.taizaiTimeMax = stay;
  state.taizaiTimeNokori = stay;
  state.playPos = seat;
  state.playItemNumber = goods;
  state.playFood = food;
  // The cap is applied before adding, so 9,998 becomes 9,999 and 9,999 stays there.
  state.kitaCount = std::min(state.kitaCount, kMaxVisits - 1) + 1;
  CountUse(state, goods);
  // Must follow the assignment of playItemNumber, which selects the set of poses to draw from.
  setCharaAction(cafe, bird);
}

void KivoDataManager::changeCharaAction(KivoCafeSaveData& cafe) const {
  for (int bird = 0; bird < kCharaCount; ++bird) {
    if (isPlayingChara(cafe, bird)) setCharaAction(cafe, bird);
  }
}

void KivoDataManager::setCharaAction(KivoCafeSaveData& cafe, int bird) const {
  KivoState& state = cafe.kivoStateData[bird];
  // The roll is made even when the tutorial's fixed pose replaces it, so the random sequence
  // advances the same way in both modes.
  const int pose = Roll(0, DataSet::GoodsCharaAnime[bird].AnimeSetArray.at(state.playItemNumber).Count());
  state.playAnimeIndex = IsTutorialMode() ? kTutorialPose : pose;
}

// Decides whether the bird yields its next find. techoCollection picks the threshold: 0 the
// ordinary one, 1 to 3 the secrets. Beyond those there is no threshold left and the answer is
// false.
bool KivoDataManager::GetCollection(const KivoCafeSaveData& cafe, int bird) {
  const CharaData& chara = DataSet::Chara[bird];
  const KivoState& state = cafe.kivoStateData[bird];
  const std::array thresholds{chara.CollectionStartNum, chara.Secret1StartNum, chara.Secret2StartNum,
                              chara.Secret3StartNum};
  const int* threshold = FindAt(thresholds, state.techoCollection);
  if (!threshold || state.stayTime < *threshold) return false;
  // Staying past the threshold raises the chance. With a threshold of 20, a stayTime of 25 and 2
  // percent added per unit, the bonus is 10; on a starting 5 percent, rolls up to 15 succeed.
  const auto bonus = static_cast<int64_t>(chara.CollectionAddPercent * (state.stayTime - *threshold));
  return Roll(0, 100) <= chara.CollectionStartPercent + bonus;
}

// Seats a bird at once, bypassing the arrival roll and the number of servings left. Birds are
// ruled out by isPlayingChara alone, so one in its cooldown can still be called. Returns the bird,
// or kNone with the café unchanged.
int KivoDataManager::useKivobue(KivoCafeSaveData& _cafeSave) {
  std::array<HitListData, kSeatCount> seats;
  for (int seat = kFirstSeat; seat < kFirstSeat + kSeatCount; ++seat) {
    seats[seat - kFirstSeat] = {seat, kEvenWeight, _cafeSave.setItem[seat] < 0 || isUsingItemChara(_cafeSave, seat)};
  }
  // A seat that finds no bird is struck out before the next draw, so the loop ends after at most
  // kSeatCount rounds.
  for (int seat = Pick(seats); seat != kNone; seat = Pick(seats)) {
    if (const int bird = Pick(Candidates(_cafeSave, seat, isPlayingChara)); bird != kNone) {
      // A negative food ID becomes 0 before it is recorded as the bird's playFood.
      const int food = std::max(_cafeSave.GetFoodID(), 0);
      setCharaPlay(_cafeSave, bird, seat, DrawStay(DataSet::Chara[bird]), food, _cafeSave.setItem[seat]);
      return bird;
    }
    seats[seat - kFirstSeat].SkipFlag = true;
  }
  return kNone;
}

// Redraws the goods of each seat from those meant for its place, whatever stood there before.
// Place 1 goes to kFirstSeat, place 2 to the one after. If no goods qualify, the pick gives -1 and
// the seat is left empty.
void KivoDataManager::AutoGoodsSet(KivoCafeSaveData& _cafeSave, const KivoOtherSaveData& _otherSave) {
  for (int place = 1; place <= kSeatCount; ++place) {
    std::vector<HitListData> owned;
    for (const GoodsData& goods : DataSet::Goods) {
      if (goods.Type >= 0 && goods.OmakasePlace == place && _otherSave.IsGohanItemGoodsMax(goods.Type, goods.ID, 0)) {
        owned.push_back({goods.ID, goods.OmakasePercent});
      }
    }
    _cafeSave.setItem[kFirstSeat + place - 1] = Pick(owned);
  }
}

// Besides answering, this leaves the bird found in usingCharaNumber, or kNone when the seat is
// free. The loop counts in that shared variable, so the next call overwrites it; read it before
// asking about another seat.
bool KivoDataManager::isUsingItemChara(const KivoCafeSaveData& _cafeSave, int _pos) {
  for (usingCharaNumber = 0; usingCharaNumber < kCharaCount; ++usingCharaNumber) {
    const KivoState& state = _cafeSave.kivoStateData[usingCharaNumber];
    if (state.IsPresent() && state.playPos == _pos) return true;
  }
  usingCharaNumber = kNone;
  return false;
}

bool KivoDataManager::isPlayingChara(const KivoCafeSaveData& _cafeSave, int bird) {
  return _cafeSave.kivoStateData.at(bird).IsPresent();
}

bool KivoDataManager::IsAnyonePlayingChara(const KivoCafeSaveData& _cafeSave) {
  // The span is limited to kCharaCount, so entries of kivoStateData past the real birds are not
  // counted.
  return std::ranges::any_of(std::span(_cafeSave.kivoStateData).first(kCharaCount), &KivoState::IsPresent);
}

// Stricter than isPlayingChara: a bird that has left but is still cooling down also counts as away
// for ordinary visits.
bool KivoDataManager::isBihindeChara(const KivoCafeSaveData& _cafeSave, int bird) {
  return isPlayingChara(_cafeSave, bird) || _cafeSave.kivoStateData[bird].cooldown > 0;
}

}  // namespace Qb::Kivo

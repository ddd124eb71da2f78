// Birds going home, and the thank-you gifts they leave.
#include <algorithm>
#include <limits>

#include "data/DataSet.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {
namespace {

using KivoState = KivoCafeSaveData::KivoState;

constexpr int kMaxStayTime = 99'999;
constexpr int kMinCooldown = 8;
constexpr int kCooldownSpread = 8;
constexpr int kPowerPerFeather = 25'000;
constexpr int kStepsPerRainbow = 4;
// A bird with less power than this pays in rainbow feathers only.
constexpr int kMinFeatherPower = 20;

struct Payment {
  int pointType = PointType::kFeather;
  int64_t amount = 0;
};

// Negative in a record that makes no sense; capped so that no stored stay can overflow a gift.
int StepsStayed(const KivoState& state) {
  // The subtraction is done in 64 bits because stored values could overflow an int. A stay of 12
  // steps with 5 left gives 7.
  return static_cast<int>(std::clamp<int64_t>(int64_t{state.taizaiTimeMax} - state.taizaiTimeNokori, -1, kMaxStayTime));
}

Payment DrawPayment(const CharaData& chara, const KivoState& state) {
  const int power = chara.Hanepower * StepsStayed(state);
  // The bonus is up to about half the power; the 1 keeps the range from being empty when the power
  // is 0 or 1.
  const int64_t luckyPower = power + Random::Global().Range(0, std::max(power / 2, 1));
  if (chara.Hanepower < kMinFeatherPower) {
    // A stay of length 0 would divide by zero; its amount of 0 is raised to 1 by getOreiGift. With
    // Hanepower 10 and 6 of 12 steps stayed, 60 / 12 gives 5.
    return {PointType::kRainbow, state.taizaiTimeMax == 0 ? 0 : power / state.taizaiTimeMax};
  }
  const bool stayedToTheEnd = state.taizaiTimeNokori == 0;
  // The chance is drawn only for a full stay. A hit pays by length alone: 12 steps give 3.
  if (stayedToTheEnd && Random::Global().Range(0, 100) < chara.NijiPercent) {
    return {PointType::kRainbow, state.taizaiTimeMax / kStepsPerRainbow};
  }
  // Seat kFirstSeat uses the first percentage, and a position outside the table throws. A lucky
  // power of 1200 at 50 percent gives 60000 / 25000, cut to 2.
  return {PointType::kFeather, luckyPower * chara.PlacePercent.at(state.playPos - kFirstSeat) / kPowerPerFeather};
}

}  // namespace

void KivoDataManager::checkGoHome(KivoCafeSaveData& cafe) {
  for (int bird = 0; bird < kCharaCount; ++bird) {
    KivoState& state = cafe.kivoStateData[bird];
    // Counted down before the stay is ended, so a cooldown set by EndStay in this step does not
    // lose a step at once.
    if (state.cooldown > 0) --state.cooldown;
    if (state.IsPresent() && --state.taizaiTimeNokori == 0) EndStay(cafe, bird);
  }
}

void KivoDataManager::goHomeAllPos(KivoCafeSaveData& _cafeSave) {
  for (int seat = kFirstSeat; seat < KivoCafeSaveData::kSetItemSize; ++seat) goHomeSelectPos(_cafeSave, seat);
}

void KivoDataManager::goHomeSelectPos(KivoCafeSaveData& _cafeSave, int _pos) {
  // isUsingItemChara leaves the bird it found in usingCharaNumber, so the number is valid only
  // after it returned true.
  if (isUsingItemChara(_cafeSave, _pos)) EndStay(_cafeSave, usingCharaNumber);
}

void KivoDataManager::EndStay(KivoCafeSaveData& cafe, int bird) {
  KivoState& state = cafe.kivoStateData[bird];
  // Must run before getOreiGift, which clears the remaining time; afterwards StepsStayed would
  // count the whole planned stay.
  state.stayTime = static_cast<int>(std::clamp<int64_t>(int64_t{state.stayTime} + StepsStayed(state), 0, kMaxStayTime));
  getOreiGift(cafe, bird, true);
}

void KivoDataManager::getOreiGift(KivoCafeSaveData& cafe, int bird, bool finish) {
  KivoState& state = cafe.kivoStateData[bird];
  if (StepsStayed(state) >= 0) {
    const Payment payment = DrawPayment(DataSet::Chara[bird], state);
    // Every gift is worth at least 1, and the upper limit keeps the narrowing to 16 bits below
    // from wrapping.
    const int64_t amount = std::clamp<int64_t>(payment.amount, 1, std::numeric_limits<int16_t>::max());
    cafe.OreiDataAdd({.useItem = static_cast<int16_t>(state.playItemNumber),
                      .guestID = static_cast<int16_t>(bird),
                      .guestGiftID = static_cast<int16_t>(payment.pointType),
                      .guestGiftNum = static_cast<int16_t>(amount)});
  }
  // Without `finish` the gift is left but the bird's stay and cooldown are untouched.
  if (!finish) return;
  state.taizaiTimeNokori = 0;
  // What is left of an earlier cooldown is added to, not replaced. It is capped before the sum so
  // that a huge stored value cannot overflow.
  state.cooldown = std::min(state.cooldown, kMaxStayTime) + kMinCooldown + Random::Global().Range(0, kCooldownSpread);
}

}  // namespace Qb::Kivo

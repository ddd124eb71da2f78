// The daily stamp card. It comes over the café once a game day, presses the day's
// stamp and pays the bonus on every fifth.
#include <numbers>

#include "engine/Random.h"
#include "engine/Time.h"
#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {
namespace {

constexpr int kDaysInCycle = 2 * CanvasMain::kStampsOnCard;
constexpr int kBonusRainbowFeathers = 10;
constexpr float kLargestTilt = 15;  // degrees
constexpr float kPauseSeconds = 0.2f;

// Shows the stamps before `today`. The card's seed gives each the tilt that it had when it was pressed.
void LayOutStamps(const Node& stamps, int today) {
  Random tilts(OtherSave().GetLoginBonusRotSeed());
  for (int i = 0; i < stamps.ChildCount(); ++i) {
    if (i <= today) stamps.Child(i).SetLocalRotation({0, 0, tilts.Range(-kLargestTilt, kLargestTilt)});
    stamps.Child(i).SetLocalScale(1.f).SetActive(i < today);
  }
}

// The stamp comes down along a sine, is squeezed a little and springs back to its size.
Routine PressStamp(Node& stamp) {
  constexpr float kSeconds = 0.7f, kSoundAt = 0.5f, kLiftedScale = 1.5f;
  const auto depth = [](float time) { return std::sin(std::numbers::pi_v<float> * time); };
  stamp.SetActive(true);
  bool sounded = false;
  for (float time = 0; time < kSeconds; time += Time::Delta()) {
    stamp.SetLocalScale(kLiftedScale - (kLiftedScale - 1) * depth(time) / depth(kSeconds));
    if (time >= kSoundAt && !std::exchange(sounded, true)) PlaySe(SeNames::se11_setti);
    co_await NextFrame();
  }
  stamp.SetLocalScale(1.f);
}

}  // namespace

void CanvasMain::LoginBonusProc() {
  // The card cannot be closed before the stamp is on it.
  canvasPanelLoginBonus.goCanvas->At("ButtonClose").SetActive(GetCanvasState<State>() >= State::StampWaitForClose);
  switch (GetCanvasState<State>()) {
    case State::Stamp:
      canvasPanelLoginBonus.CanvasOn();
      NextCanvasState(State::StampPressing);
      loginBonusRoutine = StartRoutine(LoginBonusRoutine());
      break;
    case State::StampWaitForClose:
      if (!PollBack()) break;
      PlaySe(SeNames::se03_modori);
      canvasPanelLoginBonus.CanvasOff();
      NextCanvasState(State::StampFadingOut);
      break;
    case State::StampFadingOut:
      if (canvasPanelLoginBonus.isCanvasOffEnd()) NextCanvasState(State::TopIdle);
      break;
    default:
      break;
  }
}

Routine CanvasMain::LoginBonusRoutine() {
  const int day = std::clamp(OtherSave().GetLoginDay(), 0, kDaysInCycle - 1);
  const int place = day % kStampsOnCard;
  const bool isSecondCard = day >= kStampsOnCard;
  const Node& stamps = canvasPanelLoginBonus.goCanvas->At("StampCard/Stamps");

  Image& icon = canvasPanelLoginBonus.goCanvas->At<Image>("StampCard/BonusIcon");
  icon.SetEnabled(false);
  const GoodsData& reward = DataSet::Item[isSecondCard ? kToRainbowItemID : kWhistleItemID];
  LoadPicture(icon, TextureAssetName(reward.ImageName), Fit::NativeSize,
              [&icon](bool loaded) { icon.SetEnabled(loaded); });
  LayOutStamps(stamps, place);

  co_await WaitUnscaledSeconds(kPauseSeconds);
  co_await PressStamp(stamps.Child(place));

  if (place == kStampsOnCard - 1) {
    PayLoginBonus(isSecondCard);
  } else {
    NextCanvasState(State::StampWaitForClose);
  }
  OtherSave().SetLoginDay((day + 1) % kDaysInCycle);
  Saves().SaveShared();
}

void CanvasMain::PayLoginBonus(bool isSecondCard) {
  using Seeds = std::numeric_limits<int>;
  PlaySe(SeNames::se07_buy);
  OtherSave().SetLoginBonusRotSeed(Random::Global().Range(Seeds::min(), Seeds::max()));
  const auto closed = [this] { NextCanvasState(State::StampWaitForClose); };
  if (isSecondCard) {
    OtherSave().PointAdd(PointType::kRainbow, kBonusRainbowFeathers);
    Dialog().SetMessageTextGetPoint(kBonusRainbowFeathers, closed, closed);
  } else {
    OtherSave().AddItem(kWhistleItemID, 1);
    Dialog().SetMessageItemGet(DataSet::Item[kWhistleItemID], closed);
  }
}

}  // namespace Qb::Kivo

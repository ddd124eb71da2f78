#include "game/cafe/CafeController.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/goods/CanvasGoods.h"

namespace Qb::Kivo {
namespace {

constexpr double kSoundLoadSeconds = 2;

// Lasts until the sound has been heard, or until it is plain that it will not load.
Routine WaitForSound(std::string name) {
  const AudioManager& audio = *AudioManager::Instance();
  for (double waited = 0; !audio.IsLoadedSe(name) && waited < kSoundLoadSeconds; waited += Time::UnscaledDelta()) {
    co_await NextFrame();
  }
  while (audio.IsPlayingSe(name)) co_await NextFrame();
}

}  // namespace

void CanvasGoods::SetItemUse() {
  Node& panel = *canvasPanelItemUse.goCanvas;
  ShowInWindow(panel, Selected());
  panel.At<Label>("ImageWindow/TextMessage")
      .SetText(CanvasSystem::GetItemUseMessage(DataSet::GetGoodsName(Selected())));
}

void CanvasGoods::SubItemUseProc() {
  if (GetCanvasState<State>() == State::ItemUse) return NextCanvasState(State::ItemUseIdle);
  if (GetCanvasState<State>() != State::ItemUseIdle) return;
  CafeController::Instance()->CafeTouchCheck();
  const int button = Poll(eButtonUniqueType::Back);
  const int placeValue = Poll(eButtonUniqueType::Cafe_L1);

  if (button == kBack || button == kQuietClose) {
    PlaySe(SeNames::se03_modori);
    canvasPanelItemUse.CanvasOff();
    NextCanvasState(State::Selection);
  } else if (button == kConfirm) {
    const std::string& ownSound = Selected().SoundFileName;
    const std::string seName = ownSound.empty() ? SeNames::se02_kettei : ownSound;
    PlaySe(seName);
    // First, because without a sound to wait for the routine sets the next state in its first step.
    NextCanvasState(State::ItemUsing);
    StartRoutine(UseItemRoutine(placeValue, seName));
  }
}

Routine CanvasGoods::UseItemRoutine(int placeValue, std::string seName) {
  co_await WaitForSound(seName);
  // A return from the background has closed the screen, which is still fading out.
  if (!canvasEnable) co_return;

  const int bird = GameData().useKivobue(CafeSave());
  if (bird < 0) {
    Dialog().SetMessageKivobueError([this] {
      canvasPanelItemUse.CanvasOff();
      CloseSelection();
    });
    co_return;
  }
  cafeReloadLastAction = [this, bird] { Dialog().SetMessageKivobueResult(DataSet::Chara[bird]); };
  GoodsSave(placeValue);
  canvasPanelItemUse.CanvasOff();
  NextCanvasState(State::Reload);
}

}  // namespace Qb::Kivo

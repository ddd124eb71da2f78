/*
 * Turns the click of the engine's button into a call of the stored event, unless a scene change, a
 * fade or loading is under way. At its start each button also enters itself with the UIManager, if
 * there is one.
 */
#include "ui/buttons/ButtonController.h"

#include "engine/widgets/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/fade/FadeManager.h"
#include "framework/loading/LoadingManager.h"
#include "framework/scene/UserSceneManager.h"
#include "framework/util/SceneObjects.h"
#include "ui/buttons/UIManager.h"

namespace Qb::Kivo {
namespace {

// A manager that does not exist counts as not busy, so buttons also work in scenes without it.
bool IsGameBusy() {
  const auto* scenes = UserSceneManager::Instance();
  const auto* fade = FadeManager::Instance();
  const auto* loading = Util::GetSingletonObjectComponent<LoadingManager>();
  return (scenes && scenes->IsNowChange) || (fade && fade->isNowFadeProc()) || (loading && loading->IsNowLoadingProc());
}

}  // namespace

void ButtonController::WireClick() {
  GetNode().At<Button>().onClick.Add(*this, [this] { ButtonProc(); });
}

void ButtonController::OnStart() {
  if (auto* manager = UIManager::Instance()) manager->EntryButtonEvent(*this);
}

void ButtonController::ButtonProc() {
  // A press that is refused here makes no sound either.
  if (!SelfEvent || IsGameBusy()) return;
  SelfEvent();
  PlaySE();
}

void ButtonController::PlaySE() const {
  if (SeCancel) return;
  if (auto* audio = AudioManager::Instance()) audio->SE_Play(SeNames::GetFileName(SeName));
}

}  // namespace Qb::Kivo

#include "framework/scene/DebugScene.h"

#include "framework/loading/LoadingManager.h"
#include "framework/util/SceneObjects.h"

namespace Qb::Kivo {
namespace {

constexpr int kLoadSteps = 2;

// It runs on the loading manager, so it outlives the scene that it replaces.
Routine ChangeToMain(LoadingManager& loading) {
  loading.AddProgress();
  co_await UserSceneManager::Instance()->ChangeSceneAsync(eUserSceneKind::Main, false, LoadMode::Single);
  loading.AddProgress();
}

}  // namespace

void DebugScene::OnUpdate() {
  if (IsNowSceneChange()) return;
  if (m_turn_state == TURN_INIT) {
    m_turn_state = TURN_SCENE_CHANGE;
  } else if (m_turn_state == TURN_SCENE_CHANGE) {
    m_turn_state = TURN_OTHER;
    auto& loading = *Util::GetSingletonObjectComponent<LoadingManager>();
    loading.InitAction(false, true);
    loading.SetAction([&loading] { return ChangeToMain(loading); }, kLoadSteps);
    loading.LoadStart();
  }
}

}  // namespace Qb::Kivo

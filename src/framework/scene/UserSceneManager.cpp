/*
 * Keeps the list of live scene scripts, which enter and leave it as they are created and
 * destroyed, and raises IsNowChange around each load or unload so that scripts and buttons can
 * wait.
 */
#include "framework/scene/UserSceneManager.h"

#include "framework/audio/AudioManager.h"

namespace Qb::Kivo {

void BaseScene::OnCreate() {
  if (auto* manager = UserSceneManager::Instance()) manager->EntryList(*this, SelfKind);
}

void BaseScene::OnDestroy() {
  if (auto* manager = UserSceneManager::Instance()) manager->RemoveList(*this);
}

bool BaseScene::IsNowSceneChange() {
  if (check_scene_change) return false;
  const auto* manager = UserSceneManager::Instance();
  // The latch was tested before this line, so even the call that finds no change running returns
  // true; the next one returns false. A missing manager counts as no change.
  check_scene_change = !manager || !manager->IsNowChange;
  return true;
}

void UserSceneManager::EntryList(BaseScene& scene, eUserSceneKind kind) {
  SceneList.push_back(&scene);
  lastRegisteredKind = kind;
  NowOpenIndex = static_cast<int>(SceneList.size()) - 1;
}

void UserSceneManager::RemoveList(BaseScene& scene) {
  std::erase(SceneList, &scene);
  // An emptied list gives -1, which GetScene checks before indexing.
  NowOpenIndex = static_cast<int>(SceneList.size()) - 1;
}

Routine UserSceneManager::ChangeSceneAsync(eUserSceneKind kind, bool isAfterEndCancel, LoadMode mode) {
  if (auto* audio = AudioManager::Instance()) audio->SE_AllStop();
  IsNowChange = true;
  co_await LoadSceneAsync(kind, mode);
  if (!isAfterEndCancel) IsNowChange = false;
  if (clearButtonLatch) clearButtonLatch();
}

Routine UserSceneManager::UnloadSceneAsync(eUserSceneKind kind, bool isAfterEndCancel) {
  IsNowChange = true;
  auto unload = World::Current().UnloadScene(eUserSceneKindExtension::GetPath(kind));
  co_await ActivateWhenReady(unload);
  if (!isAfterEndCancel) IsNowChange = false;
}

}  // namespace Qb::Kivo

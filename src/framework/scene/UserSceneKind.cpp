/*
 * Maps scene kinds to their paths and loads them through a gate that keeps a finished load from
 * activating until the routine waiting on it lets go.
 */
#include "framework/scene/UserSceneKind.h"

namespace Qb::Kivo {

std::string eUserSceneKindExtension::GetPath(eUserSceneKind kind) {
  switch (kind) {
    case eUserSceneKind::Logo:
      return "Scenes/Logo";
    case eUserSceneKind::Main:
      return "Kivora/Scenes/Main";
    case eUserSceneKind::Title:
      return "Kivora/Scenes/Title";
  }
  return "";
}

Routine ActivateWhenReady(std::shared_ptr<SceneLoad> load) {
  load->allowActivation = false;
  // Changes take effect in order, so one that is abandoned half way must not stay held.
  const auto open = [](SceneLoad* held) { held->allowActivation = true; };
  // The deleter frees nothing: it reopens activation when the routine ends or is destroyed midway,
  // while `load` still owns the object.
  const std::unique_ptr<SceneLoad, void (*)(SceneLoad*)> gate(load.get(), open);
  while (load->progress < SceneLoad::kReadyProgress) co_yield Clamp01(load->progress / SceneLoad::kReadyProgress);
}

Routine LoadSceneAsync(eUserSceneKind kind, LoadMode mode) {
  auto load = World::Current().LoadScene(eUserSceneKindExtension::GetPath(kind), mode);
  co_await ActivateWhenReady(load);
}

}  // namespace Qb::Kivo

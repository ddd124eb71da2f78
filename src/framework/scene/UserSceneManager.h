// Knows which scene scripts exist, and changes scenes for those that want buttons locked meanwhile. Also the base
// of the scene scripts, which registers them here.
#pragma once

#include <functional>
#include <vector>

#include "framework/managers/SingletonComponent.h"
#include "framework/scene/UserSceneKind.h"

namespace Qb::Kivo {

class BaseScene : public Component {
 public:
  eUserSceneKind SelfKind = eUserSceneKind::Logo;

  void OnCreate() override;
  void OnDestroy() override;
  void BaseInitialize(int /*intLength*/, int /*floatLength*/, int /*stringLength*/, int /*boolLength*/) {}

  // For a script's update: true at the first call and while a change is running, then false for good.
  bool IsNowSceneChange();

 protected:
  // The scene's own step counter.
  int m_turn_state = 0;
  int m_turn_prev_state = 0;
  int m_turn_next_state = 0;

 private:
  bool check_scene_change = false;
};

class UserSceneManager : public SingletonComponent<UserSceneManager> {
 public:
  static constexpr int SCENE_MAX_LENGTH = 2;  // what the list has room for at first; not a limit

  UserSceneManager() { SceneList.reserve(SCENE_MAX_LENGTH); }

  std::vector<BaseScene*> SceneList;
  int NowOpenIndex = -1;     // of the last entry
  bool IsNowChange = false;  // buttons ignore presses meanwhile

  // Drops presses that were latched in the scene being left.
  std::function<void()> clearButtonLatch;

  void EntryList(BaseScene& scene, eUserSceneKind kind);
  void RemoveList(BaseScene& scene);

  eUserSceneKind NowOpenScene() const { return lastRegisteredKind; }
  bool IsNowSceneChange() const { return IsNowChange; }

  template <class T>
  T* GetScene() const {
    return NowOpenIndex < 0 ? nullptr : dynamic_cast<T*>(SceneList[NowOpenIndex]);
  }

  // Both yield their progress. With `isAfterEndCancel` the caller clears IsNowChange itself.
  Routine ChangeSceneAsync(eUserSceneKind kind, bool isAfterEndCancel, LoadMode mode = LoadMode::Single);
  Routine UnloadSceneAsync(eUserSceneKind kind, bool isAfterEndCancel);

 private:
  eUserSceneKind lastRegisteredKind = eUserSceneKind::Logo;
};

}  // namespace Qb::Kivo

// Drives the title scene's one screen. There is no screen controller and no button
// latch here: buttons and the back key leave a value that the next frame hands on.
#pragma once

#include "framework/managers/SingletonComponent.h"
#include "ui/buttons/UIManager.h"

namespace Qb::Kivo {

class CanvasTitle;

class TitleScene : public SingletonComponent<TitleScene> {
 public:
  CanvasTitle* scCanvasTitle = nullptr;  // set by the layout

  // A later press in the same frame replaces an earlier one.
  void PushButton(int selectNo) { m_buttonSelect = selectNo; }
  // Loads the main scene, once.
  void StartChangeScene();
  static void Log(std::string_view) {}

  Phase UpdatePhase() const override { return Phase::Controller; }
  void OnStart() override;
  void OnUpdate() override;

 private:
  static Routine ChangeScene();

  int m_buttonSelect = kNoButton;
  bool m_scene_change_now = false;
};

}  // namespace Qb::Kivo

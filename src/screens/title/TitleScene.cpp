/*
 * Each frame hands one pending button value to the title canvas and steps it, until a scene change
 * has begun.
 */
#include "screens/title/TitleScene.h"

#include "framework/scene/UserSceneKind.h"
#include "screens/title/CanvasTitle.h"
#include "ui/input/QbGamePad.h"

namespace Qb::Kivo {

void TitleScene::OnStart() { scCanvasTitle->CanvasFastOn(); }

void TitleScene::OnUpdate() {
  // Read before the exchange below, so the back key reaches the canvas in this frame, replacing a
  // waiting button.
  if (QbGamePad::PUSH_BackKEY_ONE_AndroidOnly()) PushButton(CanvasTitle::kClose);
  scCanvasTitle->buttonSelect = std::exchange(m_buttonSelect, kNoButton);
  if (m_scene_change_now) return;
  if (!scCanvasTitle->MyUpdate(static_cast<float>(Time::UnscaledDelta()), false, true)) {
    scCanvasTitle->GetNode().SetActive(false);
  }
}

void TitleScene::StartChangeScene() {
  if (!std::exchange(m_scene_change_now, true)) StartRoutine(ChangeScene());
}

Routine TitleScene::ChangeScene() { return LoadSceneAsync(eUserSceneKind::Main); }

}  // namespace Qb::Kivo

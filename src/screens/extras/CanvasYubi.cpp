/*
 * Moves a finger image to the pointer on each update and swaps its sprite on press and release.
 */
#include "screens/extras/CanvasYubi.h"

#include "engine/Input.h"

namespace Qb::Kivo {

void CanvasYubi::OnUpdate() {
  MyUpdate(static_cast<float>(Time::UnscaledDelta()), false, false);
  TopProc();
}

void CanvasYubi::TopProc() {
  NextCanvasState(State::Following);
  const Input& input = Input::Get();
  trYubi->SetLocalPosition(Vec3(ScreenToLocal(*trYubi->Parent(), input.PointerPosition()), 0));
  // With both edges in one frame the released sprite wins.
  if (input.Pointer().down) imageYubi->SetSprite(spriteYubiList[1]);
  if (input.Pointer().up) imageYubi->SetSprite(spriteYubiList[0]);
}

}  // namespace Qb::Kivo

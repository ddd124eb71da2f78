/*
 * Turns pointer input into clicks by remembering whether the press began on this sprite. A release
 * after such a press plays the closing clip wherever it happens, but emits the click only if the
 * pointer is still over the sprite. A press that began elsewhere and slides onto it does nothing.
 */
#include "ui/buttons/SpriteButtonScript.h"

#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteView.h"
#include "engine/widgets/Tween.h"

namespace Qb::Kivo {

void SpriteButtonScript::AdjustSpriteSize() {
  const Vec2 size = GetNode().At<SpriteView>().sprite.Size() / kPixelsPerUnit;
  GetNode().SetSizeDelta(size).At<BoxCollider>().size = size;
}

void SpriteButtonScript::OnUpdate() {
  const KeyState pointer = Input::Get().Pointer();
  if (pointer.down && IsUnderPointer()) {
    pressed = true;
    Trigger("Pressed");
  } else if (pointer.up && std::exchange(pressed, false)) {
    Trigger("Disabled");
    if (IsUnderPointer()) m_OnClick.Emit();
  }
}

bool SpriteButtonScript::IsUnderPointer() const {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const BoxCollider* hit = BoxCollider::At(camera->ScreenToWorld(Vec3(Input::Get().PointerPosition(), 0)));
  // Nodes are compared, so a hit on the collider of a child or of another sprite does not count.
  return hit && &hit->GetNode() == &GetNode();
}

void SpriteButtonScript::Trigger(std::string_view clip) const {
  if (auto* player = GetNode().Get<TweenPlayer>()) player->Play(clip);
}

}  // namespace Qb::Kivo

/*
 * Writes values only to properties that the material has, and remembers each id once it is found.
 */
#include "framework/camera/QbLib_PostEffect.h"

namespace Qb::Kivo {

void QbLib_PostEffect::SetColor() { SetIfPresent(addColor, Vec4(0, 0, 0, 1)); }

void QbLib_PostEffect::UpdateColor() {
  SetIfPresent(addColorOn, m_colorStrength);
  SetIfPresent(whiteStrength, m_whiteStrength);
}

void QbLib_PostEffect::OnPause(bool paused) {
  // On resuming, the ids are forgotten, so the next write looks each name up again.
  if (!paused) addColor.id = addColorOn.id = whiteStrength.id = -1;
}

void QbLib_PostEffect::SetIfPresent(Property& property, Material::Value value) {
  if (!_material) return;
  if (property.id < 0) property.id = _material->FindProperty(property.name);
  if (property.id >= 0) _material->Set(property.name, std::move(value));
}

}  // namespace Qb::Kivo

/*
 * Makes sprites from cached textures and tells whether loads are pending.
 */
#include "framework/assets/AALoadSupport.h"

namespace Qb::Kivo {

Sprite AALoadSupport::GetSprite3D(std::string_view name, float pivotX, float pivotY) const {
  return CreateSprite(Object(name), pivotX, pivotY);
}

Sprite AALoadSupport::CreateSprite(std::shared_ptr<Texture> texture, float pivotX, float pivotY) {
  return Sprite::Of(std::move(texture), {pivotX, pivotY});
}

// Add leaves an entry without an asset until its load ends; a failed load erases it and so stops
// counting.
bool AALoadSupport::isLoadWaiting() const {
  return std::ranges::any_of(m_dic, [](const auto& entry) { return !entry.second.asset; });
}

}  // namespace Qb::Kivo

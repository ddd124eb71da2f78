// Hands out the materials of the designers' list by index. An empty entry stands
// for the engine's ordinary way of drawing a picture.
#pragma once

#include "engine/render/Material.h"
#include "framework/managers/SettingsAssetList.h"

namespace Qb::Kivo {

struct MaterialManagerObject : DataAsset {
  static constexpr int kSpriteAnimation = 2;  // the template of the sprite-animation player's material

  std::vector<std::shared_ptr<const Material>> m_material_list{nullptr, nullptr,
                                                               std::make_shared<Material>(shaders::kPlain)};
};

class MaterialManager : public SingletonComponent<MaterialManager> {
 public:
  MaterialManagerObject m_data;

  std::shared_ptr<const Material> GetMaterial(int id) const { return m_data.m_material_list.at(id); }
};

}  // namespace Qb::Kivo

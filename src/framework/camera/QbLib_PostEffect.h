// Sends the picture of the camera on its node through a material, and feeds that
// material an added colour and two strengths where it has a use for them.
#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class QbLib_PostEffect : public PostEffect {
 public:
  // Sets the added colour to opaque black.
  void SetColor();
  // Hands the two strengths to the material.
  void UpdateColor();

  const Material* PrepareMaterial() override { return _material.get(); }
  void OnPause(bool paused) override;

  std::shared_ptr<Material> _material;
  float m_colorStrength = 1;
  float m_whiteStrength = 1;

 private:
  struct Property {
    std::string_view name;
    int id = -1;  // not looked up yet, or not in the material
  };

  void SetIfPresent(Property& property, Material::Value value);

  Property addColor{"_AddColor"}, addColorOn{"_AddColorOn"}, whiteStrength{"_WhiteStrength"};
};

}  // namespace Qb::Kivo

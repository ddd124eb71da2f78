// The graphic of the screen fade. Its material wipes its colour over the screen through a mask, the mask's darkest
// places first, as the range goes from 0 to 1.
#pragma once

#include "engine/widgets/Image.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class FadeSettingInterface {
 public:
  virtual float Range() const = 0;
  virtual void SetFadeRange(float range) = 0;
  virtual void SetFadeColor(Color color) = 0;

 protected:
  ~FadeSettingInterface() = default;
};

class FadeSetting : public Image, public FadeSettingInterface {
 public:
  explicit FadeSetting(Color color);

  std::shared_ptr<Texture> MaskTexture;

  float Range() const override { return FadeRange; }
  void SetFadeRange(float range) override;
  void SetFadeColor(Color color) override;

  // A clear screen draws nothing and takes no taps.
  void UpdateFade(float range);
  void UpdateTexture(std::shared_ptr<Texture> texture);

  // These reach the material only. Its range runs the other way: 0 covers.
  void SetRange(float value) { wipe->Set("_Range", value); }
  void SetColor(Color color) { wipe->SetColor("_Color", color); }
  void SetMaskTex(std::shared_ptr<Texture> texture) { wipe->Set("_MaskTex", std::move(texture)); }

  void OnCreate() override { UpdateTexture(MaskTexture); }

 private:
  std::shared_ptr<Material> wipe;
  float FadeRange = 0;
};

// Marks a place in a layout and has no effect.
class UIFadeSetting : public Component {};

inline constexpr int kFadeSortOrder = 1000;

// The game's fade: cream closing in softly from the edges.
Node& BuildFadeCanvas(Node& parent);

}  // namespace Qb::Kivo

// Cuts the images below its node to the alpha of the sprite on its node. It works
// on canvases that have a camera.
#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class UIImageAlphaMask : public Component {
 public:
  const std::shared_ptr<engine::Material>& Material();
  Image* MaskImage() const { return GetNode().Get<Image>(); }
  Node& SelfRect() const { return GetNode(); }
  const Canvas* RootCanvas() const;
  Camera* GetCamera() const { return RootCanvas() ? RootCanvas()->GetCamera() : nullptr; }

  bool IsValid() const { return GetCamera() && MaskImage() && MaskImage()->GetSprite(); }
  static void SetMaterial(const std::vector<Handle<Image>>& imageList,
                          const std::shared_ptr<engine::Material>& material);
  void SetProperties();

  // The node's rectangle in world units from the middle of the camera's view.
  Rect CalcurateViewportRect(const Camera& camera) const;
  // From a world position to 0..1 across the node's rectangle.
  Mat4 CalculateMatrix(const Camera& camera) const;

  // After whatever moves the mask or its camera in this frame.
  Phase UpdatePhase() const override { return Phase::Last; }
  void OnLateUpdate() override;

 private:
  std::vector<Handle<Image>> m_TargetImageList;  // gathered once
  std::shared_ptr<engine::Material> m_Material;
};

}  // namespace Qb::Kivo

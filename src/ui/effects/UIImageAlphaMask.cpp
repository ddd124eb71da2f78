/*
 * Masks images by giving them one shared material and telling its shader where the mask lies. The
 * first valid late update gathers the images and hands them the material; every valid one
 * refreshes the mask's texture and matrix, so a moving mask or camera is followed. The matrix
 * chain leads from screen pixels to the world, then to the camera's view, then to 0..1 across the
 * mask.
 */
#include "ui/effects/UIImageAlphaMask.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Screen.h"

namespace Qb::Kivo {

const std::shared_ptr<engine::Material>& UIImageAlphaMask::Material() {
  if (!m_Material) m_Material = std::make_shared<engine::Material>(shaders::kAlphaMask);
  return m_Material;
}

const Canvas* UIImageAlphaMask::RootCanvas() const {
  // The nearest canvas may be nested in another, so the camera is taken from the root.
  const Canvas* nearest = GetNode().GetAbove<Canvas>();
  return nearest ? &nearest->Root() : nullptr;
}

void UIImageAlphaMask::OnLateUpdate() {
  if (!IsValid()) return;
  // Once the list has an entry it is not gathered again, so images added below later stay
  // unmasked. While there are none, the search repeats each frame.
  if (m_TargetImageList.empty()) {
    for (Image* image : GetNode().GetAllBelow<Image>(Search::IncludeInactive)) {
      if (image != MaskImage()) m_TargetImageList.emplace_back(image);
    }
    SetMaterial(m_TargetImageList, Material());
  }
  SetProperties();
}

void UIImageAlphaMask::SetMaterial(const std::vector<Handle<Image>>& imageList,
                                   const std::shared_ptr<engine::Material>& material) {
  for (Image* image : imageList) {
    if (image) image->SetMaterial(material);
  }
}

void UIImageAlphaMask::SetProperties() {
  // Checked here too because the method is public and dereferences the canvas, the camera and the
  // mask image below.
  if (!IsValid()) return;
  // A canvas hands the shader screen positions, so those are taken back into the world first.
  const Canvas& canvas = *RootCanvas();
  const Vec3 origin = canvas.ScreenToWorld(Vec2(0));
  // World units covered by one pixel along each axis: if 1080 pixels span 10.8 units, x is 0.01.
  const Vec2 unitsPerPixel = Vec2(canvas.ScreenToWorld(Screen::kSize) - origin) / Screen::kSize;
  const Mat4 screenToWorld = glm::scale(glm::translate(Mat4(1), origin), Vec3(unitsPerPixel, 1));
  Material()->Set("_MaskTex", MaskImage()->GetSprite().texture);
  // Applied from right to left: the pixel goes to the world first, and only then into the mask's
  // rectangle.
  Material()->Set("_MaskMatrix", CalculateMatrix(*GetCamera()) * screenToWorld);
}

Rect UIImageAlphaMask::CalcurateViewportRect(const Camera& camera) const {
  // The viewport runs from 0 to 1, so taking off 0.5 puts the origin in the middle of the view, as
  // the projection in CalculateMatrix needs.
  const auto inView = [&](Vec3 world) { return (Vec2(camera.WorldToViewport(world)) - 0.5f) * camera.ViewSize(); };
  const auto corners = SelfRect().WorldCorners();
  // Two opposite corners describe the whole rectangle only while the mask is not rotated in the
  // camera's view.
  const Vec2 topLeft = inView(corners[1]), bottomRight = inView(corners[3]);
  return Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

Mat4 UIImageAlphaMask::CalculateMatrix(const Camera& camera) const {
  const Rect area = CalcurateViewportRect(camera);
  const Mat4 projection = glm::ortho(area.x, area.Max().x, area.y, area.Max().y, camera.nearPlane, camera.farPlane);
  // The projection puts the rectangle's edges at -1 and 1. Halving and adding 0.5 turns these into
  // 0 and 1, the range of texture coordinates.
  const Mat4 toUnitCube = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  return toUnitCube * projection * camera.WorldToCamera();
}

}  // namespace Qb::Kivo

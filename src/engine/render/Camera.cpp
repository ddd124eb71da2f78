/*
 * Finds the main camera and converts points between the world and a view.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Node.h"

namespace engine {

Camera* Camera::Main() {
  const auto isMain = [](const Camera* camera) { return camera->GetNode().tag == kMainCameraTag; };
  const auto found = std::ranges::find_if(runningCameras, isMain);
  return found == runningCameras.end() ? nullptr : *found;
}

Vec2 Camera::ViewSize() const {
  const Vec2 pixels = ViewPixels();
  // The height is fixed and the width follows the aspect: 1080 by 1920 pixels at size 5 give 5.625
  // by 10 units.
  return Vec2(pixels.x / pixels.y, 1.f) * (2.f * orthographicSize);
}

Mat4 Camera::WorldToCamera() const {
  Mat4 placement = GetNode().WorldMatrix();
  for (int axis = 0; axis < 3; ++axis) placement[axis] = glm::normalize(placement[axis]);  // scale is no zoom
  return glm::inverse(placement);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // Undoes WorldToViewport step by step; z stays a distance and is not scaled.
  return glm::inverse(WorldToCamera()) * Vec4((Vec2(point) - 0.5f) * ViewSize(), point.z, 1.f);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec4 seen = WorldToCamera() * Vec4(point, 1.f);
  return {Vec2(seen) / ViewSize() + 0.5f, seen.z};
}

}  // namespace engine

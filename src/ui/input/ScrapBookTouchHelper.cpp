/*
 * Clears the outputs at the start of each UpdateData and rebuilds them from the current touches
 * and wheel. Movement is measured against a baseline kept between frames: sPos for one finger,
 * sDist and preDegree for two. When the fingers have changed or a frame was skipped, a sample at
 * most sets the baseline, so no jump comes out.
 */
#include "ui/input/ScrapBookTouchHelper.h"

#include <ranges>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/EventSystem.h"

namespace Qb::Kivo {
namespace {

constexpr float kDragBlockSeconds = 0.2f;
constexpr float kLongestBlock = 1;
constexpr float kZoomPerDiagonal = 5;
constexpr float kZoomPerNotch = 1.1f;

}  // namespace

void ScrapBookTouchHelper::Init() {
  if (std::exchange(initedFlag, true)) return;
  diag = glm::length(Screen::kSize);
  wid = hei = 1;
}

void ScrapBookTouchHelper::ResetData() {
  tx = ty = tz = rot = mx = my = 0;
  v = 1;
}

void ScrapBookTouchHelper::UpdateData(float deltaTime) {
  Init();
  ResetData();
  const Input& input = Input::Get();
  const auto touches = input.Touches();
  // The timer is public, so a longer block set elsewhere is first cut to one second.
  touchCancelTimer =
      touches.size() > 1 ? kDragBlockSeconds : std::max(std::min(touchCancelTimer, kLongestBlock) - deltaTime, 0.f);

  const auto fingers = touches | std::views::transform(&Touch::fingerId);
  // The ids must match in order too, since the baselines belong to particular fingers.
  const bool continued = Time::Frame() - sampledFrame <= 1 && std::ranges::equal(fingers, sampledFingers);
  sampledFrame = Time::Frame();
  sampledFingers.assign(fingers.begin(), fingers.end());

  if (touches.size() == 1) SampleDrag(touches[0], continued);
  if (touches.size() == 2) SamplePinch(touches[0], touches[1], continued);
  // A wheel over a list is meant for the list.
  if (input.Wheel() != 0 && !FindHandler<WheelHandler>(EventSystem::Raycast(input.WheelPosition()))) {
    v = std::clamp(v * std::pow(kZoomPerNotch, input.Wheel()), vMin, vMax);
    SetCentre(input.WheelPosition());
  }
}

void ScrapBookTouchHelper::SampleDrag(const Touch& touch, bool continued) {
  // During the block sPos still follows the finger, so the first drag after it starts from the
  // finger's present place.
  if (!IsTouchCansel()) {
    if (touch.IsLifted()) return;
    if (continued && touch.phase != TouchPhase::Began) {
      tx = (touch.position.x - sPos.x) / wid;
      ty = (touch.position.y - sPos.y) / hei;
    }
  }
  sPos = Vec3(touch.position, 0);
}

void ScrapBookTouchHelper::SamplePinch(const Touch& first, const Touch& second, bool continued) {
  const float distance = glm::distance(first.position, second.position);
  SetCentre((first.position + second.position) / 2.f);
  if (!continued || second.phase == TouchPhase::Began) {
    sDist = distance;
    // Called only to store preDegree; the returned turn is dropped.
    GetRotateDirection(first.position, second.position);
  } else if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved) {
    // With a diagonal of 1000, spreading by 20 pixels gives 1 + 20 / 1000 * 5 = 1.1. While only
    // one finger moves, sDist stays, and the change counts once both move.
    v = std::clamp(1 + (distance - sDist) / diag * kZoomPerDiagonal, vMin, vMax);
    sDist = nDist = distance;
    rot = static_cast<float>(GetRotateDirection(first.position, second.position));
  }
}

void ScrapBookTouchHelper::SetCentre(Vec2 screen) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 centre = camera->ScreenToWorld(Vec3(screen, 0)) - camera->GetNode().WorldPosition();
  mx = centre.x;
  my = centre.y;
}

int ScrapBookTouchHelper::GetRotateDirection(Vec2 pos1, Vec2 pos2) {
  const int degrees = RoundToEven(glm::degrees(std::atan2(pos2.y - pos1.y, pos2.x - pos1.x)));
  return degrees - std::exchange(preDegree, degrees);
}

}  // namespace Qb::Kivo

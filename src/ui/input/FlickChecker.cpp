#include "ui/input/FlickChecker.h"

#include "engine/Screen.h"

namespace Qb::Kivo {
namespace {

constexpr float kVirtualHeight = 1138;
constexpr float kShortModeShare = 0.3f;
constexpr float kTopBand = 150;

}  // namespace

bool FlickChecker::isTopArea() const { return GameMousePosY < kTopBand; }

void FlickChecker::PosUpdate() {
  GameScreenScale = kVirtualHeight / Screen::kHeight;
  GameScreenWidth = GameScreenScale * Screen::kWidth;
  GameScreenHeight = GameScreenScale * Screen::kHeight;
  const Vec2 position = Input::Get().PointerPosition() * GameScreenScale;
  GameMousePosX = position.x;
  GameMousePosY = GameScreenHeight - position.y;
  GameMousePosOrgY = position.y;
  posgetFlag = true;
}

void FlickChecker::CheckProc(bool _isShortMode) {
  if (!posgetFlag) PosUpdate();
  posgetFlag = false;
  const float limit = flickMagnitude * (_isShortMode ? kShortModeShare : 1);
  flickSqrMagnitude = limit * limit;
  flickState = NONE;

  const KeyState pointer = Input::Get().Pointer();
  const bool sawPress = press.Sample();
  if (pointer.down) {
    startPosition = {GameMousePosX, GameMousePosY};
    timer = 0;  // the last release may have gone unseen
  }
  if (pointer.up) {
    endPosition = {GameMousePosX, GameMousePosY};
    if (sawPress && !isTopArea()) flickState = Classify();
    timer = 0;
  }
  if (pointer.held) timer += static_cast<float>(Time::Delta());
}

int FlickChecker::Classify() const {
  const Vec2 way = endPosition - startPosition;
  if (glm::dot(way, way) < flickSqrMagnitude || timer > flickTime) return NONE;
  if (std::abs(way.x) >= std::abs(way.y)) return way.x >= 0 ? RIGHT : LEFT;
  return way.y >= 0 ? UP : DOWN;
}

}  // namespace Qb::Kivo

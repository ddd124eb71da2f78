/*
 * Drives both animations from one timer: the base class calls the subclass's step while enabled,
 * and progress is worked out from the time left. Init has to come first, since it sets the timer,
 * the end points and the enable flag. Each step moves the timer before it reads the curves, so
 * alpha, scale and position belong to the same moment.
 */
#include "ui/effects/CurveAnimations.h"

namespace Qb::Kivo {

void CurveAnimation::OnUpdate() {
  if (enable) CharaBottomAnimeProc();
}

bool CurveAnimation::CountDown() {
  // Stopping at exactly 0 puts the last step at progress 1, the end of the curves.
  charaBottomAnimeTimer = std::max(charaBottomAnimeTimer - static_cast<float>(Time::UnscaledDelta()), 0.f);
  return charaBottomAnimeTimer == 0;
}

void CurveAnimation::ApplyScale(float factor) {
  vec3CharaBottomAnimeScale = Vec3(Vec2(charaBottomAnimeCurveScale.At(Progress()) * factor), 1);
  GetNode().SetLocalScale(vec3CharaBottomAnimeScale);
}

void KirakiraScript::Init() {
  Node& own = GetNode();
  startPos = own.LocalPosition();
  // The offset is subtracted, so the default upY of -10 puts the target 10 units above the start.
  targetPos = startPos - Vec3(0, upY, 0);
  // Only x is kept; ApplyScale uses it for y as well and sets z to 1, so the node is expected to
  // be scaled evenly.
  baseScale = own.LocalScale().x;
  charaBottomAnimeTimer = charaBottomAnimeNextTime;
  enable = true;
  image = &own.At<Image>();
  image->SetAlpha(0);
  own.SetActive(true);
}

void KirakiraScript::CharaBottomAnimeProc() {
  if (CountDown()) {
    enable = false;
    GetNode().SetActive(false);
  }
  if (image) image->SetAlpha(Alpha());
  ApplyScale(baseScale);
  GetNode().SetLocalPosition(Position());
}

void KaoDeleteScript::Init(Vec3 _startPos, Vec3 _targetPos, Curve _charaBottomAnimeCurveMove,
                           Curve _charaBottomAnimeCurveAlpha, Curve _charaBottomAnimeCurveScale, bool _isReverse,
                           float _charaBottomAnimeNextTime) {
  startPos = _startPos;
  targetPos = _targetPos;
  charaBottomAnimeCurveMove = std::move(_charaBottomAnimeCurveMove);
  charaBottomAnimeCurveAlpha = std::move(_charaBottomAnimeCurveAlpha);
  charaBottomAnimeCurveScale = std::move(_charaBottomAnimeCurveScale);
  isReverse = _isReverse;
  charaBottomAnimeNextTime = _charaBottomAnimeNextTime;
  // In reverse the timer climbs from 0 to the full time, which runs the progress from 1 down to 0.
  // With a time of 1 second, 0.25 seconds in gives a progress of 0.75.
  charaBottomAnimeTimer = isReverse ? 0 : charaBottomAnimeNextTime;
  enable = true;
  scCanvasGroup = GetNode().Get<GroupAlpha>();
  if (!scCanvasGroup) scCanvasGroup = &GetNode().Add<GroupAlpha>();
  if (isReverse) scCanvasGroup->SetAlpha(0);
}

void KaoDeleteScript::CharaBottomAnimeProc() {
  // This branch leaves the enable flag set, so after the fade in the node is still put at the
  // curves' start in each update, over anything else that moves or scales it.
  if (isReverse) {
    charaBottomAnimeTimer =
        std::min(charaBottomAnimeTimer + static_cast<float>(Time::UnscaledDelta()), charaBottomAnimeNextTime);
  } else if (CountDown()) {
    GetNode().Destroy();
  }
  if (scCanvasGroup) scCanvasGroup->SetAlpha(Alpha());
  ApplyScale(1);
  GetNode().SetWorldPosition(Position());
}

}  // namespace Qb::Kivo

/*
 * Samples the recording target's x and y on each update into two curves, and moves the replay
 * target along them while leaving its z alone. OnUpdate records before it replays, so with both
 * on, the replay can already use the key of this update. Recording and replay each count time from
 * their own start.
 */
#include "ui/tools/AnimationCurveRecoder.h"

namespace QbLib {
namespace {

using namespace engine;

// Joins the new key to the last one by a straight line. Nothing is added while time stands still.
void AddKey(Curve& curve, float time, float value) {
  std::vector<Curve::Key> keys = curve.Keys();
  float slope = 0;
  if (!keys.empty()) {
    if (time <= keys.back().time) return;
    // Both ends of the stretch get its slope, which makes it straight: from 2 at 0 s to 3 at 0.5 s
    // the slope is 2. The return above also keeps the divisor from being zero.
    slope = keys.back().slopeOut = (value - keys.back().value) / (time - keys.back().time);
  }
  keys.push_back({time, value, slope, slope});
  curve = Curve(std::move(keys));
}

}  // namespace

void AnimationCurveRecoder::StartRecoding(Node* target) {
  isRecoding = true;
  startRecodingTime = Time::Now();
  if (target) trRecodingTarget = target;
  // The old keys must go: the clock starts again from 0, and AddKey drops any time that is not
  // later than the last key.
  animationCurveX = animationCurveY = {};
}

void AnimationCurveRecoder::StartReplay(Node* target) {
  isReplay = true;
  startReplayTime = Time::Now();
  if (target) trReplayTarget = target;
}

void AnimationCurveRecoder::OnUpdate() {
  if (isRecoding) Recode();
  if (isReplay) Replay();
}

void AnimationCurveRecoder::Recode() {
  if (!trRecodingTarget) return;
  const auto time = static_cast<float>(Time::Now() - startRecodingTime);
  const Vec3 position = trRecodingTarget->WorldPosition();
  AddKey(animationCurveX, time, position.x);
  AddKey(animationCurveY, time, position.y);
}

void AnimationCurveRecoder::Replay() {
  if (!trReplayTarget) return;
  auto time = static_cast<float>(Time::Now() - startReplayTime);
  if (const auto& keys = animationCurveX.Keys(); !keys.empty() && time >= keys.back().time) {
    time = keys.back().time;
    // The end point is shown for this update, and the next one begins the path again.
    startReplayTime = Time::Now();
  }
  trReplayTarget->SetWorldPosition(
      {animationCurveX.At(time), animationCurveY.At(time), trReplayTarget->WorldPosition().z});
}

}  // namespace QbLib

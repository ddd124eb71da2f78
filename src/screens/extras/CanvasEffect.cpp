/*
 * Scatters sparkles in timed bursts over one of two rectangles, chosen by the effect type. While
 * emitting, each update advances three clocks: one spaces the bursts, one ends them, and one ends
 * the effect and returns the state to Top. From Top the effect starts again as type 0 if the audio
 * source is enabled, and otherwise rests in Idle. Sparkle nodes are kept in goList and reused once
 * inactive.
 */
#include "screens/extras/CanvasEffect.h"

#include "engine/Noise.h"
#include "platform/Platform.h"
#include "ui/effects/CurveAnimations.h"

namespace Qb::Kivo {
namespace {

constexpr Rect kLargeArea{-363, -432, 730, 814};
constexpr Rect kSmallArea{-123, -565, 303, 300};
constexpr int kSparklesPerBurst = 3;
constexpr float kLongOver = 100;

}  // namespace

void CanvasEffect::OnStart() {
  trParent->SetActive(true);
  CanvasOn();
}

void CanvasEffect::StartEffect(int type) {
  NextCanvasState(State::Emit);
  // Must come before the clocks are zeroed, because StopEffect pushes them past their end.
  StopEffect();
  effectType = type;
  timerEmmit = timerTotal = 0;
}

void CanvasEffect::StopEffect() {
  timer = 0;
  timerEmmit = timerTotal = kLongOver;
  for (Node* sparkle : goList) sparkle->SetActive(false);
}

void CanvasEffect::MyUpdateProc(int state) {
  if (StateGroup(state) == StateGroup(static_cast<int>(State::Emit))) return EmitProc();
  if (StateGroup(state) != StateGroup(static_cast<int>(State::Top))) return;
  // Requested first, so that the Emit state set by StartEffect can replace it.
  NextCanvasState(State::Idle);
  if (audioSource->IsEnabled()) StartEffect(0);
}

void CanvasEffect::EmitProc() {
  NextCanvasState(State::Emitting);
  for (float* clock : {&timer, &timerEmmit, &timerTotal}) *clock += static_cast<float>(Time::Delta());
  const bool isSmall = effectType == kSmallEffect;
  // Bursts have their own time limit, separate from the one that ends the effect.
  if (timerEmmit < (isSmall ? timerEmmitEnd2 : timerEmmitEnd) && timer >= timerNext) {
    timer = 0;
    CreateParticle(kSparklesPerBurst, effectType);
  }
  if (timerTotal >= (isSmall ? timerTotalEnd2 : timerTotalEnd)) NextCanvasState(State::Top);
}

void CanvasEffect::CreateParticle(int num, int type) {
  // A generator of its own, so that decoration never moves the game's.
  Random random(platform::Platform::Get().GetClock().NowMs());
  const Rect& area = type == kSmallEffect ? kSmallArea : kLargeArea;
  for (int i = 0; i < num; ++i) {
    Vec2 point;
    point.x = random.Range(0, static_cast<int>(area.width));
    point.y = random.Range(0, static_cast<int>(area.height));
    // A new node is created only when no inactive one is left, so goList grows to the largest
    // number shown at once.
    Node* sparkle = GetNextObject();
    if (!sparkle) sparkle = goList.emplace_back(&Instantiate(goBase, *trParent));
    // The size comes from noise at the point's relative position, so neighbouring sparkles have
    // similar sizes.
    sparkle->SetLocalScale(Vec3(PerlinNoise(point.x / area.width, point.y / area.height)));
    sparkle->SetLocalPosition(Vec3(area.Min() + point, 0));
    sparkle->At<KirakiraScript>().Init();
  }
}

Node* CanvasEffect::GetNextObject() const {
  const auto spare = std::ranges::find(goList, false, &Node::IsActive);
  return spare == goList.end() ? nullptr : *spare;
}

}  // namespace Qb::Kivo

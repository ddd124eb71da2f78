/*
 * Runs the screen fade as a routine that moves one range value frame by frame and passes it to the
 * FadeSetting that OnCreate instantiates. FadeOut and FadeIn mirror each other: each stops the
 * opposite routine, then starts Run unless the cover is already at that end. m_fade_range outlives
 * the routines, so a new fade goes on from where the last one stopped.
 */
#include "framework/fade/FadeManager.h"

#include "framework/fade/FadeSetting.h"
#include "framework/util/SceneObjects.h"

namespace Qb::Kivo {
namespace {

// Any time above 0 ends in the next frame.
constexpr float kInstant = 0.00001f;

}  // namespace

void FadeManager::OnCreate() {
  CheckInstance();
  const auto* settings = Util::GetSettingsAssetList();
  m_selfData = settings ? settings->GetData<FadeManagerObject>() : nullptr;
  const Template blueprint = m_selfData ? m_selfData->FadeCanvas : BuildFadeCanvas;
  m_fade_ctrl = Instantiate(blueprint, World::Current().Top()).GetBelow<FadeSetting>();
  m_default_color = m_fade_ctrl->GetColor();
}

void FadeManager::FadeOut(float time, Action action, std::optional<Color> color, float min, float max) {
  if (m_fade_out_routine.IsRunning()) return;
  FadeInStop();
  if (!isFadeOut()) m_fade_out_routine = StartRoutine(Run({true, time, std::move(action), color, min, max}));
}

void FadeManager::FadeIn(float time, Action action, std::optional<Color> color, float min, float max) {
  if (m_fade_in_routine.IsRunning()) return;
  FadeOutStop();
  // Uncovering runs from max down to min, so the two are swapped here.
  if (!isFadeIn()) m_fade_in_routine = StartRoutine(Run({false, time, std::move(action), color, max, min}));
}

Routine FadeManager::Run(Fade fade) {
  if (fade.color) SetFadeColor(*fade.color);
  if (fade.time <= 0) {
    // The loop's first value is still `from`, but its direction check keeps that from undoing this
    // end state.
    SetRange(fade.to);
    fade.time = kInstant;
  }
  const double end = Time::Now() + fade.time;
  while (true) {
    const float remaining = Clamp01(static_cast<float>((end - Time::Now()) / fade.time));
    const float value = Lerp(fade.to, fade.from, remaining);
    // If a FadeIn of 1 second takes over at 0.4, value falls from 1, so the range waits about 0.6
    // seconds before it moves.
    if (fade.covers ? m_fade_range < value : m_fade_range > value) SetRange(value);
    if (remaining <= 0) break;
    co_await NextFrame();
  }
  if (fade.action) fade.action();
}

void FadeManager::SetRange(float range) {
  m_fade_range = range;
  if (m_fade_ctrl) m_fade_ctrl->SetFadeRange(range);
}

bool FadeManager::isFadeOut() const { return m_fade_ctrl && m_fade_ctrl->Range() >= 1; }
bool FadeManager::isFadeIn() const { return m_fade_ctrl && m_fade_ctrl->Range() <= 0; }

void FadeManager::SetFadeColor(Color color) {
  if (m_fade_ctrl) m_fade_ctrl->SetFadeColor(color);
}

}  // namespace Qb::Kivo

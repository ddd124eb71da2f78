/*
 * Runs queued loading work behind an overlay. InitAction empties the queue, so it comes before
 * SetAction or AddAction, and LoadStart comes last. LoadStart creates the overlay if there is none
 * and starts LoadProc, which fades in, steps the work, then fades out and releases the overlay or
 * leaves it up for the next load. LoadTextProc animates the text beside it until m_load_text_proc
 * is cleared.
 */
#include "framework/loading/LoadingManager.h"

#include <fmt/format.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

namespace Qb::Kivo {
namespace {

constexpr std::string_view kAnimationMark = "";  // shown one to three times behind the text
constexpr float kSmallestRate = 0.01f;

}  // namespace

void LoadingManager::Initialize() {
  m_now_loading = m_hide_cansel = m_after_hide_cancel = m_load_text_proc = false;
  m_load_text_count = 0;
  LoadProcRoutine = LoadTextProcRoutine = {};
}

void LoadingManager::InitAction(bool showGauge, bool keepOverlay) {
  m_load_action.clear();
  m_procCount = 0;
  m_gauge_show = showGauge;
  m_after_hide_cancel = keepOverlay;
}

void LoadingManager::SetAction(LoadAction action, int steps) {
  m_load_action = {std::move(action)};
  m_max_proc_count = steps;
}

void LoadingManager::AddAction(LoadAction action, int steps) {
  m_load_action.push_back(std::move(action));
  m_max_proc_count += steps;
}

void LoadingManager::LoadStart(int nowCount, int maxCount) {
  if (!SelfCanvas) {
    SelfCanvas = &Instantiate(CanvasBlueprint, GetNode());
    CanvasData = SelfCanvas->Get<LoadingCanvas>();
    CanvasInit(true);
  }
  m_load_text_string.reserve(LOAD_TEXT_LENGTH);
  m_load_text_string.clear();
  if (nowCount != kNoCount && maxCount != kNoCount) LoadTextCreateToCount(nowCount, maxCount);
  // The animation rebuilds the text from this base at each tick, so its marks do not pile up.
  m_load_text_base = m_load_text_string;
  CanvasData->LoadText->SetText(m_load_text_base);

  m_load_text_count = 0;
  m_load_text_proc = true;
  LoadProcRoutine.Stop();
  LoadTextProcRoutine.Stop();
  LoadProcRoutine = StartRoutine(LoadProc());
  if (!m_hide_cansel) LoadTextProcRoutine = StartRoutine(LoadTextProc());
}

void LoadingManager::CanvasInit(bool hide) {
  if (hide) CanvasData->SelfCanvasGroup->SetAlpha(0);
  FillGauge(0);
}

void LoadingManager::FillGauge(float rate) {
  Node& front = *CanvasData->GaugeFront;
  front.SetSize({GetGaugeSize(rate), front.Size().y});
}

float LoadingManager::GetGaugeSize(float rate) {
  // The lower bound keeps a sliver of the gauge visible at 0. In between, a rate of 0.5 on a mask
  // 300 wide writes 50 and returns 150.
  rate = std::clamp(rate, kSmallestRate, 1.f);
  CanvasData->GaugeText->SetText(std::to_string(static_cast<int>(rate * 100)));
  return rate * CanvasData->GaugeMask->Size().x;
}

void LoadingManager::LoadTextCreateToCount(int nowCount, int maxCount) {
  m_load_text_string = fmt::format(" {}/{}", nowCount, maxCount);
}

void LoadingManager::Release() {
  if (SelfCanvas) {
    SelfCanvas->SetActive(false);
    SelfCanvas->Destroy();
  }
  SelfCanvas = nullptr;
  CanvasData = nullptr;
  m_load_text_string.clear();
  m_load_action.clear();
}

Routine LoadingManager::LoadProc() {
  m_now_loading = true;
  CanvasData->GaugeSpace->SetActive(m_gauge_show);
  // An overlay left up by the last load keeps its alpha, and only its gauge goes back to the
  // start.
  if (!m_hide_cansel || m_gauge_show) CanvasInit(!m_hide_cansel);
  if (!m_hide_cansel) co_await FadeOverlay(0, 1, SelfData->FadeInTime);
  if (!m_load_action.empty()) co_await RunActions();
  if (m_gauge_show) FillGauge(1);

  // From here on the flag speaks for the next load: true means that it will find the overlay in
  // place.
  m_hide_cansel = m_after_hide_cancel;
  if (!m_hide_cansel) {
    co_await FadeOverlay(1, 0, SelfData->FadeOutTime);
    // Cleared before Release, so that the text routine ends and does not write to a label that is
    // gone.
    m_load_text_proc = false;
    Release();
  }
  // Set last, so the load still counts as running during the fade-out.
  m_now_loading = false;
}

Routine LoadingManager::RunActions() {
  CanvasData->SelfCanvasGroup->SetAlpha(1);
  const std::vector<LoadAction> actions = m_load_action;  // an action may set others
  Routine work;
  for (const LoadAction& action : actions) work = action();
  for (int shownCount = m_procCount; work.Step();) {
    const float withinStep = std::max(work.Current().value_or(0), 0.f);
    // Work that yields no progress and finishes no step leaves the gauge as it is.
    if (m_gauge_show && (withinStep > 0 || m_procCount != shownCount)) {
      // With 4 steps, 1 of them done and the next at 0.5, this fills 1.5 / 4 = 0.375. The lower
      // bound of 1 avoids a division by zero when no steps were announced.
      FillGauge((withinStep + m_procCount) / std::max(m_max_proc_count, 1));
    }
    shownCount = m_procCount;
    co_await NextFrame();
  }
}

Routine LoadingManager::FadeOverlay(float from, float to, float seconds) {
  // With 0 seconds the loop is skipped, so nothing is divided by zero and the line after it sets
  // the end value directly.
  for (const double end = Time::Real() + seconds; end > Time::Real();) {
    CanvasData->SelfCanvasGroup->SetAlpha(Lerp(to, from, static_cast<float>((end - Time::Real()) / seconds)));
    co_await NextFrame();
  }
  CanvasData->SelfCanvasGroup->SetAlpha(to);
}

Routine LoadingManager::LoadTextProc() {
  while (m_load_text_proc) {
    const double next = Time::Real() + SelfData->LoadTextAnimetionSpeed;
    do {
      co_await NextFrame();
    } while (Time::Real() < next);
    // Counts 1, 2, 0 and round again, which gives two, three and then one mark, as the loop below
    // adds one more than the count.
    m_load_text_count = (m_load_text_count + 1) % (LOAD_TEXT_MAX_COUNT + 1);
    m_load_text_string = m_load_text_base;
    for (int i = 0; i <= m_load_text_count; ++i) m_load_text_string += kAnimationMark;
    // LoadProc may have released the overlay during the wait, so both are checked again.
    if (m_load_text_proc && CanvasData) CanvasData->LoadText->SetText(m_load_text_string);
  }
}

}  // namespace Qb::Kivo

/*
 * Turns elapsed time into ticks of one action and decides at the action's end whether to stop,
 * loop, turn round or jump. An update gathers time, lets FinishPass deal with a tick that has run
 * out of the action, and then shows the result through DrawFrame. The play mode, limit and
 * callback are kept apart from the position in the action, so starting an action leaves them
 * alone.
 */
#include "game/anim/Qb_XmlAnim_Ctrl.h"

namespace Qb::Kivo {

void Qb_XmlAnim_Ctrl::OnCreate() {
  // Data entered before the node is created has already set the flag, and its play is not started
  // again.
  if (!isInitialized) Init();
}

void Qb_XmlAnim_Ctrl::OnDestroy() {
  m_play_end_func = nullptr;
  Mesh_Destroy();
  Raw_Destroy();
}

void Qb_XmlAnim_Ctrl::Init() {
  if (m_data) EntryData(m_data);
}

void Qb_XmlAnim_Ctrl::EntryData(std::shared_ptr<const Qb_XmlAnim_Data> data, bool editor) {
  m_data = std::move(data);
  // The view type is read here, so a later SetViewType does not build the other view by itself.
  m_view_type == eViewType::Mesh ? Mesh_Initialize() : Raw_Initialize();
  if (m_data && !editor) SetPlayStart(0);
  isInitialized = true;
}

void Qb_XmlAnim_Ctrl::SetPlayStart(int anim_number) {
  m_frame_count_time = 0;
  m_play_count = 0;
  m_play_pingpong = false;
  m_view_active = true;
  m_play_end = false;
  m_anim_number = anim_number;
  // GetPlayReverse reads m_play_pingpong, which therefore has to be cleared first. Played in
  // reverse, an action of 4 ticks starts at tick 3.
  m_anim_timer = m_data ? m_data->GetAnimStartTime(anim_number, GetPlayReverse()) : 0;
  // No real frame matches -1, so the next update draws even if no tick has passed.
  m_prev_anim_number = m_prev_anim_timer = m_prev_frame = -1;
}

void Qb_XmlAnim_Ctrl::SetActionNumber(int number, bool reset) {
  if (!reset) return SetPlayStart(number);
  m_anim_number = number;
  m_play_count = 0;
}

void Qb_XmlAnim_Ctrl::SetLoopON() {
  SetLoopOFF(nullptr, false, 0, ePlayEndAfter::None);
  m_play_mode = ePlayMode::Loop;
}

void Qb_XmlAnim_Ctrl::SetLoopOFF(std::function<void()> func, bool func_reset, int repeat_count, ePlayEndAfter after) {
  m_play_mode = ePlayMode::Limit;
  // FinishPass counts down before it compares, so 0 and 1 both mean a single pass, and 3 means
  // three.
  m_play_limit_count = repeat_count;
  m_play_end_after = after;
  m_play_end_func = std::move(func);
  m_func_after_reset = func_reset;
}

void Qb_XmlAnim_Ctrl::PlayOneShot(int anim_number, int playend_anim_number) {
  // Read before SetPlayStart overwrites the present action.
  const int following = playend_anim_number < 0 ? m_anim_number : playend_anim_number;
  SetPlayStart(anim_number);
  const auto resume = [this, following] {
    SetLoopON();
    SetActionNumber(following);
  };
  SetLoopOFF(resume, true, 0, ePlayEndAfter::None);
}

void Qb_XmlAnim_Ctrl::SetPlayEnd() {
  m_play_end = true;
  // A copy, since the callback may replace or clear the field while it runs.
  if (const auto callback = m_play_end_func) {
    callback();
    if (m_func_after_reset) m_play_end_func = nullptr;
  }
  // A callback that started another action, as the one from PlayOneShot does, has cleared
  // m_play_end, and the node then lives on.
  if (m_play_end && m_play_end_after == ePlayEndAfter::Delete) GetNode().Destroy();
}

bool Qb_XmlAnim_Ctrl::GetPlayReverse() const {
  return m_play_direction == ePlayDirection::Reverse ||
         (m_play_direction == ePlayDirection::Pingpong && m_play_pingpong);
}

void Qb_XmlAnim_Ctrl::OnUpdate() {
  if (!m_data || !m_view_active || m_play_end) return;
  // A changed action number is drawn at once, without waiting for a tick.
  if (!AdvanceTicks(static_cast<float>(Time::Delta())) && m_anim_number == m_prev_anim_number) return;
  if (m_data->CheckAnimEnd(m_anim_number, m_anim_timer, GetPlayReverse()) && !FinishPass()) return;
  DrawFrame();
}

// Returns whether any tick passed.
bool Qb_XmlAnim_Ctrl::AdvanceTicks(float seconds) {
  m_frame_count_time += seconds * m_play_speed_scale;
  const bool ticks = m_frame_count_time >= FRAME_BASE_COUNT;
  // A slow frame can pass several ticks: at speed 1, 0.12 s gives two and leaves about 0.02 s for
  // the next update.
  for (; m_frame_count_time >= FRAME_BASE_COUNT; m_frame_count_time -= FRAME_BASE_COUNT) {
    m_anim_timer += GetPlayReverse() ? -1 : 1;
  }
  return ticks;
}

// Ends the play or begins the next pass. Returns whether there is a new frame to show.
bool Qb_XmlAnim_Ctrl::FinishPass() {
  m_play_count = std::min(m_play_count + 1, PLAY_COUNT_LIMIT);
  if (m_play_mode == ePlayMode::Limit && --m_play_limit_count <= 0) {
    SetPlayEnd();
    return false;
  }

  const bool turns = m_play_direction == ePlayDirection::Pingpong;
  if (turns) m_play_pingpong = !m_play_pingpong;
  m_anim_timer = m_data->GetAnimStartTime(m_anim_number, GetPlayReverse());
  // With 4 ticks, the forward pass ends at timer 4; the way back would start at 3, which was just
  // shown, so it starts at 2.
  if (turns) m_anim_timer += GetPlayReverse() ? -1 : 1;  // the turning frame is not shown twice
  if (m_play_direction == ePlayDirection::Random) {
    m_anim_timer = Random::Global().Range(0, m_data->GetActionTime(m_anim_number));
  }
  // If the new pass begins on the tick already showing, nothing needs drawing.
  return m_anim_timer != m_prev_anim_timer || m_anim_number != m_prev_anim_number;
}

}  // namespace Qb::Kivo

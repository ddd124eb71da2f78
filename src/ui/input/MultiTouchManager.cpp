#include "ui/input/MultiTouchManager.h"

#include "engine/Screen.h"
#include "engine/widgets/EventSystem.h"
#include "framework/util/Display.h"

namespace Qb::Kivo {
namespace {

constexpr float kDefaultRectMargin = 512;

}  // namespace

void sTouchTemp::OnState(eTouch _e) {
  m_active = true;
  m_reset = false;
  if (_e != eTouch::None) m_prev_state = std::exchange(m_state, m_state | static_cast<int32_t>(_e));
}

void sTouchTemp::OffState(eTouch _e) {
  if (_e != eTouch::None) m_prev_state = std::exchange(m_state, m_state & ~static_cast<int32_t>(_e));
}

void sTouchTemp::SetBegan(Vec2 _pos) {
  m_init_pos = m_pos = _pos;
  m_timer = m_init_timer = Time::Real();
  OnState(eTouch::Began);
}

void sTouchTemp::SetMoved(Vec2 _pos) {
  m_prev_pos = std::exchange(m_pos, _pos);
  m_prev_timer = std::exchange(m_timer, Time::Real());
  OnState(eTouch::Touch_Move);
}

void MultiTouchManager::OnCreate() {
  if (!CheckInstance()) return;
  m_input_mouse = false;
  m_event_system_skip_cancel = false;
  CLICK_DISTANCE_DisplayPixel = Util::GetDisplayPixelRequiredTargetSize(CLICK_DISTANCE);
  Initialize();
}

void MultiTouchManager::Initialize() {
  m_now_touch_count = m_prev_touch_count = 0;
  m_touch_temps = {};
  m_raycast_default_rect = Rect::Between(Vec2(-kDefaultRectMargin), Screen::kSize);
}

void MultiTouchManager::OnUpdate() {
  m_prev_touch_count = m_now_touch_count;
  const auto previous = std::span(m_touch_temps).first(m_prev_touch_count);
  for (sTouchTemp& record : previous) record.m_reset = record.m_active;

  const Input& input = Input::Get();
  const bool touched = m_input_mouse ? input.Pointer().held || input.Pointer().up : input.TouchCount() > 0;
  m_now_touch_count = touched || m_input_mouse ? 1 : 0;
  if (touched) {
    m_now_touch = m_input_mouse ? ReadMouse() : input.Touches().front();
    if (m_now_touch.fingerId < MULTI_MAX_LENGTH) Track(m_touch_temps[m_now_touch.fingerId]);
  }

  for (sTouchTemp& record : previous) {
    if (record.m_reset) record.Initialize();
  }
}

engine::Touch MultiTouchManager::ReadMouse() const {
  const KeyState button = Input::Get().Pointer();
  const Vec2 position = Input::Get().PointerPosition();
  const bool moved = glm::distance(position, GetPositon(0)) >= MOUSE_MOVED_DISTANCE;
  const TouchPhase held = moved ? TouchPhase::Moved : TouchPhase::Stationary;
  return {.phase = button.down ? TouchPhase::Began : button.up ? TouchPhase::Ended : held, .position = position};
}

void MultiTouchManager::Track(sTouchTemp& record) const {
  const EventSystem* events = EventSystem::Current();
  if (events && events->IsEnabled()) record.m_ui_touch = events->IsFingerOverUi(m_now_touch.fingerId);
  TouchCheckBegan(record);
  TouchCheckHold(record);
  TouchCheckEnded(record);
}

void MultiTouchManager::TouchCheckBegan(sTouchTemp& record) const {
  if (m_now_touch.phase == TouchPhase::Began) {
    record.SetBegan(m_now_touch.position);
  } else {
    record.OffState(eTouch::Began);
  }
}

void MultiTouchManager::TouchCheckHold(sTouchTemp& record) const {
  const TouchPhase phase = m_now_touch.phase;
  if (phase == TouchPhase::Moved) record.SetMoved(m_now_touch.position);
  if (phase == TouchPhase::Stationary) record.OnState(eTouch::Touch_Stop);
  if (phase != TouchPhase::Moved) record.OffState(eTouch::Touch_Move);
  if (phase != TouchPhase::Stationary) record.OffState(eTouch::Touch_Stop);
}

void MultiTouchManager::TouchCheckEnded(sTouchTemp& record) const {
  if (!m_now_touch.IsLifted()) {
    for (eTouch flag : {eTouch::Ended, eTouch::Click, eTouch::Cancel}) record.OffState(flag);
    return;
  }
  record.OnState(eTouch::Ended);
  record.OnState(eTouch::Cancel);
  const bool brief = static_cast<float>(Time::Real() - record.m_init_timer) <= CLICK_TIME;
  const bool inPlace = glm::distance(record.m_init_pos, m_now_touch.position) <= CLICK_DISTANCE_DisplayPixel;
  if (m_now_touch.phase == TouchPhase::Ended && brief && inPlace) record.OnState(eTouch::Click);
}

bool MultiTouchManager::CheckTouchIDActive(int _id) const {
  return _id >= 0 && _id < MULTI_MAX_LENGTH && m_touch_temps[_id].m_active;
}

bool MultiTouchManager::CheckTouch(eTouch _e, const Rect& _rect, bool _ui_touch_cancel) {
  const bool found = CheckTouch(_e, _rect, 0, _ui_touch_cancel);
  if (found) m_use_touch_id = 0;
  return found;
}

bool MultiTouchManager::CheckTouch(eTouch _e, int _id, bool _ui_touch_cancel) {
  m_use_touch_id = _id;
  return CheckTouch(_e, m_raycast_default_rect, _id, _ui_touch_cancel);
}

bool MultiTouchManager::CheckTouch(eTouch _e, const Rect& _rect, int _id, bool _ui_touch_cancel) const {
  if (!CheckTouchIDActive(_id)) return false;
  const sTouchTemp& record = m_touch_temps[_id];
  if (_ui_touch_cancel && record.m_ui_touch) return false;
  const auto either = [&](eTouch a, eTouch b) {
    return CheckTouch(a, _rect, _id, true) || CheckTouch(b, _rect, _id, true);
  };
  if (_e == eTouch::Release) return either(eTouch::Ended, eTouch::Cancel);
  if (_e == eTouch::Touch) return either(eTouch::Touch_Move, eTouch::Touch_Stop);
  return (record.m_state & static_cast<int32_t>(_e)) != 0 &&
         _rect.Contains(_e == eTouch::Began ? record.m_init_pos : record.m_pos);
}

}  // namespace Qb::Kivo

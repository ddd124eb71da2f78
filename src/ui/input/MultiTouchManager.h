// Follows the first finger and answers what it did in this frame: began, moved,
// stood still, ended, clicked, and whether it is over a widget. It serves taps on
// the café stage; presses of buttons go through the latch instead.
#pragma once

#include <array>

#include "engine/Input.h"
#include "framework/managers/SingletonComponent.h"

namespace Qb::Kivo {

enum class eTouch : int32_t {
  None = 0,
  Began = 1,
  Touch_Move = 2,
  Touch_Stop = 4,
  Ended = 8,
  Click = 16,
  Cancel = 32,    // set at every ending
  Touch = 64,     // only asked for: moved or standing, and never over a widget
  Release = 128,  // only asked for: ended, and never over a widget
};

// Positions are screen pixels, times real seconds since the start.
struct sTouchTemp {
  int32_t m_state = 0;
  int32_t m_prev_state = 0;
  Vec2 m_pos{0}, m_init_pos{0}, m_prev_pos{0};
  double m_timer = 0, m_init_timer = 0, m_prev_timer = 0;
  bool m_active = false;
  bool m_reset = false;  // is cleared at the end of this frame's update
  bool m_ui_touch = false;

  void Initialize() { *this = {}; }
  void SetBegan(Vec2 _pos);
  void SetMoved(Vec2 _pos);
  void OnState(eTouch _e);
  void OffState(eTouch _e);
};

class MultiTouchManager : public SingletonComponent<MultiTouchManager> {
 public:
  static constexpr int MULTI_MAX_LENGTH = 1;
  static constexpr float MOUSE_MOVED_DISTANCE = 1e-5f;

  // With `_ui_touch_cancel` a touch over a widget does not count. `_rect` is in screen pixels.
  bool CheckTouch(eTouch _e, bool _ui_touch_cancel) { return CheckTouch(_e, m_raycast_default_rect, _ui_touch_cancel); }
  bool CheckTouch(eTouch _e, const Rect& _rect, bool _ui_touch_cancel);
  bool CheckTouch(eTouch _e, int _id, bool _ui_touch_cancel);
  bool CheckTouch(eTouch _e, const Rect& _rect, int _id, bool _ui_touch_cancel) const;

  // Stays where the last touch ended.
  Vec2 GetNowTouchPosition() const { return m_now_touch.position; }

  Vec2 GetPositon(int _id) const { return m_touch_temps.at(_id).m_pos; }
  Vec2 GetInitPositon(int _id) const { return m_touch_temps.at(_id).m_init_pos; }
  void SetInitPosition(int _id, Vec2 _pos) { m_touch_temps.at(_id).m_init_pos = _pos; }
  Vec2 GetVectorToInitPosition(int _id) const { return GetPositon(_id) - GetInitPositon(_id); }
  float CalcDistanceToInitPosition(int _id) const { return glm::length(GetVectorToInitPosition(_id)); }
  bool CheckTouchIDActive(int _id) const;
  int GetUseTouchID() const { return m_use_touch_id; }
  void EnvetSystemCancelSkipActive(bool _active) { m_event_system_skip_cancel = _active; }
  void Initialize();

  Phase UpdatePhase() const override { return Phase::Devices; }
  void OnCreate() override;
  void OnUpdate() override;

  float CLICK_TIME = 0.5f;   // seconds
  float CLICK_DISTANCE = 8;  // millimetres
  float CLICK_DISTANCE_DisplayPixel = 0;
  bool m_input_mouse = false;  // reads the primary pointer instead of the touches

 private:
  engine::Touch ReadMouse() const;
  void Track(sTouchTemp& record) const;
  void TouchCheckBegan(sTouchTemp& record) const;
  void TouchCheckHold(sTouchTemp& record) const;
  void TouchCheckEnded(sTouchTemp& record) const;

  std::array<sTouchTemp, MULTI_MAX_LENGTH> m_touch_temps;
  engine::Touch m_now_touch;
  int m_now_touch_count = 0;
  int m_prev_touch_count = 0;
  bool m_event_system_skip_cancel = false;
  Rect m_raycast_default_rect;
  int m_use_touch_id = 0;
};

}  // namespace Qb::Kivo

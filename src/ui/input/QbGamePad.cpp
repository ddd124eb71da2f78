#include "ui/input/QbGamePad.h"

#include <fmt/format.h>

#include "engine/Input.h"

namespace Qb::Kivo {
namespace {

using Key = QbGamePad::Key;

constexpr int kWentDown = 1, kHeld = 2, kWentUp = 4;
constexpr int kTouchInUse = 0, kBackKeyInUse = 1, kPadInUse = 2;
constexpr float kRepeatDue = QbGamePad::RENDA_COUNT + 1;
constexpr float kLeftStickPush = 0.5f, kRightStickPush = 0.8f;

constexpr std::array<std::string_view, kPadKeyCount> kKeyNames{
    "Cross",      "Circle",      "Square",   "Triangle",   "L1",         "R1",          "TouchPad", "Options",
    "L3",         "R3",          "L2",       "R2",         "Down",       "Right",       "Up",       "Left",
    "DpadDown",   "DpadRight",   "DpadUp",   "DpadLeft",   "StickLDown", "StickLRight", "StickLUp", "StickLLeft",
    "StickRDown", "StickRRight", "StickRUp", "StickRLeft", "Attack",     "BackKey"};

struct StickAxes {
  std::string_view name, horizontal, vertical;
};
constexpr std::array<StickAxes, 4> kSticks{{
    {"L2", QbGamePad::DEF_AXIS_STR_JOYSTICK_LEFT, QbGamePad::DEF_AXIS_STR_JOYSTICK_LEFT},
    {"R2", QbGamePad::DEF_AXIS_STR_JOYSTICK_RIGHT, QbGamePad::DEF_AXIS_STR_JOYSTICK_RIGHT},
    {"StickLeft", QbGamePad::DEF_AXIS_STR_LEFTSTICK_H, QbGamePad::DEF_AXIS_STR_LEFTSTICK_V},
    {"StickRight", QbGamePad::DEF_AXIS_STR_RIGHTSTICK_H, QbGamePad::DEF_AXIS_STR_RIGHTSTICK_V},
}};

constexpr std::pair<std::string_view, PadAxis> kAxisSources[] = {
    {QbGamePad::DEF_AXIS_STR_JOYSTICK_LEFT, PadAxis::LeftTrigger},
    {QbGamePad::DEF_AXIS_STR_JOYSTICK_RIGHT, PadAxis::RightTrigger},
    {QbGamePad::DEF_AXIS_STR_LEFTSTICK_V, PadAxis::LeftY},
    {QbGamePad::DEF_AXIS_STR_LEFTSTICK_H, PadAxis::LeftX},
    {QbGamePad::DEF_AXIS_STR_RIGHTSTICK_V, PadAxis::RightY},
    {QbGamePad::DEF_AXIS_STR_RIGHTSTICK_H, PadAxis::RightX},
    {QbGamePad::DEF_AXIS_STR_DPAD_V, PadAxis::CrossY},
    {QbGamePad::DEF_AXIS_STR_DPAD_H, PadAxis::CrossX},
};

float ReadAxis(std::string_view name) {
  for (const auto& [known, axis] : kAxisSources) {
    if (known == name) return Input::Get().Pad(axis);
  }
  return 0;
}

float ReadStick(QbGamePad::Axis stick, std::string_view StickAxes::*axis) {
  const auto index = static_cast<size_t>(stick);
  return index < kSticks.size() ? ReadAxis(kSticks[index].*axis) : 0;
}

std::array<bool, kPadKeyCount> ReadKeys() {
  const Input& input = Input::Get();
  std::array<bool, kPadKeyCount> pressed{};
  const auto set = [&](Key key, bool value) { pressed[static_cast<int>(key)] |= value; };
  // The four directions of a stick follow each other as down, right, up, left.
  const auto setStick = [&](Key down, PadAxis x, PadAxis y, float push) {
    const float ways[] = {input.Pad(y), input.Pad(x), -input.Pad(y), -input.Pad(x)};
    for (int way = 0; way < 4; ++way) pressed[static_cast<int>(down) + way] |= ways[way] > push;
  };
  set(Key::Cross, input.Pad(PadButton::East) || input.BackKey().held);
  set(Key::Circle, input.Pad(PadButton::South));
  set(Key::Square, input.Pad(PadButton::West));
  set(Key::Triangle, input.Pad(PadButton::North));
  set(Key::L1, input.Pad(PadButton::LeftShoulder));
  set(Key::R1, input.Pad(PadButton::RightShoulder));
  set(Key::L2, input.Pad(PadAxis::LeftTrigger) > 0);
  set(Key::R2, input.Pad(PadAxis::RightTrigger) > 0);
  set(Key::BackKey, input.BackKey().held);
  setStick(Key::Down, PadAxis::LeftX, PadAxis::LeftY, kLeftStickPush);
  setStick(Key::Down, PadAxis::CrossX, PadAxis::CrossY, 0);
  setStick(Key::DpadDown, PadAxis::CrossX, PadAxis::CrossY, 0);
  setStick(Key::StickLDown, PadAxis::LeftX, PadAxis::LeftY, 0);
  setStick(Key::StickRDown, PadAxis::RightX, PadAxis::RightY, kRightStickPush);
  return pressed;
}

int SlotOf(int key) { return QbGamePad::data.keyConfigList.at(key); }
int& StateOf(int key) { return QbGamePad::data.keyStateArray.at(SlotOf(key)); }

void UpdateSlot(int& state, float& timer, bool pressed, float seconds) {
  if (state & kWentUp) return;
  if (state == 0) {
    if (!pressed) return;
    state = kWentDown | kHeld;
    timer = seconds;
  } else if (pressed) {
    timer += seconds;
    if (timer >= QbGamePad::RENDA_COUNT) timer = kRepeatDue;
  } else {
    state = (state & kWentDown) | kWentUp;
    timer = 0;
  }
}

}  // namespace

bool QbGamePad::PUSH_BackKEY_ONE_AndroidOnly() { return Input::Get().BackKey().down; }

bool QbGamePad::GetKeyDownInt(int key) { return StateOf(key) & kWentDown; }
bool QbGamePad::GetKeyInt(int key) { return StateOf(key) & kHeld; }
bool QbGamePad::GetKeyRepeatInt(int key) {
  return GetKeyDownInt(key) || data.keyPressTimerArray.at(SlotOf(key)) >= RENDA_COUNT;
}
bool QbGamePad::GetKeyUp(Key key) { return (StateOf(static_cast<int>(key)) & (kWentUp | kWentDown)) == kWentUp; }
void QbGamePad::GetKeyDownClear(Key key) { StateOf(static_cast<int>(key)) &= ~kWentDown; }
bool QbGamePad::AnyKey(bool (*query)(int)) { return std::ranges::any_of(defKeyConfigList, query); }

float QbGamePad::GetAxisHorizontal(Axis _qbaxis) { return ReadStick(_qbaxis, &StickAxes::horizontal); }
float QbGamePad::GetAxisVertical(Axis _qbaxis) { return ReadStick(_qbaxis, &StickAxes::vertical); }

void QbGamePad::SetEnterButtonAssign() {
  data.m_EnterButtonAssignNum = 1;
  UpdateKeyConfigList();
}

void QbGamePad::UpdateKeyConfigList() {
  data.keyConfigList[0] = isEnterButtonDefault() ? 0 : 1;
  data.keyConfigList[1] = 1 - data.keyConfigList[0];
}

void QbGamePad::PadSetVibration(int largeMotor, int smallMotor, float timer) {
  data.vibrationFlag = true;
  data.vibrationLargeMotor = largeMotor;
  data.vibrationSmallMotor = smallMotor;
  data.vibrationTimer = timer;
}

void QbGamePad::PadSetVibration() {
  constexpr int kFullStrength = 255, kScale = 10;
  constexpr float kUnitsPerSecond = 20;
  PadSetVibration(data.vibrationDefaultLargeMotor * kFullStrength / kScale,
                  data.vibrationDefaultSmallMotor * kFullStrength / kScale,
                  data.vibrationDefaultTime / kUnitsPerSecond);
}

void QbGamePad::PadSetDefaultVibrationSetting(int largeMotor, int smallMotor, int time) {
  data.vibrationDefaultLargeMotor = largeMotor;
  data.vibrationDefaultSmallMotor = smallMotor;
  data.vibrationDefaultTime = time;
}

std::string QbGamePad::KeyStateLog() {
  std::string log;
  for (const StickAxes& stick : kSticks) {
    log += fmt::format("{} {} {}\n", stick.name, ReadAxis(stick.horizontal), ReadAxis(stick.vertical));
  }
  for (int key : defKeyConfigList) {
    if (StateOf(key) == 0) continue;
    log += fmt::format("{}{}{}{}{}\n", kKeyNames[key], GetKeyInt(key) ? "/Any" : "", GetKeyDownInt(key) ? "/Down" : "",
                       GetKeyUp(static_cast<Key>(key)) ? "/Up" : "", GetKeyRepeatInt(key) ? "/Repeat" : "");
  }
  return log;
}

void QbGamePad::CreateInit() {
  data.stickID = data.playerId + 1;
  data.keyConfigList = defKeyConfigList;
  data.keyStateArray = {};
  data.keyPressTimerArray = {};
  PlatformGamePadStateInit();
}

void QbGamePad::KeyStateProcLast() {
  for (int slot = 0; slot < kPadKeyCount; ++slot) {
    int& state = data.keyStateArray[slot];
    float& timer = data.keyPressTimerArray[slot];
    if (state & kWentDown) {
      state &= ~kWentDown;
    } else if ((state & kHeld) && timer >= RENDA_COUNT) {
      timer = RENDA_COUNT - RENDA_KANKAKU;
    } else if (state & kWentUp) {
      state = 0;
      timer = 0;
    }
  }
}

void QbGamePad::KeyStateUpdate(float ldeltaTime) {
  const auto pressed = ReadKeys();
  for (int slot = 0; slot < kPadKeyCount; ++slot) {
    UpdateSlot(data.keyStateArray[slot], data.keyPressTimerArray[slot], pressed[slot], ldeltaTime);
  }

  if (data.vibrationFlag && (data.vibrationTimer -= ldeltaTime) <= 0) {
    data.vibrationFlag = false;
    data.vibrationLargeMotor = data.vibrationSmallMotor = 0;
  }

  if (Input::Get().Pointer().held) {
    data.gamePadState = kTouchInUse;
  } else if (PRESS_ANY()) {
    data.gamePadState = PRESS_BackKEY() ? std::max(data.gamePadState, kBackKeyInUse) : kPadInUse;
  }
}

void QbLib_GamePadManager::OnCreate() {
  if (!CheckInstance()) return;
  QbGamePad::data = {};  // an earlier game in this process may have left settings behind
  QbGamePad::CreateInit();
}

void QbLib_GamePadManager::OnUpdate() {
  QbGamePad::KeyStateProcLast();
  QbGamePad::KeyStateUpdate(static_cast<float>(Time::UnscaledDelta()));
}

}  // namespace Qb::Kivo

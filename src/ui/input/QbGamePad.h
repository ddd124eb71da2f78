// Maps the game pad and the back key to thirty logical keys, with key repeat and a
// remappable configuration. The game itself reads only the back key, through
// PUSH_BackKEY_ONE_AndroidOnly, which needs no manager.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/managers/SingletonComponent.h"

namespace Qb::Kivo {

inline constexpr int kPadKeyCount = 30;
using PadKeyConfig = std::array<int, kPadKeyCount>;

inline constexpr PadKeyConfig defKeyConfigList = [] {
  PadKeyConfig identity{};
  for (int key = 0; key < kPadKeyCount; ++key) identity[key] = key;
  return identity;
}();

// Everything the pad layer remembers.
struct QbGamePadData {
  PadKeyConfig keyConfigList = defKeyConfigList;  // from logical key to slot
  std::array<int, kPadKeyCount> keyStateArray{};
  std::array<float, kPadKeyCount> keyPressTimerArray{};
  int playerId = 0;
  int stickID = 1;
  int gamePadState = 0;            // 0 touch, 1 back key only, 2 pad in use
  int m_EnterButtonAssignNum = 0;  // 1 swaps cross and circle

  bool vibrationFlag = false;
  int vibrationLargeMotor = 0, vibrationSmallMotor = 0;  // 0 to 255
  float vibrationTimer = 0;
  int vibrationDefaultLargeMotor = 7, vibrationDefaultSmallMotor = 6;  // 0 to 10
  int vibrationDefaultTime = 3;                                        // twentieths of a second

  // A pad's touch surface, which no supported pad has.
  int touchNum = 0, touchNumOld = 0, touch0x = 0, touch0y = 0, touch0id = 0, touch1x = 0, touch1y = 0, touch1id = 0;
  int touchResolutionX = 0, touchResolutionY = 0, analogDeadZoneLeft = 0, analogDeadZoneRight = 0;
  float touchPixelDensity = 0, touchXPos = 0, touchYPos = 0, touchXPosOld = 0, touchYPosOld = 0;
  float touchXPosMove = 0, touchYPosMove = 0;
};

class QbGamePad {
 public:
  enum class Key : int32_t {
    Cross,
    Circle,
    Square,
    Triangle,
    L1,
    R1,
    TouchPad,
    Options,
    L3,
    R3,
    L2,
    R2,
    Down,
    Right,
    Up,
    Left,
    DpadDown,
    DpadRight,
    DpadUp,
    DpadLeft,
    StickLDown,
    StickLRight,
    StickLUp,
    StickLLeft,
    StickRDown,
    StickRRight,
    StickRUp,
    StickRLeft,
    Attack,
    BackKey
  };
  enum class Axis : int32_t { L2, R2, StickLeft, StickRight };

  static constexpr float RENDA_COUNT = 0.4f;  // seconds to the first repeat
  static constexpr float RENDA_KANKAKU = 1.f / 12;

  // The input axes by role. Their names are crossed: "R2" is the cross's horizontal axis.
  static constexpr std::string_view DEF_AXIS_STR_JOYSTICK_LEFT = "DpadX";
  static constexpr std::string_view DEF_AXIS_STR_JOYSTICK_RIGHT = "DpadY";
  static constexpr std::string_view DEF_AXIS_STR_LEFTSTICK_V = "LeftStickY";
  static constexpr std::string_view DEF_AXIS_STR_LEFTSTICK_H = "LeftStickX";
  static constexpr std::string_view DEF_AXIS_STR_RIGHTSTICK_V = "L2";
  static constexpr std::string_view DEF_AXIS_STR_RIGHTSTICK_H = "RightStickX";
  static constexpr std::string_view DEF_AXIS_STR_DPAD_V = "RightStickY";
  static constexpr std::string_view DEF_AXIS_STR_DPAD_H = "R2";

  static inline QbGamePadData data;

  // Whether the back key went down in this frame, straight from the engine.
  static bool PUSH_BackKEY_ONE_AndroidOnly();

  static bool GetKeyDownInt(int key);
  static bool GetKeyInt(int key);
  static bool GetKeyRepeatInt(int key);
  static bool GetKeyDown(Key key) { return GetKeyDownInt(static_cast<int>(key)); }
  static bool GetKey(Key key) { return GetKeyInt(static_cast<int>(key)); }
  static bool GetKeyRepeat(Key key) { return GetKeyRepeatInt(static_cast<int>(key)); }
  static bool GetKeyUp(Key key);
  static void GetKeyDownClear(Key key);

  // Held.
  static bool PRESS_CROSS() { return GetKey(Key::Cross); }
  static bool PRESS_CIRCLE() { return GetKey(Key::Circle); }
  static bool PRESS_SQUARE() { return GetKey(Key::Square); }
  static bool PRESS_TRIANGLE() { return GetKey(Key::Triangle); }
  static bool PRESS_UP() { return GetKey(Key::Up); }
  static bool PRESS_DOWN() { return GetKey(Key::Down); }
  static bool PRESS_LEFT() { return GetKey(Key::Left); }
  static bool PRESS_RIGHT() { return GetKey(Key::Right); }
  static bool PRESS_DPadUP() { return GetKey(Key::DpadUp); }
  static bool PRESS_DPadDOWN() { return GetKey(Key::DpadDown); }
  static bool PRESS_DPadLEFT() { return GetKey(Key::DpadLeft); }
  static bool PRESS_DPadRIGHT() { return GetKey(Key::DpadRight); }
  static bool PRESS_BackKEY() { return GetKey(Key::BackKey); }
  static bool PRESS_ANY() { return AnyKey(GetKeyInt); }

  // Went down, or repeats.
  static bool PUSH_CROSS() { return GetKeyRepeat(Key::Cross); }
  static bool PUSH_CIRCLE() { return GetKeyRepeat(Key::Circle); }
  static bool PUSH_SQUARE() { return GetKeyRepeat(Key::Square); }
  static bool PUSH_TRIANGLE() { return GetKeyRepeat(Key::Triangle); }
  static bool PUSH_UP() { return GetKeyRepeat(Key::Up); }
  static bool PUSH_DOWN() { return GetKeyRepeat(Key::Down); }
  static bool PUSH_LEFT() { return GetKeyRepeat(Key::Left); }
  static bool PUSH_RIGHT() { return GetKeyRepeat(Key::Right); }
  static bool PUSH_DPadUP() { return GetKeyRepeat(Key::DpadUp); }
  static bool PUSH_DPadDOWN() { return GetKeyRepeat(Key::DpadDown); }
  static bool PUSH_DPadLEFT() { return GetKeyRepeat(Key::DpadLeft); }
  static bool PUSH_DPadRIGHT() { return GetKeyRepeat(Key::DpadRight); }
  static bool PUSH_L1() { return GetKeyRepeat(Key::L1); }
  static bool PUSH_L2() { return GetKeyRepeat(Key::L2); }
  static bool PUSH_L3() { return GetKeyRepeat(Key::L3); }
  static bool PUSH_R1() { return GetKeyRepeat(Key::R1); }
  static bool PUSH_R2() { return GetKeyRepeat(Key::R2); }
  static bool PUSH_R3() { return GetKeyRepeat(Key::R3); }
  static bool PUSH_ANY() { return AnyKey(GetKeyRepeatInt); }

  // Went down.
  static bool PUSH_CROSS_ONE() { return GetKeyDown(Key::Cross); }
  static bool PUSH_CIRCLE_ONE() { return GetKeyDown(Key::Circle); }
  static bool PUSH_SQUARE_ONE() { return GetKeyDown(Key::Square); }
  static bool PUSH_TRIANGLE_ONE() { return GetKeyDown(Key::Triangle); }
  static bool PUSH_UP_ONE() { return GetKeyDown(Key::Up); }
  static bool PUSH_DOWN_ONE() { return GetKeyDown(Key::Down); }
  static bool PUSH_LEFT_ONE() { return GetKeyDown(Key::Left); }
  static bool PUSH_RIGHT_ONE() { return GetKeyDown(Key::Right); }
  static bool PUSH_DPadUP_ONE() { return GetKeyDown(Key::DpadUp); }
  static bool PUSH_DPadDOWN_ONE() { return GetKeyDown(Key::DpadDown); }
  static bool PUSH_DPadLEFT_ONE() { return GetKeyDown(Key::DpadLeft); }
  static bool PUSH_DPadRIGHT_ONE() { return GetKeyDown(Key::DpadRight); }
  static bool PUSH_L1_ONE() { return GetKeyDown(Key::L1); }
  static bool PUSH_L2_ONE() { return GetKeyDown(Key::L2); }
  static bool PUSH_L3_ONE() { return GetKeyDown(Key::L3); }
  static bool PUSH_R1_ONE() { return GetKeyDown(Key::R1); }
  static bool PUSH_R2_ONE() { return GetKeyDown(Key::R2); }
  static bool PUSH_R3_ONE() { return GetKeyDown(Key::R3); }
  static bool PUSH_OPTION_ONE() { return GetKeyDown(Key::Options); }
  static bool PUSH_TOUCHPAD_ONE() { return GetKeyDown(Key::TouchPad); }
  static bool PUSH_RSTICK_LEFT_ONE() { return GetKeyDown(Key::StickRLeft); }
  static bool PUSH_RSTICK_RIGHT_ONE() { return GetKeyDown(Key::StickRRight); }
  static bool PUSH_BackKEY_ONE() { return GetKeyDown(Key::BackKey); }
  static bool PUSH_ANY_ONE() { return AnyKey(GetKeyDownInt); }

  static float GetAxisHorizontal(Axis _qbaxis);
  static float GetAxisVertical(Axis _qbaxis);

  static bool isGamePadEnableAll() { return data.gamePadState > 0; }
  static bool isGamePadEnableCursor() { return data.gamePadState > 1; }
  static bool isGamePadOnly() { return data.gamePadState > 2; }

  static const PadKeyConfig& GetConfigList() { return data.keyConfigList; }
  static void SetConfigList(const PadKeyConfig& list) { data.keyConfigList = list; }
  static void SetConfig(int _keyIndex, int _setKey) { data.keyConfigList.at(_keyIndex) = _setKey; }
  static void ResetConfig(int _setKey) { SetConfig(_setKey, _setKey); }
  static bool isEnterButtonDefault() { return data.m_EnterButtonAssignNum == 0; }
  static void SetEnterButtonAssign();
  static void UpdateKeyConfigList();

  // The values are only kept and counted down; no device shakes.
  static void PadSetVibration(int largeMotor, int smallMotor, float timer);
  static void PadSetVibration();
  static void PadSetDefaultVibrationSetting(int largeMotor, int smallMotor, int time);

  static float TouchMoveX() { return data.touchXPosMove; }
  static float TouchMoveY() { return data.touchYPosMove; }
  static void Touchpad() {}

  static std::string KeyStateLog();

  static void CreateInit();
  static void PlatformGamePadStateInit() { data.gamePadState = 0; }
  static void KeyStateProcLast();  // ends the previous frame
  static void KeyStateUpdate(float ldeltaTime);

 private:
  static bool AnyKey(bool (*query)(int));
};

// Steps the pad layer once a frame.
class QbLib_GamePadManager : public SingletonComponent<QbLib_GamePadManager> {
 public:
  Phase UpdatePhase() const override { return Phase::Devices; }
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace Qb::Kivo

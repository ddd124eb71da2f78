// A developer's scene script that goes straight to the main scene behind the loading overlay. No scene carries it.
#pragma once

#include "framework/scene/UserSceneManager.h"

namespace Qb::Kivo {

class DebugScene : public BaseScene {
 public:
  static constexpr int TURN_INIT = 0;
  static constexpr int TURN_SCENE_CHANGE = 1;
  static constexpr int TURN_OTHER = 2;

  static constexpr int INT_LEN = 0;
  static constexpr int FLOAT_LEN = 0;
  static constexpr int STR_LEN = 0;
  static constexpr int BOOL_LEN = 0;

  std::string m_font;  // a family name

  void OnStart() override { m_turn_state = TURN_INIT; }
  void OnUpdate() override;
};

}  // namespace Qb::Kivo

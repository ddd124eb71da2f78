// Recognises a quick swipe of the primary pointer, which turns pages. It measures
// in a virtual screen 1138 units high, with y from the top.
#pragma once

#include "framework/Prelude.h"
#include "ui/input/PressWatch.h"

namespace Qb::Kivo {

class FlickChecker {
 public:
  // UP means that the pointer ended lower on the screen.
  static constexpr int NONE = 0, RIGHT = 1, LEFT = 2, UP = 3, DOWN = 4;

  // Once a frame; the result is in flickState. The short mode needs three tenths of the distance.
  void CheckProc(bool _isShortMode);
  void PosUpdate();
  int getFlickState() const { return flickState; }
  bool isTopArea() const;

  float flickTime = 0.8f;  // the longest hold that can be a flick, in seconds
  float flickMagnitude = 200;
  float flickSqrMagnitude = 0;
  Vec2 startPosition{0}, endPosition{0};
  float timer = 0;
  int flickState = NONE;
  float GameMousePosX = 0, GameMousePosY = 0, GameMousePosOrgY = 0;
  float GameScreenWidth = 0, GameScreenHeight = 0, GameScreenScale = 0;
  bool posgetFlag = false;

 private:
  int Classify() const;

  PressWatch press;
};

}  // namespace Qb::Kivo

// Two timed animations that move, fade and scale a node along three curves, in
// unscaled time: a sparkle, and an element that fades in or fades away for good.
#pragma once

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class CurveAnimation : public Component {
 public:
  virtual void CharaBottomAnimeProc() = 0;
  void OnUpdate() override;

  Vec3 startPos{0}, targetPos{0};
  float charaBottomAnimeTimer = 0;                                                          // seconds left
  float charaBottomAnimeNextTime = 1;                                                       // seconds in all
  Curve charaBottomAnimeCurveMove, charaBottomAnimeCurveAlpha, charaBottomAnimeCurveScale;  // over 0 to 1
  Vec3 vec3CharaBottomAnimeScale{1};
  bool enable = false;

 protected:
  // True once the time has run out.
  bool CountDown();
  float Alpha() const { return charaBottomAnimeCurveAlpha.At(Progress()); }
  Vec3 Position() const { return Lerp(startPos, targetPos, charaBottomAnimeCurveMove.At(Progress())); }
  void ApplyScale(float factor);

 private:
  float Progress() const { return 1 - InverseLerp(0, charaBottomAnimeNextTime, charaBottomAnimeTimer); }
};

// Goes on a sparkle's image. It switches its node off when it is over.
class KirakiraScript : public CurveAnimation {
 public:
  // Starts from the node's present position and scale, and switches it on.
  void Init();
  void CharaBottomAnimeProc() override;

  Image* image = nullptr;
  float baseScale = 1;
  float upY = -10;  // how far the target lies below the start
};

// Forwards it plays the curves and destroys its node; in reverse it plays them back to their start and stays.
class KaoDeleteScript : public CurveAnimation {
 public:
  // The positions are in the world.
  void Init(Vec3 _startPos, Vec3 _targetPos, Curve _charaBottomAnimeCurveMove, Curve _charaBottomAnimeCurveAlpha,
            Curve _charaBottomAnimeCurveScale, bool _isReverse, float _charaBottomAnimeNextTime);
  void CharaBottomAnimeProc() override;

  bool isReverse = false;
  GroupAlpha* scCanvasGroup = nullptr;
};

}  // namespace Qb::Kivo

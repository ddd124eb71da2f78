// Records the path that a node takes through the world as two curves, and plays it
// back on a node in a loop.
#pragma once

#include "framework/Prelude.h"

namespace QbLib {

class AnimationCurveRecoder : public engine::Component {
 public:
  // Without a target they keep the one they have.
  void StartRecoding(engine::Node* target = nullptr);
  void StopRecoding() { isRecoding = false; }
  void StartReplay(engine::Node* target = nullptr);
  void StopReplay() { isReplay = false; }

  void Recode();
  void Replay();
  void OnUpdate() override;

  engine::Curve animationCurveX, animationCurveY;
  engine::Handle<engine::Node> trReplayTarget;
  bool isReplay = false;
  double startReplayTime = 0;
  engine::Handle<engine::Node> trRecodingTarget;
  bool isRecoding = false;
  double startRecodingTime = 0;
};

}  // namespace QbLib

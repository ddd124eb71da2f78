// An overlay that scatters sparkles for a moment, again and again while its trigger
// is enabled. It is not in the controller's list: a scene that holds it has it running.
#pragma once

#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class CanvasEffect : public CanvasBase {
 public:
  static constexpr int kSmallEffect = 2;  // a shorter one in a smaller area; all other types are alike

  // --- Set by the layout
  Component* audioSource = nullptr;  // the trigger; only its switch is looked at
  Template goBase;                   // a sparkle, with a KirakiraScript
  Node* trParent = nullptr;
  // Seconds between bursts, and how long bursts go on and a cycle lasts, for the large and for the small effect.
  float timerNext = 0.1f;
  float timerEmmitEnd = 1, timerTotalEnd = 2;
  float timerEmmitEnd2 = 0.5f, timerTotalEnd2 = 1;

  void StartEffect(int type);
  // Puts every sparkle out; the cycle ends at its next step.
  void StopEffect();
  void CreateParticle(int num, int type);

  void OnStart() override;
  void OnUpdate() override { MyUpdate(static_cast<float>(Time::UnscaledDelta()), false, false); }

 protected:
  void InitOriginal() override { m_init_page = 0; }
  void ResetCanvasOrginal(bool) override { canvasPanelWindow.Init(goPanelList.at(0), true); }
  void MyUpdateProc(int state) override;

 private:
  enum class State { Top = 0, Idle = 1, Emit = 100, Emitting = 101 };

  Node* GetNextObject() const;
  void EmitProc();

  int m_init_page = 0;
  CanvasPanelList canvasPanelWindow;
  float timer = 0;  // since the last burst
  float timerEmmit = 0, timerTotal = 0;
  int effectType = 0;
  std::vector<Node*> goList;  // a pool that only grows
};

}  // namespace Qb::Kivo

// Makes a button write the latch. This plain form ignores presses during scene
// changes, fades and loading; the layout connects it with WireClick.
#pragma once

#include <functional>

#include "data/names/SeNames.h"
#include "framework/Prelude.h"
#include "ui/buttons/ButtonTypes.h"

namespace Qb::Kivo {

class ButtonController : public Component {
 public:
  ButtonController() = default;
  explicit ButtonController(const Latch& latch)
      : ActionType(latch.action), SelectIndex(latch.index), UniqueType(latch.group) {}

  // Has the click of the engine button on the same node press this one.
  void WireClick();

  virtual void ButtonProc();
  void PlaySE() const;
  void SetButtonEvent(std::function<void()> _event) { SelfEvent = std::move(_event); }

  void OnStart() override;
  void OnDestroy() override { SelfEvent = nullptr; }

  eButtonActionType ActionType = eButtonActionType::Default;
  int GroupIndex = 0;
  int SelectIndex = 0;
  eButtonUniqueType UniqueType = eButtonUniqueType::None;
  SeNames::eSeNames SeName = SeNames::None;
  bool SeCancel = true;  // the screens play most sounds themselves
  std::function<void()> SelfEvent;
};

}  // namespace Qb::Kivo

// What the invitation screen and the concert screen have in common. Both put a scene
// of their own on the café stage behind the fade, let the player look around in it,
// and offer it as an invitation for rainbow feathers.
#pragma once

#include <functional>

#include "screens/base/CanvasBase.h"
#include "screens/base/PointCounters.h"
#include "screens/base/RowTaps.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/invitations/PendingPhoto.h"

namespace Qb::Kivo {

class CafeData;

class CanvasConcertBase : public CanvasBase {
 public:
  using Action = std::function<void()>;
  using ShareKind = CanvasSystem::ePanelSyouShareSelectType;

  void CafeScroll();

  CameraCaptureSupport* ccsCafeOneCapture = nullptr;  // frames the invitation's photo; set by the layout
  PointCounters pointCounters;

 protected:
  // A callback that moves the screen to that state.
  template <class State>
  Action GoTo(State state) {
    return [this, state] { NextCanvasState(state); };
  }

  // Makes it the stage's next scene and covers the screen for the rebuild.
  static void CoverFor(std::shared_ptr<CafeData> scene);
  static bool StageShowsNormalPlace();
  // The birds without the café's own buttons, and the goods only on an ordinary place. Off brings the buttons back.
  void SetConcertView(bool on, bool isNormalMode);

  // Photographs the stage and takes it through the share flow, unless the player cannot afford it. Call PaidShareProc
  // every frame until `endAction` has run, as it does however that ends.
  void StartPaidShare(ShareKind kind, int price, Action endAction);
  void PaidShareProc();
  static bool CanAfford(int rainbowFeathers);

  PendingPhoto sharePhoto{PendingPhoto::Use::Sharing};

 private:
  struct Offer {
    ShareKind kind = ShareKind::Ensou;
    int price = 0;
    Action endAction;
  };

  Offer offer;
};

}  // namespace Qb::Kivo

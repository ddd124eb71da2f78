// Shows the loading screen as a busy indicator while the game waits for an ad or a downloaded picture. It lives in
// the main scene, beside that screen.
#pragma once

#include <functional>

#include "framework/managers/SingletonComponent.h"

namespace Qb::Kivo {

class NativeActivityIndicatorManager : public SingletonComponent<NativeActivityIndicatorManager> {
 public:
  // The desktop has no indicator of its own, so the style changes nothing.
  enum class Style { DontShow = -1, Large, InversedLarge, Small, InversedSmall };

  Style style = Style::Large;
  // Switches the loading screen on or off; the layout connects it to the screen controller.
  std::function<void(bool on)> scCanvasLoading;

  void Show() {
    routine.Stop();
    routine = StartRoutine(WaitFrames(1));
    scCanvasLoading(true);
  }
  void Hide() { scCanvasLoading(false); }

 private:
  RoutineHandle routine;
};

}  // namespace Qb::Kivo

// The canvas that every screen stands on, and the order in which they cover one
// another.
#pragma once

#include "engine/widgets/Canvas.h"
#include "screens/base/CanvasBase.h"

namespace Qb::Kivo::theme {

// Back to front. The full-screen fade comes after these.
enum ScreenOrder {
  kCafeOrder = 10,
  kMenuOrder = 20,
  kPageOrder = 30,
  kOverlayOrder = 40,
  kDialogOrder = 50,
  kTutorialOrder = 60,
  kHouseAdOrder = 70,
  kBusyOrder = 80,
};

// The camera in which one layout unit is 0.01 world units. It draws nothing of the world.
Camera& AddUiCamera(Node& top);

// A canvas of its own, clear at first, with the screen on it.
template <std::derived_from<CanvasBase> Screen>
Screen& AddScreen(Node& parent, std::string name, int order, Camera& camera) {
  Node& node = Canvas::Create(parent, std::move(name), order, &camera).GetNode();
  auto& screen = node.Add<Screen>();
  screen.canvasGroup = &node.Add<GroupAlpha>(0.f);
  screen.canvasGroup->takesTapsWhenClear = false;
  return screen;
}

}  // namespace Qb::Kivo::theme

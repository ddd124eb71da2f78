#include "engine/assets/Assets.h"
#include "engine/widgets/Widgets.h"
#include "scenes/Scenes.h"

namespace Qb::Kivo {

void BuildTitleScene(Node& top) {
  Node& canvas = Canvas::Create(top, "CanvasTitle").GetNode();
  AddImage(canvas, "Back", place::Fill(), Assets::Current().InterfaceSprite("title"));
}

}  // namespace Qb::Kivo

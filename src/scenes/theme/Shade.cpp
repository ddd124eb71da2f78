#include "scenes/theme/Shade.h"

#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/Image.h"

namespace Qb::Kivo::theme {
namespace {

std::vector<const Shade*> shades;  // in the order in which they were built

}  // namespace

Shade::Shade(float darkness) : darkness(darkness) { shades.push_back(this); }

Shade::~Shade() { std::erase(shades, this); }

void Shade::OnLateUpdate() {
  const int ownOrder = Surroundings::Below(&GetNode()).canvas->SortOrder();
  float inFront = 0;
  bool builtLater = false;
  for (const Shade* other : shades) {
    if (other == this) {
      builtLater = true;
    } else if (other->IsRunning()) {
      const Surroundings around = Surroundings::Below(&other->GetNode());
      const int order = around.canvas->SortOrder();
      if (order > ownOrder || (order == ownOrder && builtLater)) {
        inFront = std::max(inFront, other->darkness * around.tint.a);
      }
    }
  }
  // Together the two let as much light through as this one would alone.
  GetNode().At<Image>().SetAlpha(inFront >= darkness ? 0 : 1 - (1 - darkness) / (1 - inFront));
}

}  // namespace Qb::Kivo::theme

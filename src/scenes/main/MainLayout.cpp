#include "scenes/Scenes.h"

namespace Qb::Kivo {

void BuildMainScene(Node& /*top*/) {}

}  // namespace Qb::Kivo

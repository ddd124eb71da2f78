// The three scenes and the node that carries the managers through all of them. Each builder adds its nodes to the
// world's top.
#pragma once

#include "framework/Prelude.h"

namespace Qb::Kivo {

// Persistent. The logo scene brings it along.
Node& BuildManagers(Node& top);

void BuildLogoScene(Node& top);
void BuildTitleScene(Node& top);
void BuildMainScene(Node& top);

}  // namespace Qb::Kivo

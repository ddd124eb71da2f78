// The sparrow's menu, and the window in which the sparrow gets its name.
#pragma once

#include "framework/Prelude.h"

namespace Qb::Kivo {

class CanvasMapUI;

void BuildSparrowMenu(CanvasMapUI& screen);
// "InputWindow", with the caption "TextInfo", the field and OK. The tutorial asks for the name with it too.
Node& BuildNameWindow(Node& panel);

}  // namespace Qb::Kivo

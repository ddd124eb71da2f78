// What a player could read and tap right now, for scripted play and tests.
// Positions are screen pixels from the bottom left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct VisibleText {
  std::string text;  // without tags
  Node* node;
  Vec2 position;  // the middle of what shows of it
};

struct Tappable {
  Node* node;
  Vec2 position;  // where a tap reaches it
};

// Labels that are on the screen, not clipped away, not faded out and not under an opaque cover; back to front.
std::vector<VisibleText> VisibleTexts();
// Nodes that handle presses or clicks, are not locked and can be reached by a tap.
std::vector<Tappable> TappableNodes();
// A place where a tap lands on `node`, on something below it, or on the control that it is part of. None while it is
// hidden or covered.
std::optional<Vec2> TapPoint(Node& node);

}  // namespace engine

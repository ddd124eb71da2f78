// Remembers the template that its node was built from, so that code which is only
// handed the node can build more like it.
#pragma once

#include "engine/scene/World.h"

namespace engine {

class Copyable : public Component {
 public:
  explicit Copyable(Template build) : build(std::move(build)) {}

  // A fresh one, as the template makes it; later changes to this node are not copied.
  Node& Copy(Node& parent) const { return Instantiate(build, parent); }

 private:
  Template build;
};

// Builds the template once and marks the result.
inline Node& AddCopyable(Node& parent, Template build) {
  Node& node = Instantiate(build, parent);
  return node.Add<Copyable>(std::move(build)).GetNode();
}

}  // namespace engine

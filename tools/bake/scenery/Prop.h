// A goods or a dish: the parts of one drawing, put together into looks that have a
// half behind the bird and a half in front. content/art/goods/parts.toml explains the table.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/art/Svg.h"

namespace bake {

struct Prop {
  static constexpr int kAnchorFrames = 15;

  struct Motion {
    enum class Kind { Swing, Flicker, Twinkle, Rise };
    Kind kind = Kind::Swing;
    double amount = 0;
    glm::dvec2 pivot{};
    double phase = 0;  // in beats
    int beats = 1;     // in a loop
  };
  using Parts = std::vector<std::string>;  // back to front
  struct Look {
    Parts back, front;
  };

  std::string name;
  std::string source;  // its rows of the table
  std::vector<Look> looks;
  int iconLook = 0;
  std::array<glm::ivec2, kAnchorFrames> anchors{};
  std::map<std::string, Motion> motions;
};

std::vector<Prop> ReadProps(const fs::path& table);

// Its animation, the atlas and its icon.
std::vector<Baked> BakeProp(const Prop& prop, const Svg& drawing);

}  // namespace bake

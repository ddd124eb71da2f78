// One character as its rig files describe it: bones that carry drawn parts, the
// motions that move them, and the poses and pictures made of both.
// content/art/birds/README.md explains the files.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/Plan.h"

namespace bake {

using Names = std::vector<std::string>;

// Looks a name up, and tells the artist which one is missing.
template <class T>
const T& Named(const std::map<std::string, T>& all, const std::string& name, const std::string& kind) {
  const auto found = all.find(name);
  if (found == all.end()) throw std::runtime_error("no " + kind + " is called \"" + name + "\"");
  return found->second;
}

struct Bone {
  std::string parent;
  std::string part;    // the id of an element of the rig's drawings, or empty
  glm::dvec2 at{};     // where the part's origin lies on the parent
  glm::dvec2 pivot{};  // the point of the part about which it turns
  glm::dvec2 size{1};  // not handed on to children, except through their positions
  double turn = 0;     // degrees clockwise
  double step = 0;     // its angle on screen is a multiple of this, since every angle takes room in the atlas
  bool stiff = false;  // is one piece with its parent and ignores motions
  std::string reach;   // a bone toward which it turns and stretches
  double length = 0;   // from the pivot to the tip that reaches
};

// What the motions do to one bone at one moment.
struct Movement {
  double x = 0, y = 0, turn = 0;
  double squash = 0, grow = 0;  // percent
  double flip = 0;              // on the root: above one half, the whole figure faces the other way
  const std::string* part = nullptr;
};
using Movements = std::map<std::string, Movement>;

struct Motion {
  // Keys are spread evenly over the motion, which loops.
  struct Curve {
    std::string bone;
    double Movement::*channel;
    std::vector<double> keys;
  };
  struct Swap {
    std::string bone;
    std::map<int, std::string> partFromTick;
  };

  void AddTo(Movements& movements, int tick) const;

  int ticks = 1;
  int lead = 0;  // ticks by which it starts ahead, so that neighbours do not blink together
  std::vector<Curve> curves;
  std::vector<Swap> swaps;
};

struct Pose {
  std::map<std::string, Bone> bones;
  Names layers;                // bones, back to front
  std::vector<Names> actions;  // motions that play together
  int hold = 1;                // ticks for which each frame shows
};

// A still: the figure between a backdrop and a foreground, cut to a window. Each of the four may be absent.
struct Picture {
  std::string back, window, front;
  std::string pose;
  int action = 0, tick = 0;
  glm::dvec2 at{};    // where the figure goes
  std::string focus;  // the bone that goes there, whose size enlarges the figure; without one, the figure's middle
  double zoom = 1;
  glm::dvec2 fit{};  // without a focus: the largest the figure may be
  double scale = 1;  // of the whole picture
};

struct Rig {
  // Throws std::runtime_error for a file that is missing or makes no sense.
  static Rig Load(const fs::path& folder, const fs::path& file);

  int TicksOf(const Names& action) const;
  Movements MovementsAt(const Names& action, int tick) const;

  std::string name;                // animations are called name_pose
  std::string number;              // pictures are called picture_number
  std::vector<fs::path> files;     // the rig files read
  std::vector<fs::path> drawings;  // the first that has a part supplies it
  std::map<std::string, std::string> colours, words;
  std::map<std::string, Motion> motions;
  std::map<std::string, Pose> poses;
  std::map<std::string, Picture> pictures;
};

}  // namespace bake

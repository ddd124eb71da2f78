// Where the bones of a pose are at one moment. Angles and sizes come in steps,
// so that many frames can share the same few turned copies of a part.
#pragma once

#include "bake/art/Svg.h"
#include "bake/birds/Rig.h"

namespace bake {

struct PlacedBone {
  // Turns and sizes the part, leaving its pivot on the origin.
  Affine Shape() const { return Affine::Turn(turn) * Affine::Scale(size) * Affine::Move(-pivot); }
  Affine Transform() const { return Affine::Move(position) * Shape(); }

  std::string part;
  glm::dvec2 position{}, pivot{}, size{1};
  double turn = 0;
};

class Skeleton {
 public:
  // The pose must outlive the skeleton.
  Skeleton(const Pose& pose, Movements movements) : pose(pose), movements(std::move(movements)) {}

  const PlacedBone& Find(const std::string& bone);
  // The layers that show a part, back to front.
  std::vector<PlacedBone> Layers();
  bool IsFlipped() { return movements["root"].flip > 0.5; }

 private:
  PlacedBone Place(const Bone& bone, const Movement& movement);

  const Pose& pose;
  Movements movements;
  std::map<std::string, PlacedBone> placed;
};

}  // namespace bake

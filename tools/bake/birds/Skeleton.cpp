/*
 * Works out where a pose's bones lie, on demand. Find places a bone once and keeps it; Place in
 * turn calls Find for the parent and for the bone to reach, so these links must not form a circle.
 * The recursion adds to both maps while references into them are held, which std::map allows.
 */
#include "bake/birds/Skeleton.h"

namespace bake {
namespace {

constexpr double kSquashStep = 1;  // percent
constexpr double kGrowStep = 20;   // percent
constexpr double kStretchStep = 0.1;
constexpr double kLeastStretch = 0.6, kMostStretch = 1.6;
constexpr double kBulge = 0.7;  // how much of the height that a squash takes goes into the width

double Snap(double value, double step) { return std::round(value / step) * step; }

void Reach(PlacedBone& placed, const Bone& bone, glm::dvec2 target) {
  const glm::dvec2 way = target - placed.position;
  placed.turn = Snap(glm::degrees(std::atan2(way.y, way.x)), bone.step);
  // At length 50 and size 1, a target 62 away asks for 1.24 and gets 1.2.
  const double stretch = glm::length(way) / (bone.length * bone.size.x);
  placed.size.x *= std::clamp(Snap(stretch, kStretchStep), kLeastStretch, kMostStretch);
}

}  // namespace

const PlacedBone& Skeleton::Find(const std::string& bone) {
  if (const auto known = placed.find(bone); known != placed.end()) return known->second;
  auto result = Place(Named(pose.bones, bone, "bone"), movements[bone]);
  return placed[bone] = std::move(result);
}

std::vector<PlacedBone> Skeleton::Layers() {
  std::vector<PlacedBone> layers;
  for (const auto& name : pose.layers) {
    const auto& bone = Find(name);
    if (!bone.part.empty() && bone.size.x != 0) layers.push_back(bone);
  }
  return layers;
}

PlacedBone Skeleton::Place(const Bone& bone, const Movement& movement) {
  PlacedBone result = bone.parent.empty() ? PlacedBone{} : Find(bone.parent);
  result.part = movement.part ? *movement.part : bone.part;
  // A stiff bone keeps its parent's whole placement and changes only the part.
  if (bone.stiff) return result;

  const double squash = Snap(movement.squash, kSquashStep) / 100, grow = Snap(movement.grow, kGrowStep) / 100;
  // The result still holds the parent's placement here, so this must come before pivot, turn and
  // size are overwritten.
  result.position = result.Transform()(bone.at + bone.pivot + glm::dvec2(movement.x, movement.y));
  result.pivot = bone.pivot;
  result.turn = Snap(result.turn + bone.turn + movement.turn, bone.step);
  // A squash of 10 percent makes the height 0.9 and the width 1.07.
  result.size = bone.size * glm::dvec2(1 + squash * kBulge, 1 - squash) * (1 + grow);
  if (!bone.reach.empty()) Reach(result, bone, Find(bone.reach).position);
  return result;
}

}  // namespace bake

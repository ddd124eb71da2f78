// A rig together with its drawings, coloured and lettered for that character.
// It bakes the character's animations and paints its still pictures.
#pragma once

#include "bake/art/AnimationSet.h"
#include "bake/birds/Skeleton.h"

namespace bake {

class Figure {
 public:
  explicit Figure(Rig rig);

  // Every pose as an animation, and their atlas.
  std::vector<Baked> BakeAnimations() const;
  std::vector<Baked> BakePictures() const;

  // One moment drawn afresh, and so sharp at any scale.
  Cutout Paint(const std::string& pose, int action, int tick, const Affine& transform = {}) const;

 private:
  Skeleton SkeletonAt(const std::string& pose, int action, int tick) const;
  Cutout Cut(const std::string& part, const Affine& transform = {}) const;
  Cutout PaintSubject(const Picture& picture) const;
  Image PaintPicture(const Picture& picture) const;

  Rig rig;
  std::vector<Svg> drawings;
};

}  // namespace bake

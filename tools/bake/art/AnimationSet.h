// Sprite animations that share one atlas, on their way into the bundle. Positions
// are pixels from the figure's origin, x to the right and y down.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/Image.h"

namespace bake {

// One image of the atlas, placed by its top left corner.
struct Sprite {
  int module = 0;
  int x = 0, y = 0;
  bool mirrored = false;

  Sprite Moved(int dx, int dy) const { return {module, x + dx, y + dy, mirrored}; }
  // Reflected in the upright line through the origin.
  Sprite Mirrored() const { return {module, -x, y, !mirrored}; }
  bool operator==(const Sprite&) const = default;
};

struct Frame {
  std::vector<Sprite> sprites;   // back to front
  int anchorX = 0, anchorY = 0;  // where a bird's feet go

  bool operator==(const Frame&) const = default;
};

struct Step {
  int frame = 0;
  int ticks = 1;  // of 0.05 s
};

struct Animation {
  // The index of an equal frame, which is appended when there is none yet.
  int FrameIndex(const Frame& frame);

  std::vector<Frame> frames;
  std::vector<std::vector<Step>> actions;
};

class AnimationSet {
 public:
  // The atlas becomes the texture "XmlAnim_Atlas_" + name.
  explicit AnimationSet(std::string name) : name(std::move(name)) {}

  // Puts the image into the atlas, once however often it comes, and returns it placed where it was cut.
  Sprite AddCutout(const Cutout& cutout);
  // Becomes the asset "XmlAnim_Kivora_" + shortName.
  void Add(std::string shortName, Animation animation);

  // The atlas and every animation. Throws when an animation's tables are not sound.
  std::vector<Baked> Bake() const;

 private:
  std::string name;
  std::vector<Image> modules;
  std::map<std::string, Animation> animations;
};

// A digest of the shared picture code, from which every picture job's digest starts.
Digest ArtCodeDigest(const Plan& plan);

}  // namespace bake

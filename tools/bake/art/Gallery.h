// Reads pictures and animations back out of the baked bundles and paints them as
// the game would. Contact sheets and the content tests look through it.
#pragma once

#include <map>
#include <string>

#include "bake/art/Image.h"
#include "framework/assets/SpriteAnimFile.h"

namespace bake {

// Textures go by their full names ("Texture_bg_000"), animations by their short ones ("goods_000").
// Asking for something that is not there throws.
class Gallery {
 public:
  explicit Gallery(const fs::path& bundleFolder);

  bool HasTexture(const std::string& name) const;
  bool HasAnimation(const std::string& name) const;
  const Image& Texture(const std::string& name);
  const Qb::Kivo::SpriteAnimFile& Tables(const std::string& animation);

  // The frame shown at a tick of an action, which loops.
  int FrameAt(const std::string& animation, int action, int tick = 0);
  // Draws that frame with the figure's origin at the placement's position.
  void Draw(Image& sheet, const std::string& animation, int action, int tick, Placement at);

 private:
  // Empty when no bundle has it.
  std::span<const uint8_t> Find(const std::string& asset) const;

  std::vector<engine::Archive> bundles;
  std::map<std::string, Image> textures;
  std::map<std::string, Qb::Kivo::SpriteAnimFile> animations;
};

}  // namespace bake

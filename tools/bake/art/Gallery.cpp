/*
 * Looks assets up by name in three opened bundles and decodes each one the first time it is asked
 * for. Drawing runs from the animation's tables to the frame for the tick, then to the atlas
 * texture, from which each sprite's module is cropped and laid on the sheet. Decoded textures and
 * tables stay in maps for the gallery's lifetime, so the references handed out remain valid while
 * more are loaded.
 */
#include "bake/art/Gallery.h"

#include <fmt/format.h>

#include "framework/assets/BundleFiles.h"

namespace bake {
namespace {

using namespace Qb::Kivo;
using File = SpriteAnimFile;

std::string AssetOf(const std::string& animation) { return std::string(File::kAssetPrefix) + animation; }

}  // namespace

Gallery::Gallery(const fs::path& bundleFolder) {
  for (const int index : {LABEL_TEXTURE, LABEL_XMLANM}) {
    bundles.push_back(OpenBundle(bundleFolder / GetAssetBundleFileName(index)));
  }
  bundles.push_back(OpenBundle(bundleFolder / kInterfaceBundle));
}

bool Gallery::HasTexture(const std::string& name) const { return !Find(name).empty(); }
bool Gallery::HasAnimation(const std::string& name) const { return !Find(AssetOf(name)).empty(); }

const Image& Gallery::Texture(const std::string& name) {
  if (!HasTexture(name)) throw std::runtime_error(fmt::format("no texture {}", name));
  if (!textures.contains(name)) textures[name] = Image::FromPng(Find(name));
  return textures[name];
}

const SpriteAnimFile& Gallery::Tables(const std::string& animation) {
  if (!animations.contains(animation)) {
    auto file = File::Read(Find(AssetOf(animation)));
    if (!file) throw std::runtime_error(fmt::format("no sound animation {}", animation));
    animations[animation] = std::move(*file);
  }
  return animations[animation];
}

int Gallery::FrameAt(const std::string& animation, int action, int tick) {
  const auto& file = Tables(animation);
  const auto& run = file.actions.at(action);
  // Walks the action's rows by their lengths until the looped tick falls inside one. With a start
  // of 0 and rows of 3 and 2 ticks, tick 4 leaves 1 after the first row and lands in the second,
  // while tick 5 wraps to 0 and shows the first again.
  int left = run[File::ACTION_SE_START] + tick % run[File::ACTION_SE_COUNT];
  auto row = file.sequences.begin();
  while ((left -= (*row)[File::SEQUENCE_ID]) >= 0) ++row;
  return (*row)[File::SEQUENCE_MODULE_ID];
}

void Gallery::Draw(Image& sheet, const std::string& animation, int action, int tick, Placement at) {
  const auto& file = Tables(animation);
  const auto& frame = file.frames[FrameAt(animation, action, tick)];
  const Image& atlas = Texture(file.atlas);
  for (const auto& sprite : std::span(file.sprites).subspan(frame[File::FRAME_SP_START], frame[File::FRAME_SP_COUNT])) {
    const auto& module = file.modules[sprite[File::SPRITE_MODULE_ID]];
    const Box box{module[File::MODULE_X], module[File::MODULE_Y], module[File::MODULE_W], module[File::MODULE_H]};
    // A mirrored sprite extends backwards from its position, so with a positive placement scale
    // that position is its right or bottom edge.
    sheet.Draw(atlas.Cropped(box), {.x = at.x + sprite[File::SPRITE_X] * at.scaleX,
                                    .y = at.y + sprite[File::SPRITE_Y] * at.scaleY,
                                    .scaleX = File::MirrorsX(sprite[File::SPRITE_INVERT]) ? -at.scaleX : at.scaleX,
                                    .scaleY = File::MirrorsY(sprite[File::SPRITE_INVERT]) ? -at.scaleY : at.scaleY,
                                    .opacity = at.opacity});
  }
}

std::span<const uint8_t> Gallery::Find(const std::string& asset) const {
  // The first bundle that has the name wins, in the order in which the constructor opened them.
  for (const auto& bundle : bundles) {
    if (const auto* entry = bundle.Find(asset)) return bundle.BytesOf(*entry);
  }
  return {};
}

}  // namespace bake

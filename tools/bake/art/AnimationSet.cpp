/*
 * Turns animations and the images they share into bundle assets. Drawing code adds cutouts and
 * receives sprites that refer to images by index, then builds frames from them. Bake packs all
 * images into one atlas and writes a table file for each animation, with the boxes found by the
 * packing. The digest at the end ties the results to the drawing code and the installed typefaces.
 */
#include "bake/art/AnimationSet.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "bake/art/Atlas.h"
#include "framework/assets/SpriteAnimFile.h"

namespace bake {
namespace {

using Qb::Kivo::SpriteAnimFile;

template <class T>
int IndexOrAppend(std::vector<T>& list, const T& value) {
  // When nothing equal is found, this is the old size, which is also the index of the value
  // appended next.
  const int index = std::ranges::find(list, value) - list.begin();
  if (index == std::ssize(list)) list.push_back(value);
  return index;
}

// An animation lists only the modules that it uses.
SpriteAnimFile MakeTables(const Animation& animation, const std::vector<Box>& boxes) {
  SpriteAnimFile file;
  for (const auto& frame : animation.frames) {
    const int start = file.sprites.size(), count = frame.sprites.size();
    file.frames.push_back({start, count, frame.anchorX, frame.anchorY, 0, 0, 0, 0, 0, 0});
    for (const auto& sprite : frame.sprites) {
      const Box& box = boxes.at(sprite.module);
      // Modules are renumbered for each file, and the last field keeps the index in the atlas.
      // Sprites that use images 7, 2 and 7 get modules 0, 1 and 0.
      const int module = IndexOrAppend(file.modules, {box.x, box.y, box.width, box.height, sprite.module});
      file.sprites.push_back({module, sprite.x, sprite.y, sprite.mirrored ? 1 : 0, 0});
    }
  }
  for (const auto& steps : animation.actions) {
    // Taken before the steps are pushed, because the action's length is the difference between the
    // two counts.
    const int start = file.TickCount();
    for (const auto& step : steps) file.sequences.push_back({step.frame, step.ticks});
    file.actions.push_back({start, file.TickCount() - start, 0, 0, 0, 0});
  }
  return file;
}

}  // namespace

int Animation::FrameIndex(const Frame& frame) { return IndexOrAppend(frames, frame); }

Sprite AnimationSet::AddCutout(const Cutout& cutout) {
  return {IndexOrAppend(modules, cutout.image), cutout.x, cutout.y};
}

void AnimationSet::Add(std::string shortName, Animation animation) {
  // A second animation with the same short name replaces the first.
  animations[std::move(shortName)] = std::move(animation);
}

std::vector<Baked> AnimationSet::Bake() const {
  // Packing waits until here because a box is only settled once all images are known. Box i must
  // belong to image i, as MakeTables looks boxes up by the sprite's module.
  const Atlas atlas = PackAtlas(modules);
  const auto atlasName = std::string(SpriteAnimFile::kAtlasPrefix) + name;
  std::vector<Baked> baked{BakeTexture(atlasName, atlas.image)};
  for (const auto& [shortName, animation] : animations) {
    auto file = MakeTables(animation, atlas.boxes);
    file.name = shortName;
    file.atlas = atlasName;
    if (!file.IsSound()) throw std::runtime_error(fmt::format("the tables of {} are not sound", shortName));
    baked.push_back({{std::string(SpriteAnimFile::kAssetPrefix) + shortName, engine::AssetKind::Data, file.Write()}});
  }
  return baked;
}

namespace {

fs::path TypefaceFile(const char* family) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family)), FcPatternDestroy);
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error(fmt::format("the typeface {} is not installed", family));
  }
  // The string belongs to the match, so it has to be copied into the path before the pattern is
  // destroyed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace

Digest ArtCodeDigest(const Plan& plan) {
  Digest digest;
  digest.Path(plan.Project() / "tools/bake/art").Path(plan.Project() / "src/framework/assets/SpriteAnimFile.cpp");
  // The drawings' texts are set in the installed typefaces, so a new version of one draws them anew.
  for (const char* family : {"M PLUS 2", "MotoyaLMaru"}) digest.Installed(TypefaceFile(family));
  return digest;
}

}  // namespace bake

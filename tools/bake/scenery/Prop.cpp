/*
 * Reads props from a table and bakes each into an animation and an icon. The animation poses the
 * parts of every look at each step of a loop, cuts them from the drawing and shares equal cuts
 * between frames. The icon is painted from one look at rest, without motions. Part names tie it
 * together: looks list them, motions are keyed by them, and the drawing is cut by them.
 */
#include "bake/scenery/Prop.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <iterator>
#include <numbers>
#include <sstream>

#include "bake/art/AnimationSet.h"
#include "data/Define.h"

namespace bake {
namespace {

using Motion = Prop::Motion;
using Value = toml::node_view<const toml::node>;

// Every motion repeats within this loop of 2.4 s.
constexpr int kLoopSteps = 24;
// 24 steps of 2 ticks make 48 ticks in 2.4 s, or 20 ticks a second.
constexpr int kTicksPerStep = 2;

// All icons have one size, so that a layout can show any of them at its native size.
constexpr glm::dvec2 kIconSize{360, 300};
constexpr double kIconMargin = 8;
constexpr double kLargestIconScale = 1.2;

glm::dvec2 ReadPoint(Value point) { return {point[0].value_or(0.0), point[1].value_or(0.0)}; }

Prop::Parts Words(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

Prop::Look ReadLook(const std::string& text) {
  // "a b | c" puts a and b behind the bird and c in front. Without a bar, everything goes behind.
  const size_t bar = text.find('|');
  return {Words(text.substr(0, bar)), bar == std::string::npos ? Prop::Parts() : Words(text.substr(bar + 1))};
}

Motion ReadMotion(Value row) {
  static const std::map<std::string, Motion::Kind> kKinds = {{"swing", Motion::Kind::Swing},
                                                             {"flicker", Motion::Kind::Flicker},
                                                             {"twinkle", Motion::Kind::Twinkle},
                                                             {"rise", Motion::Kind::Rise}};
  const std::string kind = row["kind"].value_or("");
  // A missing kind reads as an empty name and is refused here too, while the other fields fall
  // back to defaults.
  if (!kKinds.contains(kind)) throw std::runtime_error(fmt::format("\"{}\" is not a kind of motion", kind));
  return {kKinds.at(kind), row["amount"].value_or(0.0), ReadPoint(row["pivot"]), row["phase"].value_or(0.0),
          row["beats"].value_or(1)};
}

Prop ReadProp(std::string_view name, Value rows) {
  Prop prop;
  prop.name = name;
  // Kept as text so that the plan can digest this prop's rows apart from the rest of the table.
  prop.source = (std::ostringstream() << rows).str();
  const auto* looks = rows["looks"].as_array();
  if (!looks || looks->empty()) throw std::runtime_error(fmt::format("{} has no looks", name));
  for (const auto& look : *looks) prop.looks.push_back(ReadLook(look.value_or("")));
  prop.iconLook = rows["icon"].value_or(0);
  for (int frame = 0; frame < Prop::kAnchorFrames; ++frame) {
    // A frame without a point of its own takes the seat. Storing it as whole numbers cuts off
    // fractions: 12.7 becomes 12.
    const Value own = rows["anchors"][std::to_string(frame)];
    prop.anchors[frame] = ReadPoint(own ? own : rows["seat"]);
  }
  if (const auto* motions = rows["motions"].as_table()) {
    for (const auto& [part, row] : *motions) prop.motions[std::string(part.str())] = ReadMotion(Value(row));
  }
  return prop;
}

// Where a part is at one step of the loop.
struct Pose {
  Affine transform;
  int lift = 0;  // kept apart from the transform, since it needs no new image
  double opacity = 1;
};

Pose PoseAt(const Motion& motion, int step) {
  constexpr double kLevels = 6;  // rounding the wave lets the way out and the way back share their images
  const auto level = [](double value) { return std::round(value * kLevels) / kLevels; };
  // A whole number of beats closes the loop. With 2 beats and no phase, step 15 gives 30 % 24 = 6,
  // a quarter of the beat, and step 12 is back at 0.
  const double time = std::fmod(double(step * motion.beats % kLoopSteps) / kLoopSteps + motion.phase, 1);
  const double wave = level(std::sin(2 * std::numbers::pi * time));
  switch (motion.kind) {
    case Motion::Kind::Swing:
      return {Affine::Turn(motion.amount * wave, motion.pivot)};
    case Motion::Kind::Flicker:
      // The width changes half as much as the height and the other way: for an amount of 0.2 the
      // factors run from 0.9 and 1.2 to 1.1 and 0.8.
      return {Affine::Scale({1 - motion.amount * wave / 2, 1 + motion.amount * wave}, motion.pivot)};
    case Motion::Kind::Twinkle:
      // Opacity runs from 1 at the crest down to 1 - amount in the trough.
      return {{}, 0, 1 - motion.amount * (1 - wave) / 2};
    case Motion::Kind::Rise:
      // The part climbs steadily and then drops back to the bottom. It is invisible at time 0,
      // which hides the drop, and fully opaque in the middle of the climb.
      return {{}, int(motion.amount * time), std::min(1.0, level(2 * std::sin(std::numbers::pi * time)))};
  }
  return {};
}

// Holds the prop and the drawing by reference, so both must outlive it. Bake moves the finished
// animation into the set, so an Animator serves for one call.
class Animator {
 public:
  Animator(const Prop& prop, const Svg& drawing) : prop(prop), drawing(drawing), set(prop.name) {}

  std::vector<Baked> Bake() {
    // Pose sets find their anchors by frame number, so those frames come first. No action needs to show them.
    Animation animation;
    for (const auto anchor : prop.anchors) {
      // Pushed without looking for an equal frame, so that frame n keeps anchor n even where two
      // anchors agree.
      animation.frames.push_back({SpritesOf(prop.looks.front().back, 0), anchor.x, anchor.y});
    }
    // Look n becomes action 2n for its back and 2n + 1 for its front, so the order of the looks in
    // the table matters.
    for (const auto& look : prop.looks) {
      AddAction(animation, look.back);
      AddAction(animation, look.front);
    }
    set.Add(prop.name, std::move(animation));
    return set.Bake();
  }

 private:
  void AddAction(Animation& animation, const Prop::Parts& parts) {
    auto& steps = animation.actions.emplace_back();
    const auto seat = prop.anchors.front();
    for (int step = 0; step < kLoopSteps; ++step) {
      steps.push_back({animation.FrameIndex({SpritesOf(parts, step), seat.x, seat.y}), kTicksPerStep});
    }
  }

  std::vector<Sprite> SpritesOf(const Prop::Parts& parts, int step) {
    std::vector<Sprite> sprites;
    for (const auto& part : parts) {
      const auto motion = prop.motions.find(part);
      const Pose pose = motion == prop.motions.end() ? Pose() : PoseAt(motion->second, step);
      // A part that has faded out gets no sprite. Y grows downwards, so a lift is subtracted.
      if (pose.opacity > 0) sprites.push_back(SpriteOf(part, pose).Moved(0, -pose.lift));
    }
    return sprites;
  }

  Sprite SpriteOf(const std::string& part, const Pose& pose) {
    // The lift is left out of the key, so a rising part reuses its image at each height. The
    // rounded wave has at most 13 levels, which keeps the number of images small.
    const auto key = fmt::format("{} {} {}", part, pose.transform.ToSvg(), pose.opacity);
    if (!known.contains(key)) {
      const Cutout solid = drawing.Cut(part, pose.transform);
      Cutout faded{Image(solid.image.Width(), solid.image.Height()), solid.x, solid.y};
      faded.image.Draw(solid.image, {.opacity = pose.opacity});
      known[key] = set.AddCutout(faded);
    }
    return known[key];
  }

  const Prop& prop;
  const Svg& drawing;
  AnimationSet set;
  std::map<std::string, Sprite> known;
};

Image PaintLook(const Prop::Look& look, const Svg& drawing, double scale) {
  // The rearmost part supplies the canvas for the others; a look with nothing in its back half
  // throws here.
  Image picture = drawing.Render(scale, look.back.at(0));
  for (const auto& part : std::span(look.back).subspan(1)) picture.Draw(drawing.Render(scale, part), {});
  for (const auto& part : look.front) picture.Draw(drawing.Render(scale, part), {});
  return picture;
}

Image PaintIcon(const Prop::Look& look, const Svg& drawing) {
  // Measured at scale 1 first. Ink of 688 by 300 has to fit into 344 by 284, so the factors are
  // 0.5 and 0.95 and the smaller wins.
  const Box natural = PaintLook(look, drawing, 1).InkBox();
  const auto fit = (kIconSize - 2 * kIconMargin) / glm::dvec2(natural.width, natural.height);
  const Image picture = PaintLook(look, drawing, std::min({fit.x, fit.y, kLargestIconScale}));
  const Box ink = picture.InkBox();
  const glm::ivec2 size = kIconSize;
  // Centres the ink. If it is 300 wide and starts at 10, the crop starts at 10 - 30 = -20, so the
  // box may reach past the picture's edge.
  return picture.Cropped({ink.x + (ink.width - size.x) / 2, ink.y + (ink.height - size.y) / 2, size.x, size.y});
}

}  // namespace

std::vector<Prop> ReadProps(const fs::path& table) {
  std::vector<Prop> props;
  try {
    const toml::table all = toml::parse(ReadText(table));
    // The parser keeps its tables sorted by key, so the props come in order of name, not of the
    // file.
    for (const auto& [name, rows] : all) props.push_back(ReadProp(name.str(), Value(rows)));
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", table.string(), error.source().begin.line, error.what()));
  }
  return props;
}

std::vector<Baked> BakeProp(const Prop& prop, const Svg& drawing) {
  auto baked = Animator(prop, drawing).Bake();
  // An icon number without a matching look throws.
  baked.push_back(BakeTexture(Qb::Kivo::TextureAssetName(prop.name), PaintIcon(prop.looks.at(prop.iconLook), drawing)));
  return baked;
}

}  // namespace bake

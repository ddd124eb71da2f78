/*
 * Turns a rig and its SVG drawings into baked animations and still pictures. The constructor fills
 * the rig's words and colours into the drawings, and after that each part is cut from them by
 * name. Animations cut a part once for each shape and reuse it at whole-pixel positions, while
 * pictures cut every layer anew under its full transform and stack the results. Both get their
 * layers from a Skeleton made of a pose and the movements at a tick.
 */
#include "bake/birds/Figure.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kPictureMargin = 2;

// A colour called "wing" fills whatever has the class "wing" and strokes whatever has "wing-line".
std::string Personalise(std::string svg, const Rig& rig) {
  for (const auto& [name, word] : rig.words) {
    const auto mark = "{" + name + "}";
    // The search goes on behind the inserted word, so a word that contains its own mark cannot
    // loop forever.
    for (size_t at = 0; (at = svg.find(mark, at)) != std::string::npos; at += word.size()) {
      svg.replace(at, mark.size(), word);
    }
  }
  std::string style;
  for (const auto& [name, colour] : rig.colours)
    style += fmt::format(".{0}{{fill:{1}}}.{0}-line{{stroke:{1}}}", name, colour);
  // Placed at the end of the drawing, these rules win over earlier ones of equal specificity.
  // Without a closing tag, rfind gives npos and the minimum turns that into an append.
  return svg.insert(std::min(svg.rfind("</svg>"), svg.size()), "<style>" + style + "</style>");
}

glm::ivec2 CornerOf(const Cutout& cutout) { return {cutout.x, cutout.y}; }
glm::ivec2 SizeOf(const Cutout& cutout) { return {cutout.image.Width(), cutout.image.Height()}; }

Cutout Stack(const std::vector<Cutout>& layers) {
  // At least one layer is needed; at() throws when there is none. The box then grows around all
  // layers: one at x -5 that is 10 wide and one at x 3 that is 4 wide give a width of 12, with the
  // second drawn at 8.
  glm::ivec2 low = CornerOf(layers.at(0)), high = low;
  for (const auto& layer : layers) {
    low = glm::min(low, CornerOf(layer));
    high = glm::max(high, CornerOf(layer) + SizeOf(layer));
  }
  Cutout stack{Image(high.x - low.x, high.y - low.y), low.x, low.y};
  for (const auto& layer : layers)
    stack.image.Draw(layer.image, {.x = 1.0 * layer.x - low.x, .y = 1.0 * layer.y - low.y});
  return stack;
}

Cutout SeenThrough(const Cutout& subject, const Cutout& window) {
  // The window's rectangle is expressed in the subject's own pixels and may reach outside it.
  // After the crop both images have the same size and corner, as the mask needs.
  auto image = subject.image.Cropped({window.x - subject.x, window.y - subject.y, SizeOf(window).x, SizeOf(window).y});
  image.Mask(window.image);
  return {std::move(image), window.x, window.y};
}

void AppendStep(std::vector<Step>& steps, Step step) {
  // Equal neighbours merge: frame 4 for 2 ticks, twice in a row, becomes one step of 4 ticks.
  if (!steps.empty() && steps.back().frame == step.frame) {
    steps.back().ticks += step.ticks;
  } else {
    steps.push_back(step);
  }
}

}  // namespace

Figure::Figure(Rig source) : rig(std::move(source)) {
  for (const auto& file : rig.drawings) drawings.push_back(Svg::FromText(Personalise(ReadText(file), rig), file));
}

std::vector<Baked> Figure::BakeAnimations() const {
  if (rig.name.empty()) return {};
  AnimationSet set(rig.name);
  std::map<std::string, Sprite> sprites;
  const auto frameOf = [&](Skeleton skeleton) {
    Frame frame;
    for (const auto& layer : skeleton.Layers()) {
      // The key leaves out the position, so a part that only moves is cut once. ToSvg rounds its
      // numbers, so shapes that differ by less than that share a cutout as well.
      const auto [entry, isNew] = sprites.try_emplace(layer.part + layer.Shape().ToSvg());
      if (isNew) entry->second = set.AddCutout(Cut(layer.part, layer.Shape()));
      const Sprite sprite = entry->second.Moved(std::lround(layer.position.x), std::lround(layer.position.y));
      // Mirroring acts on the placed sprite, so a flipped figure needs no cutouts of its own.
      frame.sprites.push_back(skeleton.IsFlipped() ? sprite.Mirrored() : sprite);
    }
    return frame;
  };

  for (const auto& [name, pose] : rig.poses) {
    Animation animation;
    for (const auto& action : pose.actions) {
      auto& steps = animation.actions.emplace_back();
      // The pose is sampled once per hold: 12 ticks with a hold of 3 are taken at 0, 3, 6 and 9.
      // The hold must be above zero, or the loop would not end.
      for (int tick = 0; tick < rig.TicksOf(action); tick += pose.hold) {
        AppendStep(steps, {animation.FrameIndex(frameOf({pose, rig.MovementsAt(action, tick)})), pose.hold});
      }
    }
    set.Add(rig.name + "_" + name, std::move(animation));
  }
  return set.Bake();
}

std::vector<Baked> Figure::BakePictures() const {
  std::vector<Baked> baked;
  for (const auto& [name, picture] : rig.pictures) {
    baked.push_back(BakeTexture(fmt::format("Texture_{}_{}", name, rig.number), PaintPicture(picture)));
  }
  return baked;
}

Cutout Figure::Paint(const std::string& pose, int action, int tick, const Affine& transform) const {
  std::vector<Cutout> layers;
  for (const auto& layer : SkeletonAt(pose, action, tick).Layers()) {
    layers.push_back(Cut(layer.part, transform * layer.Transform()));
  }
  return Stack(layers);
}

Skeleton Figure::SkeletonAt(const std::string& poseName, int action, int tick) const {
  const auto& pose = Named(rig.poses, poseName, "pose");
  return {pose, rig.MovementsAt(pose.actions.at(action), tick)};
}

Cutout Figure::Cut(const std::string& part, const Affine& transform) const {
  // When several drawings have the part, the first in the rig's order is used.
  const auto drawing = std::ranges::find_if(drawings, [&](const Svg& svg) { return svg.Has(part); });
  if (drawing == drawings.end()) throw std::runtime_error(fmt::format("no drawing has the part \"{}\"", part));
  return drawing->Cut(part, transform);
}

Cutout Figure::PaintSubject(const Picture& picture) const {
  glm::dvec2 centre;
  double zoom = picture.zoom;
  // Without a focus, the figure is painted once at its natural size to find its middle and its
  // extent. The picture's zoom is then only an upper limit: with zoom 1 and a fit of 100 by 100, a
  // figure of 200 by 50 gets 0.5.
  if (picture.focus.empty()) {
    const Cutout natural = Paint(picture.pose, picture.action, picture.tick);
    const glm::dvec2 size = SizeOf(natural);
    centre = glm::dvec2(CornerOf(natural)) + size / 2.0;
    zoom = std::min({zoom, picture.fit.x / size.x, picture.fit.y / size.y});
  } else {
    // With a focus, the picture centres on that part and the zoom follows the part's horizontal
    // size; `fit` plays no role.
    const auto focus = SkeletonAt(picture.pose, picture.action, picture.tick).Find(picture.focus);
    centre = focus.position;
    zoom *= focus.size.x;
  }
  // Read from right to left: the centre goes to the origin, is zoomed, moves to `at`, and the
  // picture's scale comes last. So `at` is in the units of the back, window and front parts, which
  // get the same scale.
  return Paint(picture.pose, picture.action, picture.tick,
               Affine::Scale(glm::dvec2(picture.scale)) * Affine::Move(picture.at) * Affine::Scale({zoom, zoom}) *
                   Affine::Move(-centre));
}

Image Figure::PaintPicture(const Picture& picture) const {
  std::vector<Cutout> layers;
  const auto cut = [&](const std::string& part) { return Cut(part, Affine::Scale(glm::dvec2(picture.scale))); };
  if (!picture.back.empty()) layers.push_back(cut(picture.back));
  if (!picture.pose.empty()) layers.push_back(PaintSubject(picture));
  // The window must be applied while the subject is still the last layer, so that it cuts neither
  // the back nor the front. Without a pose the last layer could be the back, hence the repeated
  // test.
  if (!picture.pose.empty() && !picture.window.empty()) layers.back() = SeenThrough(layers.back(), cut(picture.window));
  if (!picture.front.empty()) layers.push_back(cut(picture.front));
  const Image image = Stack(layers).image;
  // A box that starts before the image and is larger by both margins adds a transparent border, so
  // 100 pixels become 104.
  return image.Cropped(
      {-kPictureMargin, -kPictureMargin, image.Width() + 2 * kPictureMargin, image.Height() + 2 * kPictureMargin});
}

}  // namespace bake

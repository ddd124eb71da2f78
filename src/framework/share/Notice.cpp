#include "framework/share/Notice.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/Screen.h"
#include "engine/render/RoundedSprite.h"
#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/Inspect.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Widgets.h"

namespace Qb::Kivo {
namespace {

constexpr double kShowSeconds = 4;
constexpr double kFadeSeconds = 0.2;
constexpr int kCornerRadius = 40;
constexpr Color kBackground = Color::Hex(0x5B4636, 0.94f);
constexpr Padding kPadding{30, 26};
constexpr TextStyle kText{.size = Notice::kFontSize, .color = Color::Hex(0xFFF8E7), .hAlign = HAlign::Center};

// Moves a plate, from where it was placed, to the nearest height at which it covers the least of what shows on other
// canvases, nothing where it can: no text, no control smaller than itself, and the middle of no larger control, where a
// finger goes; a larger one shows around it. A screen's backdrop or scroll area, that the things on it cover anyway, is
// no obstacle; neither is the café stage, which is no widget.
class KeepClear : public Component {
 public:
  static constexpr double kLookSeconds = 0.25;   // a screen that opens is looked at again this soon
  static constexpr float kStep = 10;             // screen pixels
  static constexpr float kBackdropShare = 0.4f;  // of the screen's area
  static constexpr float kFaintest = 0.05f;      // alpha; anything fainter is not seen

  explicit KeepClear(Node& plate) : plate(plate), preferred(plate.AnchoredPosition()) {}

  void OnUpdate() override {
    sinceLook -= Time::UnscaledDelta();
    if (sinceLook > 0) return;
    sinceLook = kLookSeconds;
    Look();
  }

 private:
  struct Obstacle {
    Rect bounds;
    bool wholly;  // in the way wherever the plate overlaps it, not only at its middle
  };

  static float Area(const Rect& rect) { return rect.width * rect.height; }

  void Look() {
    // The plate's rectangle as it would stand at the preferred height.
    const Rect shown = ScreenBounds(plate);
    const Rect home{shown.x, shown.y + preferred.y - plate.AnchoredPosition().y, shown.width, shown.height};

    std::vector<Obstacle> obstacles;
    const auto add = [&](const Node* node, bool isText) {
      if (node->GetAbove<Canvas>() == GetNode().Get<Canvas>()) return;
      const Rect bounds = ScreenBounds(*node);
      if (Area(bounds) < kBackdropShare * Screen::kSize.x * Screen::kSize.y) {
        obstacles.push_back({bounds, isText || Area(bounds) <= Area(home)});
      }
    };
    for (const engine::VisibleText& text : engine::VisibleTexts()) add(text.node, true);
    // The pictures of controls, as a tap would find them; one walk, where asking each control for a spot that a tap
    // reaches would take a frame's time.
    const auto unreachable = [](const engine::Surroundings& around) {
      return !around.takesTaps || around.tint.a < kFaintest;
    };
    engine::WalkGraphics(World::Current().Top(), {}, unreachable, [&](Graphic& graphic, const engine::Surroundings&) {
      Node* node = &graphic.GetNode();
      const bool isControl =
          engine::FindHandler<engine::ClickHandler>(node) || engine::FindHandler<engine::DownHandler>(node);
      if (graphic.takesTaps && isControl) add(node, false);
    });

    const auto covered = [&](float lift) {
      const Rect moved{home.x, home.y + lift, home.width, home.height};
      float area = 0;
      for (const auto& [bounds, wholly] : obstacles) {
        if (wholly || moved.Contains(bounds.Center())) area += Area(moved.Intersection(bounds));
      }
      return area;
    };
    float best = 0, bestArea = covered(0);
    for (float distance = kStep; bestArea > 0; distance += kStep) {
      const bool belowFits = home.y - distance >= 0, aboveFits = home.Max().y + distance <= Screen::kSize.y;
      if (!belowFits && !aboveFits) break;
      for (const float lift : {-distance, distance}) {
        if (!(lift < 0 ? belowFits : aboveFits)) continue;
        if (const float area = covered(lift); area < bestArea) {
          best = lift;
          bestArea = area;
        }
        if (bestArea == 0) break;
      }
    }
    const Vec2 place = preferred + Vec2(0, best);
    if (place != plate.AnchoredPosition()) plate.SetAnchoredPosition(place);
  }

  Node& plate;
  const Vec2 preferred;
  double sinceLook = 0;
};

}  // namespace

void Notice::Show(std::string_view text, int sortOrder) {
  World& world = World::Current();
  for (Notice* earlier : world.Top().GetAllBelow<Notice>()) earlier->GetNode().Destroy();

  const BuildScope scope;
  Node& canvas = AddPlate(world.Top(), "Notice", place::Top({980, 0}, {0, -60}), text, kFontSize, sortOrder);
  canvas.At<GroupAlpha>().SetAlpha(0);
  canvas.Add<Notice>();
}

Node& Notice::AddPlate(Node& parent, std::string name, const Place& where, std::string_view text, float fontSize,
                       int sortOrder) {
  Node& canvas = Canvas::Create(parent, std::move(name), sortOrder).GetNode();
  canvas.Add<GroupAlpha>().takesTaps = false;
  Node& plate = AddColumn(canvas, "Plate", where, {.padding = kPadding}, Axes::Height);
  plate.Add<Image>(RoundedSprite(kCornerRadius), kBackground);
  TextStyle style = kText;
  style.size = fontSize;
  AddLabel(plate, "Text", place::Size(where.sizeDelta.x - kPadding.Total().x, 0), std::string(text), style,
           Axes::Height);
  canvas.Add<KeepClear>(plate);
  return canvas;
}

std::string Notice::BrokenPath(std::string_view path, size_t lineLength) {
  // The characters of a stretch, each with its width; a byte that is no UTF-8 stands for itself.
  struct Character {
    size_t begin, end, width;
  };
  const auto characters = [path](size_t begin, size_t end) {
    std::vector<Character> found;
    for (size_t at = begin; at < end;) {
      const size_t start = at;
      UChar32 code;
      U8_NEXT(path.data(), at, end, code);
      const int wide = code < 0 ? U_EA_NEUTRAL : u_getIntPropertyValue(code, UCHAR_EAST_ASIAN_WIDTH);
      found.push_back({start, at, wide == U_EA_WIDE || wide == U_EA_FULLWIDTH ? 2u : 1u});
    }
    return found;
  };
  std::string lines;
  size_t length = 0;
  bool named = false;  // whether the line holds more than slashes
  const auto breakLine = [&] {
    if (length > 0) lines += '\n';
    length = 0;
    named = false;
  };
  const auto append = [&](const Character& character) {
    lines.append(path, character.begin, character.end - character.begin);
    length += character.width;
    named = named || path[character.begin] != '/';
  };
  for (size_t start = 0; start < path.size();) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash + 1;
    const std::vector<Character> part = characters(start, end);
    size_t width = 0;
    for (const Character& character : part) width += character.width;
    start = end;
    if (length + width <= lineLength) {
      for (const Character& character : part) append(character);
      continue;
    }
    // A name goes on a line of its own, after its parent's; one longer than a line, in as few and as even pieces as
    // it can, so that no letter or two is left alone.
    if (named) breakLine();
    const auto linesAt = [&](size_t limit) {
      size_t count = 1;
      for (size_t at = length; const Character& character : part) {
        if (at + character.width > limit) ++count, at = 0;
        at += character.width;
      }
      return count;
    };
    const size_t fewest = linesAt(lineLength);
    size_t limit = std::min(lineLength, (length + width + fewest - 1) / fewest);
    while (limit < lineLength && linesAt(limit) > fewest) ++limit;
    for (const Character& character : part) {
      if (length + character.width > limit) breakLine();
      append(character);
    }
  }
  return lines;
}

void Notice::OnUpdate() {
  age += Time::UnscaledDelta();
  GetNode().At<GroupAlpha>().SetAlpha(Clamp01(static_cast<float>(std::min(age, kShowSeconds - age) / kFadeSeconds)));
  if (age >= kShowSeconds) GetNode().Destroy();
}

}  // namespace Qb::Kivo

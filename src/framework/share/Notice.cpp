#include "framework/share/Notice.h"

#include "engine/render/RoundedSprite.h"
#include "engine/widgets/Widgets.h"

namespace Qb::Kivo {
namespace {

constexpr int kSortOrder = 2000;
constexpr double kShowSeconds = 4;
constexpr double kFadeSeconds = 0.2;
constexpr int kCornerRadius = 40;
constexpr Color kBackground = Color::Hex(0x5B4636, 0.94f);
constexpr Padding kPadding{30, 26};
constexpr TextStyle kText{.size = Notice::kFontSize, .color = Color::Hex(0xFFF8E7), .hAlign = HAlign::Center};

}  // namespace

void Notice::Show(std::string_view text) {
  World& world = World::Current();
  for (Notice* earlier : world.Top().GetAllBelow<Notice>()) earlier->GetNode().Destroy();

  const BuildScope scope;
  Node& canvas = AddPlate(world.Top(), "Notice", place::Top({980, 0}, {0, -60}), text);
  canvas.At<GroupAlpha>().alpha = 0;
  canvas.Add<Notice>();
}

Node& Notice::AddPlate(Node& parent, std::string name, const Place& where, std::string_view text, float fontSize) {
  Node& canvas = Canvas::Create(parent, std::move(name), kSortOrder).GetNode();
  canvas.Add<GroupAlpha>().takesTaps = false;
  Node& plate = AddColumn(canvas, "Plate", where, {.padding = kPadding}, Axes::Height);
  plate.Add<Image>(RoundedSprite(kCornerRadius), kBackground);
  TextStyle style = kText;
  style.size = fontSize;
  AddLabel(plate, "Text", place::Size(where.sizeDelta.x - kPadding.Total().x, 0), std::string(text), style,
           Axes::Height);
  return canvas;
}

std::string Notice::BrokenPath(std::string_view path, size_t lineLength) {
  std::string lines;
  size_t length = 0;
  for (size_t start = 0; start < path.size();) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash + 1;
    if (length > 0 && length + end - start > lineLength) {
      lines += '\n';
      length = 0;
    }
    lines.append(path, start, end - start);
    length += end - start;
    start = end;
  }
  return lines;
}

void Notice::OnUpdate() {
  age += Time::UnscaledDelta();
  GetNode().At<GroupAlpha>().alpha = Clamp01(static_cast<float>(std::min(age, kShowSeconds - age) / kFadeSeconds));
  if (age >= kShowSeconds) GetNode().Destroy();
}

}  // namespace Qb::Kivo

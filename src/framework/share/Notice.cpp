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
constexpr TextStyle kText{.size = 38, .color = Color::Hex(0xFFF8E7), .hAlign = HAlign::Center};

}  // namespace

void Notice::Show(std::string_view text) {
  World& world = World::Current();
  for (Notice* earlier : world.Top().GetAllBelow<Notice>()) earlier->GetNode().Destroy();

  const BuildScope scope;
  Node& canvas = Canvas::Create(world.Top(), "Notice", kSortOrder).GetNode();
  canvas.Add<GroupAlpha>(0.f).takesTaps = false;
  canvas.Add<Notice>();
  Node& plate = AddColumn(canvas, "Plate", place::Top({980, 0}, {0, -60}), {.padding = {30, 26}}, Axes::Height);
  plate.Add<Image>(RoundedSprite(kCornerRadius), kBackground);
  AddLabel(plate, "Text", place::Size(920, 0), std::string(text), kText, Axes::Height);
}

void Notice::OnUpdate() {
  age += Time::UnscaledDelta();
  GetNode().At<GroupAlpha>().alpha = Clamp01(static_cast<float>(std::min(age, kShowSeconds - age) / kFadeSeconds));
  if (age >= kShowSeconds) GetNode().Destroy();
}

}  // namespace Qb::Kivo

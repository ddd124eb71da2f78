// Each component only reads and writes the sizes next to it and asks to run again
// when one of them changes, so nested layouts settle by themselves. For that to
// end, a length has one writer, and changes within kSettled are not made.
#include "engine/widgets/Layout.h"

namespace engine {
namespace {

constexpr float kSettled = 0.01f;

bool Differs(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) > kSettled || std::abs(a.y - b.y) > kSettled; }

bool FitsItself(const Node& node, int axis) {
  const auto* fit = node.Get<FitContent>();
  return fit && fit->Fits(axis);
}

// How much of the spare room lies to the left and above.
Vec2 Alignment(HAlign horizontal, VAlign vertical) {
  // An enum value of 1 becomes 0.5, which leaves half the spare room before the content.
  return Vec2(static_cast<int>(horizontal), static_cast<int>(vertical)) / 2.f;
}

}  // namespace

void LayoutHint::OnCreate() {
  const Node* parent = GetNode().Parent();
  // The parent may already be arranged without this hint, which can change both whether the child
  // takes room and how it grows.
  if (auto* arrangement = parent ? parent->Get<Arrangement>() : nullptr) arrangement->Invalidate();
}

void FitContent::Invalidate(const Node& node) {
  if (auto* fit = node.Get<FitContent>()) fit->RequestLayout();
}

void FitContent::OnLayout() {
  Node& own = GetNode();
  // Asked first, so a node with both a stack and a background image is sized by its children and
  // not by the sprite.
  const Measurable* content = own.Get<Arrangement>();
  if (!content) content = own.Get<Measurable>();
  if (!content) return;
  // The width goes first, because the height of wrapped text depends on it.
  for (int axis : {0, 1}) {
    if (!Fits(axis)) continue;
    Vec2 size = own.Size();
    const float preferred = axis == 0 ? content->PreferredWidth() : content->PreferredHeight();
    // The margin is added before the limits apply: 80 preferred plus a margin of 20 under a
    // maximum of 90 gives 90.
    size[axis] = std::clamp(preferred + margin[axis], minSize[axis], maxSize[axis]);
    if (Differs(size, own.Size())) own.SetSize(size);
  }
}

void Arrangement::Invalidate() {
  RequestLayout();
  // The node's own fit depends on the same children, so it has to run again too.
  FitContent::Invalidate(GetNode());
}

void Arrangement::OnLayout() {
  if (IsEnabled()) Arrange();
}

bool Arrangement::TakesRoom(const Node& child) {
  if (!child.IsActive() || child.IsDestroyed()) return false;
  const auto* hint = child.Get<LayoutHint>();
  return !hint || !hint->options.ignore;
}

void Arrangement::Put(Node& child, Vec2 corner, Vec2 size) {
  for (int axis : {0, 1}) {
    // FitContent is the one writer of this length; its present value is still needed to place the
    // child.
    if (FitsItself(child, axis)) size[axis] = child.Size()[axis];
  }
  child.SetAnchor({0, 1});
  if (Differs(size, child.Size())) child.SetSizeDelta(size);
  const Vec2 pivot = child.Pivot();
  // The corner counts down from the parent's top left, while anchored positions count up. Corner
  // (10, 20), size 100 by 40 and a centred pivot give (60, -40).
  child.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

void StackLayout::SetStyle(const StackStyle& value) {
  style = value;
  Invalidate();
}

float StackLayout::GrowthOf(const Node& child) const {
  const auto* hint = child.Get<LayoutHint>();
  // A stack that takes its length from its children has no spare room to share, and a child that
  // fits itself sets its own length.
  return hint && !FitsItself(GetNode(), along) && !FitsItself(child, along) ? hint->options.grow : 0;
}

// Growing children count as having no length.
Vec2 StackLayout::ContentSize() const {
  Vec2 total(0);
  int count = 0;
  for (const auto& child : GetNode().Children()) {
    if (!TakesRoom(*child)) continue;
    const Vec2 size = child->Size();
    // Lengths 50, growing and 30 with a spacing of 10 make 100: the growing child adds no length
    // but still its gap.
    total[along] += (GrowthOf(*child) > 0 ? 0 : size[along]) + (count++ > 0 ? style.spacing : 0);
    total[1 - along] = std::max(total[1 - along], size[1 - along]);
  }
  return total;
}

void StackLayout::Arrange() {
  const int across = 1 - along;
  const Vec2 inner = GetNode().Size() - style.padding.Total();
  const Vec2 align = Alignment(style.hAlign, style.vAlign);
  const Vec2 origin(style.padding.left, style.padding.top);
  const float spare = inner[along] - ContentSize()[along];
  float shares = 0;
  for (const auto& child : GetNode().Children()) shares += TakesRoom(*child) ? GrowthOf(*child) : 0;

  // Growing children use up the spare room, so alignment along the stack matters only without
  // them.
  float cursor = origin[along] + (shares > 0 ? 0 : spare * align[along]);
  for (const auto& child : GetNode().Children()) {
    if (!TakesRoom(*child)) continue;
    Vec2 size = child->Size();
    // Not when the stack fits itself across: children stretched to its old size would then keep it
    // from ever shrinking.
    if (style.stretch && !FitsItself(*child, across) && !FitsItself(GetNode(), across)) size[across] = inner[across];
    // A spare length of 200 shared by growths 1 and 3 gives 50 and 150. If the content is already
    // too long, growing children get no length.
    if (const float growth = GrowthOf(*child); growth > 0) size[along] = std::max(spare, 0.f) * growth / shares;
    Vec2 corner;
    corner[along] = cursor;
    corner[across] = origin[across] + (inner[across] - size[across]) * align[across];
    Put(*child, corner, size);
    cursor += size[along] + style.spacing;
  }
}

void GridLayout::SetStyle(const GridStyle& value) {
  style = value;
  Invalidate();
}

int GridLayout::Columns() const {
  if (style.columns > 0) return style.columns;
  // One extra spacing gives the last cell a gap like the others: 320 wide with cells of 100 and
  // gaps of 10 is 330 / 110, so 3 columns. The small allowance keeps rounding from losing one.
  const float room = GetNode().Size().x - style.padding.Total().x + style.spacing.x + kSettled;
  // At least one column, because the callers divide by this.
  return std::max(1, static_cast<int>(room / std::max(style.cell.x + style.spacing.x, 1.f)));
}

// A short list is as wide as a full one, so its cells stand where they will stay.
Vec2 GridLayout::BlockSize() const {
  const auto count = std::ranges::count_if(GetNode().Children(), [](const auto& child) { return TakesRoom(*child); });
  const int columns = Columns();
  // Rows round up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
  const Vec2 cells(columns, (count + columns - 1) / columns);
  // With no cells the height would come out as minus one spacing, hence the floor at zero.
  return glm::max(cells * (style.cell + style.spacing) - style.spacing, Vec2(0));
}

void GridLayout::Arrange() {
  const Vec2 spare = GetNode().Size() - style.padding.Total() - BlockSize();
  const Vec2 origin = Vec2(style.padding.left, style.padding.top) + spare * Alignment(style.hAlign, style.vAlign);
  const int columns = Columns();
  int index = 0;
  for (const auto& child : GetNode().Children()) {
    if (!TakesRoom(*child)) continue;
    // Fills row by row: with 3 columns, index 4 goes to column 1 of row 1, both counted from zero.
    Put(*child, origin + Vec2(index % columns, index / columns) * (style.cell + style.spacing), style.cell);
    ++index;
  }
}

}  // namespace engine

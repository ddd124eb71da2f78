/*
 * Builds widgets as small trees of nodes. AddBox creates each child and applies its Place; the
 * other functions put images, labels, layouts or controls on such boxes and return a reference to
 * the part that matters. Composite widgets make their inner nodes first, because the control on
 * the root is constructed with them.
 */
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;

// Called after the label or layout is on the node, as that is what FitContent measures. With
// Axes::None the node gets no FitContent and keeps the size from its Place.
Node& Fitted(Node& node, Axes fit) {
  if (fit != Axes::None) node.Add<FitContent>(fit).RequestLayout();
  return node;
}

Image& AddPainted(Node& parent, std::string name, const Place& where, const Paint& paint) {
  return AddImage(parent, std::move(name), where, paint.sprite, paint.color);
}

Node& AddStack(Node& node, Direction direction, const StackStyle& style, Axes fit) {
  node.Add<StackLayout>(direction, style).RequestLayout();
  return Fitted(node, fit);
}

}  // namespace

Node& Place::ApplyTo(Node& node) const {
  return node.SetAnchors(anchorMin, anchorMax).SetPivot(pivot).SetSizeDelta(sizeDelta).SetAnchoredPosition(offset);
}

Place Place::WithPivot(Vec2 value) const {
  return {anchorMin, anchorMax, value, offset + (value - pivot) * sizeDelta, sizeDelta};
}

namespace place {

Place Fill(Padding margins) {
  // The pivot is in the middle, so uneven margins have to shift it. Left 30 and right 10 make the
  // node 40 narrower and move it 10 rightwards, leaving 30 and 10 at the sides.
  const Vec2 offset = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.f;
  return {Vec2(0), Vec2(1), Vec2(0.5f), offset, -margins.Total()};
}

Place TopBand(float height, float distance, float inset) {
  // The pivot lies on the band's own top edge, so the distance is negative to go down. An inset of
  // 20 takes 40 off the width, shared equally by the two ends.
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -distance}, {-2 * inset, height}};
}

Place BottomBand(float height, float distance, float inset) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, distance}, {-2 * inset, height}};
}

Place LeftBand(float width, float distance, float inset) {
  return {{0, 0}, {0, 1}, {0, 0.5f}, {distance, 0}, {width, -2 * inset}};
}

Place RightBand(float width, float distance, float inset) {
  return {{1, 0}, {1, 1}, {1, 0.5f}, {-distance, 0}, {width, -2 * inset}};
}

}  // namespace place

Node& AddBox(Node& parent, std::string name, const Place& where) {
  return where.ApplyTo(parent.AddChild(std::move(name)));
}

Node& AddGroup(Node& parent, std::string name, const Place& where) {
  return AddBox(parent, std::move(name), where).Add<GroupAlpha>().GetNode();
}

Image& AddImage(Node& parent, std::string name, const Place& where, Sprite sprite, Color color) {
  return AddBox(parent, std::move(name), where).Add<Image>(std::move(sprite), color);
}

Image& AddPicture(Node& parent, std::string name, const Place& where, Sprite sprite, Color color) {
  Image& image = AddImage(parent, std::move(name), where, std::move(sprite), color);
  image.takesTaps = false;
  image.SetKeepAspect(true);
  return image;
}

Label& AddLabel(Node& parent, std::string name, const Place& where, std::string text, const TextStyle& style,
                Axes fit) {
  Label& label = AddBox(parent, std::move(name), where).Add<Label>(std::move(text), style);
  Fitted(label.GetNode(), fit);
  return label;
}

Button& AddButton(Node& parent, std::string name, const Place& where, Sprite sprite, Color color) {
  return AddImage(parent, std::move(name), where, std::move(sprite), color).GetNode().Add<Button>();
}

Node& AddRow(Node& parent, std::string name, const Place& where, const StackStyle& style, Axes fit) {
  return AddStack(AddBox(parent, std::move(name), where), Direction::Horizontal, style, fit);
}

Node& AddColumn(Node& parent, std::string name, const Place& where, const StackStyle& style, Axes fit) {
  return AddStack(AddBox(parent, std::move(name), where), Direction::Vertical, style, fit);
}

Node& AddGrid(Node& parent, std::string name, const Place& where, const GridStyle& style, Axes fit) {
  Node& grid = AddBox(parent, std::move(name), where);
  grid.Add<GridLayout>(style).RequestLayout();
  return Fitted(grid, fit);
}

Node& IgnoreLayout(Node& node) { return node.Add<LayoutHint>(LayoutHint::Options{.ignore = true}).GetNode(); }

Node& Grow(Node& node, float share) { return node.Add<LayoutHint>(LayoutHint::Options{.grow = share}).GetNode(); }

Slider& AddSlider(Node& parent, std::string name, const Place& where, const SliderLook& look) {
  Node& root = AddImage(parent, std::move(name), where, {}, kClear).GetNode();
  // A strip over the parent's width, centred on its middle line. A negative inset makes it longer
  // than the parent.
  const auto strip = [](float height, float inset) {
    return Place{{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), Vec2(0), {-2 * inset, height}};
  };
  // The handle's middle stops half a handle short of each end; the bars reach half their height beyond that.
  const float inset = look.handleSize.x / 2;
  // With a handle 72 wide and a track 24 high, inset is 36 and this bar starts at 36 - 12 = 24
  // from each end.
  AddPainted(root, "Background", strip(look.trackHeight, inset - look.trackHeight / 2), look.track);
  Node& fillArea = AddBox(root, "Fill Area", strip(look.trackHeight, inset));
  // The width of 24 is added to the stretch the slider anchors, 12 on each side. At value 0 the
  // fill thus covers 24 to 48 and starts level with the background; at value 1 it ends level with
  // it too.
  Image& fill = AddPainted(fillArea, "Fill", place::Size(look.trackHeight, 0), look.fill);
  Node& handleArea = AddBox(root, "Handle Area", strip(look.handleSize.y, inset));
  // Slider anchors the handle to a single point along the track, so its length comes from this
  // width alone, while the zero height means as high as the area.
  Image& handle = AddPainted(handleArea, "Handle", place::Size(look.handleSize.x, 0), look.handle);
  Slider& slider = root.Add<Slider>(&handle.GetNode(), &fill.GetNode());
  slider.SetTarget(&handle);
  return slider;
}

ScrollBar& AddScrollBar(Node& parent, std::string name, const Place& where, const Paint& handle, const Paint& track,
                        Direction direction) {
  Node& root = AddPainted(parent, std::move(name), where, track).GetNode();
  // No margins here: the handle's length comes entirely from the anchors that the bar sets, and it
  // covers the whole area until SetHandleSize is called. The area is the track against which drags
  // are measured.
  Image& handleImage = AddPainted(AddBox(root, "Sliding Area"), "Handle", place::Fill(), handle);
  ScrollBar& bar = root.Add<ScrollBar>(&handleImage.GetNode(), direction);
  // The handle's tint is left to whoever fades it.
  bar.SetTintsChildren(false);
  return bar;
}

InputField& AddInputField(Node& parent, std::string name, const Place& where, const InputFieldLook& look) {
  Node& root = AddPainted(parent, std::move(name), where, look.background).GetNode();
  Node& area = AddBox(root, "TextArea", place::Fill(look.padding));
  area.Add<ClipMask>();
  TextStyle hint = look.text;
  // Multiplied rather than set, so a text colour that is already translucent gives a fainter hint:
  // alpha 0.5 becomes 0.225.
  hint.color.a *= kPlaceholderAlpha;
  hint.shrinkToFit = true;
  Label& placeholder = AddLabel(area, "Placeholder", place::Fill(), "", hint);
  // Both labels fill the same masked area, so the hint stands where the text will.
  return root.Add<InputField>(AddLabel(area, "Text", place::Fill(), "", look.text), &placeholder);
}

}  // namespace engine

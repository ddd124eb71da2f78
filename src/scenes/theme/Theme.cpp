/*
 * Turns the theme's drawings and colours into nodes for the layouts. Art fetches a picture, Sliced
 * adds its borders, and the surface functions put it on a node; the buttons then place their
 * symbol or caption on a Face and end in Wire, which makes the node react to presses. Windows and
 * pages are put together from these same pieces. No state is kept here between calls. Several
 * sizes are worked out from the given Place while building, so a later resize does not adjust
 * them.
 */
#include "scenes/theme/Theme.h"

#include <stdexcept>

#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "scenes/theme/Shade.h"

namespace Qb::Kivo::theme {
namespace {

// The nine-slice borders of the drawings in content/art/ui/theme.
constexpr float kPanelBorder = 70;
constexpr float kCardBorder = 44;
constexpr float kRoundedBorder = 34;
constexpr float kOutlineBorder = 38;
constexpr float kPillBorder = 80;

// A button's shadow takes up the lowest part of it, so its content sits a little above the middle.
constexpr float kFaceLift = 0.025f;

Sprite Sliced(std::string_view name, float border) { return Art(name, {border, border, border, border}); }

// The common base of Well, Outline and Pill; turning taps off here is what lets a press reach the
// card or button beneath them.
Image& Shape(Node& parent, std::string name, const Place& where, Sprite sprite, Color color) {
  Image& image = AddImage(parent, std::move(name), where, std::move(sprite), color);
  image.takesTaps = false;
  return image;
}

// Scales the round ends to the shorter side.
void RoundEnds(Image& image, const Place& where) {
  const Vec2 size = where.sizeDelta;
  // An axis of 0 or less has no size of its own, as when it stretches with the parent, so the
  // other one decides. If neither has a size, the scale is left alone.
  const float shorter = size.x <= 0 ? size.y : size.y <= 0 ? size.x : std::min(size.x, size.y);
  // The 2 keeps a sliver of the middle between the ends: at a height of 116 the scale is 116 / 162
  // = 0.716, each end takes 57.3, and 1.4 remains.
  if (shorter > 0) image.SetBorderScale(shorter / (2 * kPillBorder + 2));
}

Label& FaceText(Node& face, const Caption& caption, Look look, float leftInset) {
  constexpr float kLargestSize = 46;
  const float height = face.SizeDelta().y;
  const float side = height * 0.3f;
  // One vertical margin gets twice the lift, which moves the middle of the text by the lift
  // itself, as far as the symbols are moved. At a height of 116 that is 5.8 more margin and a
  // shift of 2.9. The side margin is 34.8 unless a symbol needs a larger left inset.
  const Padding margins(std::max(leftInset, side), 8 + 2 * height * kFaceLift, side, 8);
  // A height of 116 would give 51, so the limit of 46 applies; a height of 90 gives 39.6.
  const TextStyle style = Tinted(Style(std::min(kLargestSize, height * 0.44f)), InkOf(look));
  return Text(face, "Text", place::Fill(margins), caption, OneLine(style));
}

// A cream caption that faded along with its locked button could not be read.
Node& WireFace(Node& face, Latch latch, Look look) {
  // This has to come first, as it adds the Button that the next line fetches.
  Wire(face, latch);
  face.At<engine::Button>().SetTintsChildren(look == Plain);
  return face;
}

constexpr Vec2 kCountersSize{2 * kCounterSize.x + 24, kCounterSize.y};

void AddCounters(Node& panel, const Place& where) {
  Node& both = AddBox(panel, "PointSet", where);
  PointCounter(both, "Point", place::Left(kCounterSize), 0);
  PointCounter(both, "PointSP", place::Right(kCounterSize), 1);
}

}  // namespace

// These helpers change their own copy and return it, so they can be nested, as in
// OneLine(Right(Style(48))), and leave the shared styles as they were.
TextStyle Left(TextStyle style) {
  style.hAlign = HAlign::Left;
  return style;
}

TextStyle Right(TextStyle style) {
  style.hAlign = HAlign::Right;
  return style;
}

TextStyle Tinted(TextStyle style, Color color) {
  style.color = color;
  return style;
}

TextStyle Sized(TextStyle style, float size) {
  style.size = size;
  return style;
}

TextStyle OneLine(TextStyle style) {
  style.wrap = false;
  return style;
}

TextStyle Verbatim(TextStyle style) {
  style.rich = false;
  return OneLine(style);
}

Sprite Art(std::string_view name, Border border) {
  Sprite sprite = Assets::Current().InterfaceSprite(name, border);
  if (!sprite) throw std::logic_error("there is no interface picture " + std::string(name));
  return sprite;
}

// Every type other than 0 gets the rainbow feather.
Sprite PointArt(int pointType) { return Art(pointType == 0 ? "feather" : "feather_rainbow"); }

Node& Panel(Node& parent, std::string name) {
  Node& panel = AddGroup(parent, std::move(name));
  panel.At<GroupAlpha>().takesTapsWhenClear = false;
  return panel;
}

// Call it once per frame. A full change takes 0.2 seconds of unscaled time, so a slowed or paused
// game does not hold it up. It starts from the present alpha, so turning round halfway makes no
// jump.
void Ease(GroupAlpha& group, bool shown) {
  constexpr float kEaseSeconds = 0.2f;
  const float step = static_cast<float>(Time::UnscaledDelta()) / kEaseSeconds;
  group.SetAlpha(Clamp01(group.Alpha() + (shown ? step : -step)));
}

Node& Frame(Node& parent, std::string name, const Place& where) {
  return AddImage(parent, std::move(name), where, Sliced("panel", kPanelBorder)).GetNode();
}

Node& Card(Node& parent, std::string name, const Place& where) {
  return AddImage(parent, std::move(name), where, Sliced("card", kCardBorder)).GetNode();
}

Image& Well(Node& parent, std::string name, const Place& where, Color color) {
  return Shape(parent, std::move(name), where, Sliced("rounded", kRoundedBorder), color);
}

Image& Outline(Node& parent, std::string name, const Place& where, Color color) {
  return Shape(parent, std::move(name), where, Sliced("rounded_outline", kOutlineBorder), color);
}

Image& Pill(Node& parent, std::string name, const Place& where, Color color) {
  Image& pill = Shape(parent, std::move(name), where, Sliced("pill", kPillBorder), color);
  RoundEnds(pill, where);
  return pill;
}

Node& Window(Node& parent, std::string name, const WindowOptions& options) {
  // A height of 0 serves twice: as the initial size and as the sign to fit the height to the
  // children. With a given height nothing is fitted, and the children have to find room in it.
  Node& window = AddColumn(parent, std::move(name), place::Center({options.width, options.height}, options.offset),
                           {.spacing = options.spacing, .padding = options.padding},
                           options.height > 0 ? Axes::None : Axes::Height);
  window.Add<Image>(Sliced("panel", kPanelBorder));
  return window;
}

Node& MessageWindow(Node& parent, std::string name) {
  Node& window = Window(parent, std::move(name), {.padding = {50, 70, 50, 60}});
  // The options above leave the height at 0, so Window has already asked for a fit in height. This
  // extends it to the width, with 760 as the least for a short message.
  auto& fit = window.At<FitContent>();
  fit.axes = Axes::Both;
  fit.minSize.x = 760;
  return window;
}

Node& TitledWindow(Node& panel, const Caption& title) {
  // Built before the window so that it lies behind it. It shares the latch kBack with the close
  // button, so the screen sees the same press from either.
  Backdrop(panel, "PanelFadeScreen", kBack);
  Node& window = Window(panel, "ImageWindow", {.width = 960, .padding = {40, 60, 40, 44}, .spacing = 30});
  Body(window, "TextTitle", title, kHeading);
  CloseButton(window);
  return window;
}

Node& Row(Node& parent, std::string name, float spacing) {
  return AddRow(parent, std::move(name), place::Size(0, 0), {.spacing = spacing, .vAlign = VAlign::Middle}, Axes::Both);
}

Label& Text(Node& parent, std::string name, const Place& where, const Caption& caption, const TextStyle& style,
            Axes fit) {
  Node& node = AddBox(parent, std::move(name), where);
  Label& label = caption.AddTo(node, style);
  if (fit != Axes::None) node.Add<FitContent>(fit);
  return label;
}

Label& Body(Node& column, std::string name, const Caption& caption, const TextStyle& style) {
  const auto* stack = column.Get<StackLayout>();
  // Read once, at this call, so the column must already have its width. In a TitledWindow it comes
  // to 960 - 40 - 40 = 880. A column without a StackLayout has no padding to take off.
  const float width = column.Size().x - (stack ? stack->Style().padding.Total().x : 0);
  return Text(column, std::move(name), place::Size(width, 0), caption, style, Axes::Height);
}

Image& Icon(Node& parent, std::string name, const Place& where, std::string_view art, Color color) {
  return AddPicture(parent, std::move(name), where, Art(art), color);
}

Node& Badge(Node& parent, std::string name, const Place& where, const Caption& caption, Color color) {
  Node& badge = Pill(parent, std::move(name), where, color).GetNode();
  const float height = where.sizeDelta.y;
  Text(badge, "Text", place::Fill({height / 4, 0}), caption, OneLine(Tinted(Style(height * 0.58f), kWhite)));
  return badge;
}

Node& PointCounter(Node& parent, std::string name, const Place& where, int pointType) {
  Node& counter = Face(parent, std::move(name), where);
  counter.At<Image>().takesTaps = false;
  AddPicture(counter, "ImageIcon", place::Left({72, 72}, {18, 3}), PointArt(pointType));
  Text(counter, "Text", place::Fill({92, 10, 34, 4}), "0", OneLine(Right(Style(48))));
  return counter;
}

ButtonEtcAnimation* Wire(Node& node, Latch latch) {
  node.Add<engine::Button>();
  // The result is null without a group, so a caller may use it only after checking the latch; the
  // Button is there in both cases.
  return latch.group == eButtonUniqueType::None ? nullptr : &node.Add<ButtonEtcAnimation>(latch);
}

Node& Face(Node& parent, std::string name, const Place& where, Look look) {
  // Indexed by Look, so the order must match that enum: Plain, Primary, Accent.
  constexpr std::string_view kDrawings[] = {"button_plain", "button_primary", "button_accent"};
  Image& face = AddImage(parent, std::move(name), where, Sliced(kDrawings[look], kPillBorder));
  RoundEnds(face, where);
  return face.GetNode();
}

Color InkOf(Look look) { return look == Plain ? kTeal : kCream; }

Node& Button(Node& parent, std::string name, const Caption& caption, Latch latch, Look look, const Place& where) {
  Node& button = Face(parent, std::move(name), where, look);
  FaceText(button, caption, look, 0);
  return WireFace(button, latch, look);
}

Node& IconButton(Node& parent, std::string name, std::string_view icon, Latch latch, const Place& where, Look look) {
  Node& button = Face(parent, std::move(name), where, look);
  const float height = std::min(where.sizeDelta.x, where.sizeDelta.y);
  Icon(button, "ImageIcon", place::Center(Vec2(height * 0.6f), {0, height * kFaceLift}), icon, InkOf(look));
  return WireFace(button, latch, look);
}

Node& IconTextButton(Node& parent, std::string name, std::string_view icon, const Caption& caption, Latch latch,
                     const Place& where, Look look) {
  Node& button = Face(parent, std::move(name), where, look);
  const float height = where.sizeDelta.y;
  // In units of the height, the symbol reaches from 0.3 to 0.84 and the caption starts at 0.9. For
  // 116 that is 34.8 to 97.4, then 104.4.
  Icon(button, "ImageIcon", place::Left(Vec2(height * 0.54f), {height * 0.3f, height * kFaceLift}), icon, InkOf(look));
  FaceText(button, caption, look, height * 0.9f);
  return WireFace(button, latch, look);
}

Node& Tile(Node& parent, std::string name, std::string_view art, const Caption& caption, Latch latch, Vec2 size) {
  // The 130 units are for the caption and the margins, so `size.y` must be larger than that. A
  // height of 300 gives a picture of 170 in a well of 186, with 8 to spare above and below. The
  // picture is square, so the width must have room for it too.
  const float picture = size.y - 130;
  Node& card = Card(parent, std::move(name), place::Center(size));
  Well(card, "ImageWell", place::TopBand(picture + 16, 16, 16));
  AddPicture(card, "ImageIcon", place::Top(Vec2(picture), {0, -24}), Art(art));
  Text(card, "Text", place::BottomBand(80, 16, 14), caption, OneLine(Style(picture / 5)));
  Wire(card, latch);
  return card;
}

Node& ShareButton(Node& parent, std::string name, Latch latch, const Place& where) {
  Node& button = AddImage(parent, std::move(name), where, Art("button_share")).GetNode();
  Text(button, "Text", place::Fill({104, 14, 34, 8}), TextId::kShare, Tinted(Style(46), kCream));
  Wire(button, latch);
  return button;
}

Node& CloseButton(Node& window, Latch latch) {
  // Without IgnoreLayout the window's column would stack the button as one more row instead of
  // leaving it at the corner.
  return IgnoreLayout(IconButton(window, "ButtonClose", "icon_close", latch, place::TopRight({112, 112}, {26, 36})));
}

Node& Backdrop(Node& parent, std::string name, Latch latch, Color color) {
  Node& backdrop = AddImage(parent, std::move(name), place::Fill(), {}, color).GetNode();
  // A clear backdrop has nothing to thin out, but its image still catches taps.
  if (color.a > 0) backdrop.Add<Shade>(color.a);
  if (latch.group == eButtonUniqueType::None) return backdrop;
  // A second click while it fades out would go back from the screen beneath as well.
  Wire(backdrop, latch)->ParentCanvasGroupTransparencyDisablesTouchFlg = true;
  // The tints of a press would otherwise change the colour of the whole backdrop.
  backdrop.At<engine::Button>().SetTints(kNoTint);
  return backdrop;
}

InputField& Field(Node& parent, std::string name, const Place& where) {
  const TextStyle text{.size = kBody.size, .color = kBrown, .vAlign = VAlign::Middle};
  return AddInputField(parent, std::move(name), where, {.background = {Sliced("card", kCardBorder)}, .text = text});
}

Slider& VolumeSlider(Node& parent, std::string name, const Place& where) {
  const Sprite capsule = Sliced("pill", kPillBorder);
  return AddSlider(
      parent, std::move(name), where,
      {.track = {capsule, kMint}, .fill = {capsule, kTeal}, .handle = {Art("button_plain")}, .handleSize{84, 84}});
}

void Page(Node& panel, const Caption& title) {
  AddImage(panel, "PageBack", place::Fill(), Art("page_back"));
  AddPicture(panel, "Awning", place::Top({1080, 100}), Art("awning"));
  // Added after the awning to lie over its lower edge: it spans 62 to 198 from the top, the awning
  // ends at 100, and kPageTop leaves 32 units below it.
  Node& header = Face(panel, "Header", place::Top({700, 136}, {0, -62}));
  Text(header, "Text", place::Fill({50, 14, 50, 8}), title, OneLine(kHeading));
  PageBackButton(panel);
}

Node& PageBackButton(Node& panel) {
  return IconButton(panel, "ButtonBack", "icon_back", kBack, place::BottomLeft({144, 144}, {40, 36}));
}

// The counters' middle is at 60 + 48 = 108 from the bottom, level with the Back button's at 36 +
// 72. Changing one offset or size means changing the other.
void PageCounters(Node& panel) { AddCounters(panel, place::BottomRight(kCountersSize, {-40, 60})); }

// Clear of the corner where the plate of a save that waits shows.
void CafeCounters(Node& panel) { AddCounters(panel, place::TopLeft(kCountersSize, {136, -44})); }

}  // namespace Qb::Kivo::theme

/*
 * Builds the tutorial overlay: a shared dimmer, then a panel with the spotlight, one with the
 * messages and one for entering a name, each laid over the one before. ListTargets hands
 * CanvasAdvice a table of functions that look up the control to mark for a given wait. Spotlight
 * asks CanvasAdvice for the present target on each late update and fits its hole around it.
 * Prompter sits on the dimmer and follows the same CanvasAdvice to fade the shade and to switch
 * the hints. The stage and the screen controller must exist first, as both are read during the
 * build.
 */
#include "scenes/layouts/TutorialLayout.h"

#include <fmt/format.h>

#include "data/places/PlaceData.h"
#include "engine/widgets/Inspect.h"
#include "game/cafe/CafeController.h"
#include "scenes/layouts/SparrowLayout.h"
#include "scenes/theme/Theme.h"
#include "screens/controller/CanvasController.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "screens/tutorial/EventController.h"

namespace Qb::Kivo {
namespace {

// The pictures are tutorial_0 to tutorial_6, so a new picture needs the next number and a higher
// count here.
constexpr int kPictureCount = 7;
constexpr Color kDim = Color::Hex(0x12343B, 0.32f);  // light, as it often lies over a window's own backdrop

// Moves the node to `distance` and back in 0.9 seconds. The track ends on the value it starts
// with, so the loop has no jump.
void Bob(Node& node, float distance) {
  const TweenTrack track{TweenTrack::Property::OffsetY, Eased({{0, 0}, {0.45f, distance}, {0.9f, 0}})};
  node.Add<TweenPlayer>().Define("Bob", {.tracks = {track}, .loop = true}).playOnEnable = "Bob";
}

// --- What the spotlight marks

bool Presses(const ButtonController& button, Latch latch) {
  // Both parts must match, as buttons share a group: on the shop screen alone, {Back, 0} and
  // {Back, 2} are different targets.
  return button.UniqueType == latch.group && button.SelectIndex == latch.index;
}

// The smallest button of that value that a tap can reach: a backdrop may have the same value as a button.
Node* FindButton(const CanvasBase* screen, Latch latch) {
  // A missing or closed screen gives no target, so a button on a screen that is not open is not
  // marked.
  if (!screen || !screen->canvasEnable) return nullptr;
  const auto area = [](const Node& node) { return node.Size().x * node.Size().y; };
  Node* best = nullptr;
  for (const auto* button : screen->GetNode().GetAllBelow<ButtonController>()) {
    Node& node = button->GetNode();
    // Of a full-screen backdrop and a small button with the same latch, the button wins by area.
    // Between equal areas the first one found stays, as the comparison is strict. A node without a
    // tap point is passed over however small it is.
    if (Presses(*button, latch) && (!best || area(node) < area(*best)) && TapPoint(node)) best = &node;
  }
  return best;
}

// Fills the table that is indexed by TutorialWaitType. It has an entry for each value below
// NameSet; a wait that gets no function here keeps an empty one, and `target` does not check its
// index.
void ListTargets(CanvasAdvice& advice, const Node& markers) {
  using enum eButtonUniqueType;
  using Screen = eCanvasType;
  using Wait = TutorialWaitType;
  const CanvasController& screens = *advice.scCCon;
  advice.trTapTargetList.resize(static_cast<size_t>(Wait::NameSet));
  const auto target = [&](Wait wait) -> auto& { return advice.trTapTargetList[static_cast<size_t>(wait)]; };

  const struct {
    Wait wait;
    Screen screen;
    Latch latch;
  } buttons[] = {
      {Wait::MenuOpen, Screen::Main, {Etc_Menu, 0}}, {Wait::MenuShop, Screen::Menu, {Menu_L1, 2}},
      {Wait::ShopRight, Screen::Shop, {LR_L1, 1}},   {Wait::ShopSel, Screen::Shop, {Etc_L2, 7}},
      {Wait::ShopBuy, Screen::Shop, {Back, 2}},      {Wait::ShopBuyYes, Screen::System, {Back, 2}},
      {Wait::ShopOK, Screen::System, {Back, 1}},     {Wait::ShopBack, Screen::Shop, {Back, 0}},
      {Wait::MenuGoods, Screen::Menu, {Menu_L1, 1}}, {Wait::GoodsSelGoods, Screen::Goods, {Etc_L2, 1}},
      {Wait::GoodsSet, Screen::Goods, {Back, 2}},    {Wait::GoodsSelGohan, Screen::Goods, {Etc_L2, 0}},
  };
  for (const auto& button : buttons) {
    // The search runs when the function is called, not now, so it finds buttons that were made or
    // moved since. `button` is captured by value because the array is gone once ListTargets
    // returns, while the controller is captured by reference and has to outlive the overlay.
    target(button.wait) = [&screens, button] { return FindButton(screens.GetCanvas(button.screen), button.latch); };
  }
  // The sparrow menu has no eCanvasType and so no place in the table above; it is reached through
  // its own pointer, which is read at each call.
  target(Wait::SusumeMenu) = [&screens] { return FindButton(screens.scCanvasMapUI, {MapUI_L1, 0}); };

  // The markers in the café are looked up once and kept as plain pointers, so they must last as
  // long as the overlay. Inactive ones count too, as a marker may be off while the overlay is
  // being built.
  for (const auto* marker : markers.GetAllBelow<ButtonController>(Search::IncludeInactive)) {
    const auto find = [node = &marker->GetNode()] { return node; };
    if (Presses(*marker, {Cafe_L1, kFirstSeat})) target(Wait::GoodsHiroba) = find;
    if (Presses(*marker, {Cafe_L1, CafeData::kSparrowSlot})) target(Wait::SusumeSel) = find;
  }
}

// --- The spotlight

// Fits the hole in the shade to the target, and keeps the spotlight dark until there is one.
class Spotlight : public Component {
 public:
  // The width of the edge slices of the hole and its ring. BuildMask cuts the art with it and Fit
  // scales it, so the two must agree.
  static constexpr float kBorder = 80;

  explicit Spotlight(CanvasAdvice& advice) : advice(advice) {}

  // Starts dark every time, so the hole of an earlier step does not flash up before a target is
  // known.
  void OnEnable() override { GetNode().At<GroupAlpha>().SetAlpha(0); }

  void OnLateUpdate() override {
    const Node* target = advice.UpdateMaskPosition();
    theme::Ease(GetNode().At<GroupAlpha>(), target != nullptr);
    // Without a target the hole keeps its last place and size while it fades out.
    if (target) Fit(AreaOf(*target));
  }

 private:
  // In the overlay's space.
  Rect AreaOf(const Node& target) const {
    const auto* collider = target.Get<BoxCollider>();
    // A target without a collider is a control on a screen, measured in screen space. One with a
    // collider is a marker in the café: it must also carry a SpriteView and a ButtonController,
    // and its area goes through FromCafe.
    if (!collider) {
      const Rect bounds = ScreenBounds(target);
      return Rect::Between(ScreenToLocal(advice.GetNode(), bounds.Min()),
                           ScreenToLocal(advice.GetNode(), bounds.Max()));
    }
    // A seat's tap area reaches up to where its bird will be, but only the circle on the ground is to be seen.
    const auto* circle = target.Get<SpriteView>();
    const Vec2 middle = target.WorldPosition();
    // Half the size of the sprite in world units: one 200 pixels wide at a scale of 1.4 reaches
    // 140 pixels' worth to each side of the middle.
    const Vec2 reach = circle->sprite.Size() * Vec2(target.WorldScale()) / (2 * kPixelsPerUnit);
    const Rect area = target.At<ButtonController>().SelectIndex == CafeData::kSparrowSlot
                          ? collider->WorldBounds()
                          : Rect::Between(middle - reach, middle + reach);
    return Rect::Between(advice.FromCafe({area.Min(), 0}), advice.FromCafe({area.Max(), 0}));
  }

  void Fit(const Rect& area) const {
    constexpr float kMargin = 26;
    constexpr float kRoomForArrow = 220;
    Node& hole = GetNode().At("Hole");
    // The margin goes on both sides, so a button of 124 x 124 gets a hole of 176 x 176.
    const Vec2 size = area.Size() + 2 * kMargin;
    hole.SetSize(size).SetLocalPosition({area.Center() - Vec2(GetNode().LocalPosition()), 0});
    // Two borders of 80 and 2 for the middle make 162, and they must fit into the shorter side. A
    // side of 81 gives 0.5, so borders of 40 each; a side of 400 would give 2.47 and is held at
    // 1.15.
    const float scale = std::min(1.15f, std::min(size.x, size.y) / (2 * kBorder + 2));
    hole.At<Image>().SetBorderScale(scale);
    hole.At<Image>("Ring").SetBorderScale(scale);

    // What a button answers is written above it, so the arrow keeps below where it can.
    const bool fromBelow = area.Min().y - advice.GetNode().LocalRect().Min().y > kRoomForArrow;
    // The pointer has no size of its own, so half a turn swings the arrow from above the hole to
    // below it, still pointing at the target.
    hole.At("Pointer").SetAnchor({0.5f, fromBelow ? 0 : 1}).SetLocalRotation({0, 0, fromBelow ? 180 : 0});
  }

  CanvasAdvice& advice;
};

void BuildMask(Node& panel, CanvasAdvice& advice) {
  // The shade must let taps through, or the marked button could not be pressed.
  panel.At<GroupAlpha>().takesTaps = false;
  Node& spotlight = AddGroup(panel, "MaskSet", place::Size(0, 0));
  constexpr Border kSlices{Spotlight::kBorder, Spotlight::kBorder, Spotlight::kBorder, Spotlight::kBorder};
  Node& hole =
      AddImage(spotlight, "Hole", place::Size(200, 200), theme::Art("spotlight_hole", kSlices), kDim).GetNode();

  // The shade goes on from each side of the hole, far enough to cover the screen wherever the hole is.
  constexpr float kFar = 4000;
  // The upper and lower strips reach 4000 past the hole on both sides, while the left and right
  // ones are just as tall as the hole. The four therefore never overlap, which would show as
  // darker patches in the translucent shade. As children of the hole they move and grow with it.
  const Place sides[] = {{{0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {2 * kFar, kFar}},
                         {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {2 * kFar, kFar}},
                         {{0, 0}, {0, 1}, {1, 0.5f}, {0, 0}, {kFar, 0}},
                         {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {kFar, 0}}};
  for (const Place& side : sides) AddImage(hole, "Shade", side, {}, kDim);
  AddImage(hole, "Ring", place::Fill(), theme::Art("spotlight_ring", kSlices));
  Node& pointer = AddBox(hole, "Pointer", place::Size(0, 0));
  Bob(AddPicture(pointer, "Arrow", place::Bottom({130, 146}), theme::Art("spotlight_arrow")).GetNode(), 36);
  spotlight.Add<Spotlight>(advice);

  theme::Text(theme::Window(panel, "ImageWindow"), "Text1", place::Size(560, 0));
}

// --- Messages

// Dims the game behind the messages without blinking between them, and says how to go on from each.
class Prompter : public Component {
 public:
  Prompter(CanvasAdvice& advice, Node& window) : advice(advice), window(window) {}

  void OnLateUpdate() override {
    const EventController& script = advice.eventController();
    // The dimmer is outside the panels, so its shade does not depend on which of them is showing.
    theme::Ease(GetNode().At<GroupAlpha>(), advice.canvasEnable && advice.IsShowingMessage());
    window.At("ImageNext").SetActive(script.IsReadyForTap());
    window.At("ResumeHint").SetActive(script.LastMessage() == TutorialTextID::SusWaiting2);
  }

 private:
  CanvasAdvice& advice;
  Node& window;
};

Node& BuildMessage(Node& panel) {
  // This sheet is clear because the dimmer already gives the shade; a second colour here would
  // darken the game twice.
  theme::Backdrop(panel, "PanelBlocker", {}, kClear);
  theme::Backdrop(panel, "PanelBlackTest").SetActive(false);
  // Above the middle, so that the sparrow shows below a short message and the first bird below the longest.
  Node& window = theme::Window(panel, "ImageWindow", {.offset = {0, 250}, .padding = {44, 84, 44, 56}, .spacing = 20});
  window.At<FitContent>().axes = Axes::Both;
  theme::Text(window, "Text1", place::Size(600, 200));
  AddPicture(window, "ImageEtc", place::Size(0, 0));
  theme::Text(window, "Text2", place::Size(600, 0));

  // The window fits itself to its contents, so the arrow and the hint are kept out of the layout
  // and do not stretch it. The arrow's box takes 22 to 82 above the lower edge, which the bottom
  // padding of 84 keeps free of text.
  Node& next = IgnoreLayout(AddImage(window, "ImageNext", place::Bottom({60, 60}, {0, 22}), {}, kClear).GetNode());
  Bob(theme::Icon(next, "Arrow", place::Center({60, 60}), "icon_down", theme::kOrange).GetNode(), 10);
  IgnoreLayout(
      theme::Badge(window, "ResumeHint", place::Bottom({960, 72}, {0, -104}), TextId::kPressF5ToReturn, theme::kTeal));
  return window;
}

}  // namespace

// `screen.scCCon` must be set before this call, and the stage must have its markers, as
// ListTargets uses both at once.
void BuildTutorial(CanvasAdvice& screen, const Stage& stage) {
  Node& top = screen.GetNode();
  // Added before the panels so that it lies beneath them.
  Node& dimmer = theme::Backdrop(top, "Dimmer", {}, kDim);
  dimmer.Add<GroupAlpha>(0.f).takesTaps = false;

  Node& mask = theme::Panel(top, "PanelMask");
  Node& message = theme::Panel(top, "PanelWindow");
  Node& name = theme::Panel(top, "PanelName");
  screen.goPanelList = {&mask, &message, &name};
  BuildMask(mask, screen);
  dimmer.Add<Prompter>(screen, BuildMessage(message));
  theme::Backdrop(name, "PanelBlocker", {}, kClear);
  BuildNameWindow(name);

  for (int number = 0; number < kPictureCount; ++number) {
    // The position in the list equals the number in the name of the art, so the pictures must be
    // added in order.
    screen.spriteListMessageImage.push_back(theme::Art(fmt::format("tutorial_{}", number)));
  }
  screen.worldCamera = stage.camera;
  ListTargets(screen, *stage.controller->trRootPlace);
}

}  // namespace Qb::Kivo

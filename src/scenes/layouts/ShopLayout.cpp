/*
 * Builds the shop and the goods screen from one set of parts. BuildPages makes the four panels
 * common to both, and fills the paged grid through the cell function it is given. Each screen then
 * completes the empty "PanelSelWindow": the shop with a quantity and a price, the goods screen
 * with a button of three labels. The goods screen also adds a fifth panel that asks before an item
 * is used. Later steps look nodes up by name or path, so the names tie the functions together and
 * BuildPages has to come first.
 */
#include "scenes/layouts/ShopLayout.h"

#include <fmt/format.h>

#include "scenes/theme/Lists.h"
#include "screens/goods/CanvasGoods.h"
#include "screens/shop/CanvasShop.h"
#include "ui/buttons/LongPressButton.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;

// Shared by the shop's buy button, the goods screen's OK button and the "yes" of the item
// question, so all three reach the screen as the same command.
constexpr Latch kConfirm{eButtonUniqueType::Back, CanvasGoodsBase::kConfirm};
constexpr Vec2 kCellSize{480, 620};
constexpr Vec2 kWindowSize{940, 1200};
constexpr Vec2 kOkSize{620, 136};

const Caption kSoldOut{TextId::kSoldOut};

// --- Shared pieces

// The goods' picture on a little stage. It comes at its own size and is scaled to the room there is.
void AddShowcase(Node& showcase, Vec2 size, float scale, float lift) {
  // The glow is a square taken from the height alone: a height of 500 gives 470. The lift moves
  // glow and goods together, so the goods stay in its centre.
  AddPicture(showcase, "ImageGlow", place::Center(Vec2(size.y * 0.94f), {0, lift}), theme::Art("goods_glow"));
  AddPicture(showcase, "ImageGoods", place::Center({}, {0, lift})).GetNode().SetLocalScale(scale);
}

Node& BuildCell(Node& cell) {
  constexpr float kShowcaseHeight = 470;
  // The band ends at 18 + 470 = 488 from the top, and the name's band below begins at 620 - 20 -
  // 112 = 488. They just meet, so making one higher means making the other lower.
  Node& showcase = theme::Well(cell, "ImageWindow", place::TopBand(kShowcaseHeight, 18, 18)).GetNode();
  AddShowcase(showcase, {kCellSize.x, 400}, 1.08f, 26);
  theme::Text(AddBox(cell, "Image", place::BottomBand(112, 20, 24)), "TextName", place::Fill(), {},
              theme::OneLine(theme::kBody));
  return showcase;
}

void AddOwnedCount(Node& showcase) {
  theme::Text(showcase, "TextNum", place::BottomRight({200, 80}, {-26, 10}), {},
              theme::OneLine(theme::Right(theme::Tinted(theme::kHeading, theme::kBrown))));
}

// A feather with "TextNum" at its right.
void AddPrice(Node& parent, const Place& where, const TextStyle& style) {
  Node& feather = AddPicture(parent, "ImagePrice", where).GetNode();
  // The place must carry the feather's size, since the text starts 4 past its width. The room for
  // the digits grows with the style: size 42 gives 42 * 3.4, about 143.
  theme::Text(feather, "TextNum", place::Left({style.size * 3.4f, 80}, {where.sizeDelta.x + 4, 0}), {},
              theme::OneLine(style));
}

// The name, the picture, and the holder of the buttons at the foot.
Node& BuildWindow(Node& panel) {
  constexpr Vec2 kShowcaseSize{820, 500};
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack);
  Node& window = theme::Frame(panel, "ImageWindow", place::Center(kWindowSize));
  theme::Text(window, "TextName", place::TopBand(100, 52, 90), {}, theme::OneLine(theme::kHeading));
  // Ends at 168 + 500 = 668 from the top of the window. The description's place starts at 692,
  // which leaves 24 between them.
  Node& showcase = theme::Well(window, "ImageWindow", place::Top(kShowcaseSize, {0, -168})).GetNode();
  AddShowcase(showcase, kShowcaseSize, 1.45f, 0);
  AddOwnedCount(showcase);
  AddPicture(showcase, "ImageIcon", place::TopLeft({128, 128}, {22, -22}));
  // Left empty for the caller, who finds it by this name to put in a single button or a row of
  // answers.
  AddBox(window, "PanelOK", place::BottomBand(kOkSize.y, 72));
  theme::CloseButton(window);
  return window;
}

// Hung from the middle of the window's top edge. The note of the selection window and the message
// of the item question both use it, so they appear at the same spot.
constexpr Place kDescriptionPlace{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -692}, {820, 260}};

Node& BuildSelectionWindow(Node& panel) {
  Node& window = BuildWindow(panel);
  Node& note = theme::Well(window, "ImageGWindow", kDescriptionPlace, theme::kSand).GetNode();
  theme::Text(note, "TextGoodsInfo", place::Fill({30, 16}), {},
              theme::OneLine(theme::Tinted(theme::Style(42), theme::kBrown)));
  return window;
}

Node& AddOkButton(Node& window, theme::Look look) {
  // Needs a window from BuildWindow, which provides "PanelOK".
  Node& button = theme::Face(window.At("PanelOK"), "ButtonOK", place::Center(kOkSize), look);
  theme::Wire(button, kConfirm);
  return button;
}

void BuildSeatChoice(Node& panel) {
  // A banner at the top and a back button are all this panel has, without a backdrop, so the seats
  // stay in view.
  Node& banner = theme::Frame(panel, "PanelHint", place::Top({900, 160}, {0, -50}));
  AddPicture(banner, "ImageMarker", place::Left({170, 86}, {50, 2}), theme::Art("seat_marker"));
  // Starts at 230, past the marker that ends at 50 + 170 = 220.
  theme::Text(banner, "Text", place::Fill({230, 24, 50, 20}), TextId::kTapASeat, theme::OneLine(theme::kBody));
  theme::PageBackButton(panel);
}

// The panels that both screens begin with. The selection window is left empty.
void BuildPages(CanvasGoodsBase& screen, const Caption& title, void (*fillCell)(Node&)) {
  Node& root = screen.GetNode();
  for (const char* name : {"PanelTop", "PanelWindow", "PanelSelWindow", "PanelGoodsSet"}) {
    // The order gives the panels their indices. The goods screen appends its own panel later, so
    // these four keep the same indices on both screens.
    screen.goPanelList.push_back(&theme::Panel(root, name));
  }
  theme::Page(root.At("PanelTop"), title);
  // The background comes and goes at once, apart from the panels.
  Node& background = root.At("PanelTop/PageBack");
  background.name = "PanelFadeScreenBG";
  background.SetParent(&root);
  // Being moved to the root puts it among the panels. It has to be first there, or it would be
  // drawn over the panels that come before it.
  background.SetSiblingIndex(0);

  theme::PagedGrid(root.At("PanelWindow"), {.cell = kCellSize, .spacing{32, 32}, .offset{0, 74}, .fill = fillCell});
  BuildSeatChoice(root.At("PanelGoodsSet"));
}

// --- The shop

void FillShopCell(Node& cell) {
  Node& showcase = BuildCell(cell);
  theme::Pill(showcase, "ImageTag", place::Bottom({280, 80}, {0, 16}), kWhite);
  // The price goes on the showcase, not inside the tag, so it must be added after the tag to be
  // drawn over it.
  AddPrice(showcase, place::Bottom({64, 64}, {-88, 24}), theme::Sized(theme::kBody, 42));
  Node& mark = theme::Badge(showcase, "ImageIcon", place::TopLeft({250, 64}, {-2, -44}), kSoldOut, theme::kRed);
  mark.SetLocalRotation({0, 0, 10});
}

// It steps through its long press alone; a click of its own would step once more at the release.
void AddQuantityArrow(Node& arrows, const char* name, const char* icon, const Place& where, int value) {
  Node& arrow = theme::IconButton(arrows, name, icon, {}, where, theme::Primary);
  auto& latch = arrow.Add<ButtonController>(Latch{eButtonUniqueType::LR_L2, value});
  // The controller is on the same node as the long press, so the captured reference lasts as long
  // as the event that uses it.
  arrow.Add<LongPressButton>()._event.Add(latch, [&latch] { latch.ButtonProc(); });
}

void BuildBuyWindow(Node& panel) {
  constexpr Vec2 kArrowSize{124, 124};
  Node& window = BuildSelectionWindow(panel);
  // As wide as the buy button, so the arrows line up with its ends. The button's top is at 72 +
  // 136 = 208 from the bottom, which leaves 46 up to the quantity.
  Node& quantity = AddBox(window, "ImageSelectNum", place::Bottom({kOkSize.x, kArrowSize.y}, {0, 254}));
  theme::Card(quantity, "ImageField", place::Center({300, kArrowSize.y}));
  theme::Text(quantity, "TextNum", place::Center({260, 100}, {0, 3}), {}, theme::OneLine(theme::Style(64)));
  Node& arrows = AddBox(quantity, "PanelLR");
  AddQuantityArrow(arrows, "ButtonL", "icon_minus", place::Left(kArrowSize), CanvasShop::kFewer);
  AddQuantityArrow(arrows, "ButtonR", "icon_plus", place::Right(kArrowSize), CanvasShop::kMore);

  Node& buy = AddOkButton(window, theme::Accent);
  buy.At<engine::Button>().SetTintsChildren(false);  // locked, it must still say why
  theme::Text(buy, "Text", place::Left({200, 100}, {40, 4}), TextId::kBuy,
              theme::OneLine(theme::Tinted(theme::kHeading, theme::kCream)));
  theme::Pill(buy, "ImageTag", place::Right({340, 92}, {-24, 4}), theme::kCream);
  AddPrice(buy, place::Right({72, 72}, {-272, 4}), theme::Tinted(theme::kHeading, theme::kBrown));
  // Takes the same end of the button as the price tag, so only one of the two can be readable at a
  // time.
  theme::Text(buy, "ImageSoldOut", place::Right({280, 80}, {-54, 4}), kSoldOut,
              theme::OneLine(theme::Tinted(theme::kBody, theme::kRed)));
}

// --- The goods screen

void FillGoodsCell(Node& cell) {
  AddOwnedCount(BuildCell(cell));
  theme::Badge(cell, "ImageIcon", place::TopLeft({200, 62}, {36, -36}), TextId::kInUse);
  // A white tint leaves the colours as they are. A locked cell is therefore not darkened, and the
  // veil alone marks it.
  cell.At<engine::Button>().SetTints({.locked = kWhite});
  // Added last, so it covers the picture, the name and the "in use" badge.
  Node& veil = theme::Well(cell, "ImageDisabled", place::Fill({8, 14, 8, 8}), Color::Hex(0xFFFFFF, 0.6f)).GetNode();
  theme::Badge(veil, "ImageNone", place::Center({280, 72}, {0, 80}), TextId::kNoneLeft, theme::kBrown);
}

void AddOkLabel(Node& button, CanvasGoods::OkLabel label, const char* icon, const Caption& caption) {
  // The label's number becomes part of the name, so the screen can pick a row by its enum value.
  // The rows all lie at the button's centre, so no more than one should be visible.
  Node& row = AddRow(button, fmt::format("Image ({})", static_cast<int>(label)), place::Center({}, {0, 4}),
                     {.spacing = 20, .vAlign = VAlign::Middle}, Axes::Both);
  theme::Icon(row, "ImageIcon", place::Size(68, 68), icon, theme::kCream);
  // Grows with the caption in both directions, as does the row, so icon and word stay centred
  // together in every language.
  theme::Text(row, "Text", place::Size(0, 0), caption, theme::OneLine(theme::Tinted(theme::Style(52), theme::kCream)),
              Axes::Both);
}

void BuildItemUseWindow(Node& panel) {
  Node& window = BuildWindow(panel);
  theme::Text(window, "TextMessage", kDescriptionPlace, {}, theme::OneLine(theme::Style(50)));
  Node& answers = theme::Row(window.At("PanelOK"), "PanelSelect");
  // Leaves with a command other than the confirming one, so the screen can tell the two answers
  // apart.
  theme::Button(answers, "ButtonNo", Caption::No, {eButtonUniqueType::Back, CanvasGoodsBase::kQuietClose});
  theme::Button(answers, "ButtonYes", Caption::Yes, kConfirm, theme::Primary);
}

}  // namespace

void BuildShop(CanvasShop& screen) {
  BuildPages(screen, TextId::kShop, FillShopCell);
  theme::PageCounters(screen.GetNode().At("PanelWindow"));
  BuildBuyWindow(screen.GetNode().At("PanelSelWindow"));
}

void BuildGoods(CanvasGoods& screen) {
  Node& root = screen.GetNode();
  BuildPages(screen, TextId::kGoods, FillGoodsCell);
  theme::IconTextButton(root.At("PanelTop"), "ButtonOption", "icon_star", TextId::kArrangeForMe,
                        {eButtonUniqueType::Option, 0}, place::BottomRight({540, 124}, {-40, 46}), theme::Accent);

  Node& ok = AddOkButton(BuildSelectionWindow(root.At("PanelSelWindow")), theme::Primary);
  AddOkLabel(ok, CanvasGoods::kUseLabel, "icon_check", TextId::kUse);
  AddOkLabel(ok, CanvasGoods::kTakeAwayLabel, "icon_up", TextId::kTakeAway);
  AddOkLabel(ok, CanvasGoods::kPlaceLabel, "icon_down", TextId::kPlace);

  // The fifth panel, at index 4. It is pushed before it is filled, because the next line takes it
  // from the end of the list.
  screen.goPanelList.push_back(&theme::Panel(root, "PanelItemUse"));
  BuildItemUseWindow(*screen.goPanelList.back());
}

}  // namespace Qb::Kivo

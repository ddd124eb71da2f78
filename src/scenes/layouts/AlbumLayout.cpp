/*
 * Builds the node tree of the photo album screen and hands the screen pointers to the lists and
 * the input field it works with. BuildAlbum makes one panel after another, and the order of those
 * calls is the order of the screen's panel list. Buttons carry a group and a number instead of a
 * callback, and the screen acts on that pair. Rows and grid cells are passed on as functions, so
 * the lists and the grid make as many as they need. AddPhotoMask and AddBestShotMark are shared
 * with the picture book.
 */
#include "scenes/layouts/AlbumLayout.h"

#include <fmt/format.h>

#include "scenes/theme/Lists.h"
#include "screens/album/CanvasAlbum.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;
using enum eButtonUniqueType;

constexpr float kRowWidth = 860;
constexpr float kTagRowHeight = 164;
constexpr int kLongestTagName = 12;   // characters
constexpr Vec2 kBandOffset{-40, 50};  // of a button at the right of the Back button's band

// The list keeps 70 clear at each side and starts 12 nearer to the upper edge than kPageTop.
Place PageList() { return place::Fill({70, theme::kPageBottom, 70, theme::kPageTop - 12}); }

// Covers the page's own title.
Node& AddTitle(Node& panel, std::string name, const Caption& caption = {}) {
  // Without a caption the text starts empty, as for the name of the open album; the filter page
  // passes a fixed one.
  Node& header = theme::Face(panel, std::move(name), place::Top({700, 136}, {0, -62}));
  theme::Text(header, "TextTitle", place::Fill({50, 14, 50, 8}), caption, theme::Verbatim(theme::kHeading));
  return header;
}

// "ImageTag": a capsule in the tag's colour with its name.
void AddTagMark(Node& parent, const Place& where) {
  // All measures come from the height, so `where` needs a fixed size; a place stretched by its
  // anchors would not have its height in sizeDelta. The text is capped at 46: a mark 100 high
  // would give 56 and gets 46, while one 64 high gets 35.84.
  const float height = where.sizeDelta.y;
  Node& mark = AddBox(parent, "ImageTag", where);
  theme::Pill(mark, "Image", place::Center(where.sizeDelta));
  theme::Icon(mark, "ImageIcon", place::Left(Vec2(height * 0.6f), {height * 0.3f, 0}), "icon_tag", kWhite);
  theme::Text(mark, "Text", place::Fill({height, 0, height / 2, 0}), {},
              theme::Verbatim(theme::Tinted(theme::Style(std::min(46.f, height * 0.56f)), theme::kBrown)));
}

Node& BuildAlbumRow(Node& parent) {
  Node& row = theme::ListRow(parent, {kRowWidth, 250});
  theme::Well(row, "ImageWell", place::Left({230, 212}, {16, 3}), theme::kSand);
  // Centred in the well: 16 + 230 / 2 and 55 + 152 / 2 both give 131 from the left. A change to
  // one of the two places needs the same shift in the other.
  AddPicture(row, "ImageKivo", place::Left({152, 194}, {55, 3}));
  theme::Text(row, "TextTitle", place::Left({480, 90}, {284, 44}), {}, theme::Verbatim(theme::Left(theme::kHeading)));
  theme::Icon(row, "ImagePhotos", place::Left({60, 60}, {284, -46}), "icon_picture", theme::kSoftTeal);
  theme::Text(row, "TextPage", place::Left({300, 70}, {360, -46}), {}, theme::OneLine(theme::Left(theme::kBody)));
  theme::Icon(row, "ImageArrow", place::Right({64, 64}, {-24, 3}), "icon_right", theme::kSoftTeal);
  return row;
}

Node& BuildTagRow(Node& parent) {
  Node& row = theme::ListRow(parent, {kRowWidth, kTagRowHeight});
  AddTagMark(row, place::Center({kRowWidth - 70, 100}, {0, 3}));
  return row;
}

Node& BuildBestShotRow(Node& parent) {
  Node& row = theme::ListRow(parent, {kRowWidth, 220});
  theme::Well(row, "ImageWell", place::Fill({16, 22, 16, 16}), theme::kSand);
  AddPicture(row, "ImageIcon", place::Left({130, 160}, {120, 2}), theme::Art("best_shot"));
  theme::Text(row, "Text", place::Fill({240, 6, 140, 0}), CanvasAlbum::kBestShotTitle,
              theme::Tinted(theme::Style(64), theme::kOrange));
  return row;
}

void BuildAlbumList(CanvasAlbum& screen, Node& panel) {
  screen.scScrollListAlbumData = &theme::List(panel, "ScrollView", PageList(), BuildAlbumRow);
  // The grid's ButtonPagePlus sends the same {Option, 0}, so the pair alone does not tell the two
  // buttons apart.
  theme::IconTextButton(panel, "ButtonFilter", "icon_tag", TextId::kFilter, {Option, 0},
                        place::BottomRight({400, 116}, kBandOffset), theme::Primary);
}

void FillCell(Node& cell) {
  AddPhotoMask(cell, place::Top({440, 396}, {0, -20}), 1.1f);
  AddTagMark(cell, place::Bottom({340, 64}, {0, 20}));
  AddBestShotMark(cell);
  // Tells the screen which cell the finger is on, for holding and dragging.
  auto& touch = cell.Add<ButtonEtcAnimation>(Latch{Map_L2, 0});
  // Pointer down reports where a touch begins, and pointer enter reports each further cell that a
  // drag reaches.
  touch.PointerDownTypeFlg = touch.PointerEnterTypeFlg = true;
}

void BuildGrid(Node& panel) {
  theme::PagedGrid(panel, {.rows = 3, .cell{480, 478}, .spacing{24, 24}, .offset{0, -25}, .fill = FillCell});
  AddTitle(panel, "PanelAlbumName");
  Node& plus = theme::Face(panel, "ButtonPagePlus", place::BottomRight({190, 144}, {-40, 36}), theme::Accent);
  theme::Icon(plus, "ImageIcon", place::Center({64, 64}, {0, 26}), "icon_plus", theme::kCream);
  theme::Text(plus, "Text", place::Center({140, 44}, {0, -24}), TextId::kPage,
              theme::OneLine(theme::Tinted(theme::kSmall, theme::kCream)));
  theme::Wire(plus, {Option, 0});
}

// The screen sets the heights of the window and the buttons, and the frame's size and place.
void BuildInfoWindow(Node& panel) {
  using enum CanvasAlbum::InfoButton;
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack);
  Node& window = theme::Frame(panel, "ImageWindow", place::Size(880, 1166));
  // The frame hangs from the middle of the window's upper edge. Date, tag and rosette are its
  // children, so they move along when the screen places it: the tag lies 16 to 88 below the frame,
  // the date 20 to 100 above it.
  Node& frame =
      theme::Card(window, "ImagePhotoFrame", {.anchorMin{0.5f, 1}, .anchorMax{0.5f, 1}, .sizeDelta{645, 445}});
  AddPhotoMask(frame, place::Fill(22.5f));
  AddBestShotMark(frame);
  AddTagMark(frame, place::Bottom({445, 72}, {0, -88}));
  theme::Text(frame, "DateText", place::Top({445, 80}, {0, 100}), {}, theme::OneLine(theme::Style(50)));

  Node& buttons = AddBox(window, "ButtonSet", place::Bottom({750, 456}, {0, 76}));
  // Takes the node's name and the button's number from the same value, so the two cannot drift
  // apart.
  const auto add = [&](CanvasAlbum::InfoButton value, const char* icon, const Caption& caption, const Place& where,
                       theme::Look look = theme::Plain) {
    theme::IconTextButton(buttons, fmt::format("Button ({})", +value), icon, caption, {Etc_L3, value}, where, look);
  };
  constexpr float kUpperRow = 132;
  add(kDelete, "icon_trash", TextId::kDelete, place::BottomLeft(theme::kButtonSize));
  add(kMove, "icon_picture", TextId::kMove, place::BottomLeft(theme::kButtonSize, {0, kUpperRow}));
  add(kTag, "icon_tag", TextId::kTag, place::BottomRight(theme::kButtonSize, {0, kUpperRow}));
  // This name is written by hand in the pattern that `add` uses, so renumbering InfoButton means
  // changing it here too.
  theme::ShareButton(buttons, "Button (3)", {Etc_L3, kShare}, place::BottomRight(theme::kButtonSize));
  add(kBestShot, "icon_star", TextId::kBestShot, place::Top({600, 140}, {0, -10}), theme::Accent);
  theme::CloseButton(window);
}

ScrollRectPlus& BuildListWindow(Node& panel, const Caption& title, float height, Template row) {
  // The area is 40 wider than a row, which leaves 20 at each side of it.
  Node& area = AddBox(theme::TitledWindow(panel, title), "PanelList", place::Size(kRowWidth + 40, height));
  return theme::List(area, "ScrollView", place::Fill(), std::move(row));
}

void BuildFilter(CanvasAlbum& screen, Node& panel) {
  AddTitle(panel, "PanelTitle", TextId::kFilter);
  screen.scScrollListFilterData = &theme::List(panel, "ScrollView", PageList(), BuildTagRow);
  // A function, not a node: the screen gets the means to make the best shot row and decides itself
  // where it goes among the tags.
  screen.goFilterBestShotButton = BuildBestShotRow;
  theme::IconTextButton(panel, "ButtonTagEdit", "icon_pencil", TextId::kEditTags, {Etc_L4, 0},
                        place::BottomRight({400, 116}, kBandOffset), theme::Primary);
}

void BuildTagEditWindow(CanvasAlbum& screen, Node& panel) {
  constexpr float kSwatch = 132;
  Node& window = theme::TitledWindow(panel, TextId::kNameAndColor);
  screen.inputFieldNameField = &theme::Field(window, "InputField", place::Size(780, 130));
  screen.inputFieldNameField->characterLimit = kLongestTagName;
  // Five swatches and four gaps take 5 * 132 + 4 * 30 = 780 of the 820. The height is given as 0
  // because it follows from the number of rows.
  Node& colors = AddGrid(window, "ButtonSet", place::Size(820, 0),
                         {.cell = Vec2(kSwatch), .spacing{30, 30}, .padding = {0, 20}, .columns = 5}, Axes::Height);
  // The index of the colour is also the button's number. OK shares the group Etc_L5, so kTagEditOk
  // has to stay outside 0 to kTagColorCount - 1.
  for (int color = 0; color < CanvasAlbum::kTagColorCount; ++color) {
    Image& swatch = theme::Well(colors, fmt::format("Button ({})", color), place::Center(Vec2(kSwatch)));
    swatch.takesTaps = true;
    theme::Wire(swatch.GetNode(), {Etc_L5, color});
  }
  // The cursor is kept out of the window's layout, so it takes up no room of its own and can lie
  // over a swatch. At 132 + 24 = 156 it reaches 12 past the swatch on every side.
  Node& cursor = IgnoreLayout(theme::Outline(window, "ImageCursor", place::Center(Vec2(kSwatch + 24))).GetNode());
  theme::Icon(cursor, "ImageIcon", place::Center({80, 80}), "icon_check", kWhite);
  theme::Button(window, "ButtonOK", Caption::Ok, {Etc_L5, CanvasAlbum::kTagEditOk}, theme::Primary);
}

}  // namespace

// The mask clips both pictures below it. It takes no taps, so a touch on the photo is left to the
// cell or button around it.
void AddPhotoMask(Node& frame, const Place& where, float scale) {
  Image& mask = AddImage(frame, "ImageMask", where, {}, theme::kMint);
  mask.takesTaps = false;
  mask.GetNode().Add<ClipMask>();
  AddPicture(mask.GetNode(), "ImageBlank", place::Center({220, 180}), theme::Art("photo_blank"));
  // Starts hidden and without a size, so the blank picture shows until a photo is put in and
  // switched on.
  AddPicture(mask.GetNode(), "Image", place::Size(0, 0)).GetNode().SetLocalScale(scale).SetActive(false);
}

void AddBestShotMark(Node& frame) {
  // Hung on the frame and not in the mask, since it sticks out 12 to the right and 16 above and
  // would be clipped there.
  AddPicture(frame, "ImageBest", place::TopRight({117, 144}, {12, 16}), theme::Art("best_shot"));
}

void BuildAlbum(CanvasAlbum& screen) {
  // Appends to the list, so a panel's index is its place among these calls: PanelTop is 0,
  // PanelWindow 1, and so on to PanelTagEdit at 7. A new panel in between shifts the ones after
  // it.
  const auto addPanel = [&screen](const char* name) -> Node& {
    return *screen.goPanelList.emplace_back(&theme::Panel(screen.GetNode(), name));
  };
  Node& top = addPanel("PanelTop");
  theme::Page(top, TextId::kAlbum);
  // The screen switches the background on its own, to let the café show behind the choice of an album.
  Node& background = top.At("PageBack");
  // Moved out of PanelTop, the background no longer goes on and off with that panel. As the first
  // child of the screen it stays behind all the panels.
  background.name = "PanelFadeScreenBG";
  background.SetParent(&screen.GetNode());
  background.SetSiblingIndex(0);

  BuildAlbumList(screen, addPanel("PanelWindow"));
  BuildGrid(addPanel("PanelPhotoSelect"));
  BuildInfoWindow(addPanel("PanelInfoWindow"));
  screen.scScrollListAlbumSelectData =
      &BuildListWindow(addPanel("PanelAlbumList"), TextId::kIntoWhichAlbum, 1200, BuildAlbumRow);
  BuildFilter(screen, addPanel("PanelFilter"));
  screen.scScrollListTagData = &BuildListWindow(addPanel("PanelTag"), TextId::kChooseATag, 920, BuildTagRow);
  BuildTagEditWindow(screen, addPanel("PanelTagEdit"));
}

}  // namespace Qb::Kivo

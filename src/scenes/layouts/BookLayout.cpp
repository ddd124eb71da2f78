/*
 * Builds the node trees of the picture book and the collection, and the two-sided card that both
 * show in a window. BuildPictureBook and BuildCollection add their panels in a fixed order, which
 * is the order of each screen's panel list. Most texts and pictures start empty and are reached
 * later by node name or through the pointers stored in the screen and the card, so names and
 * nesting matter as much as positions. The frames for photos come from the album's layout.
 */
#include "scenes/layouts/BookLayout.h"

#include <fmt/format.h>

#include "scenes/layouts/AlbumLayout.h"
#include "scenes/theme/Lists.h"
#include "screens/book/CanvasZukan.h"
#include "screens/collection/CanvasCollection.h"
#include "screens/collection/CollectionCard.h"
#include "ui/text/TextEffects.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;
using enum eButtonUniqueType;

constexpr Vec2 kCardSize{900, 900};
constexpr Vec2 kTilePicture{434, 476};
constexpr Vec2 kPagePicture{860, 520};
constexpr Vec2 kPhotoRow{420, 420};
constexpr float kProfileLine = 76;
constexpr int kLongestNickname = 16;  // characters

// The index in goPanelList follows from the order of the calls: in the picture book PanelCard is
// 5, in the collection it is 2.
Node& AddPanel(CanvasBase& screen, const char* name) {
  return *screen.goPanelList.emplace_back(&theme::Panel(screen.GetNode(), name));
}

// --- The card

void BuildCardFront(CollectionCard& card) {
  Node& front = AddImage(card.GetNode(), "FrontPage", place::Fill(), theme::Art("card_front")).GetNode();
  card.frontPage = &front;
  // Both pictures start without art and with size zero; the card fills them in through these
  // pointers.
  card.charaIcon = &AddPicture(front, "ImageIcon", place::Center(Vec2(0), {0, 240}));
  card.collectionImage = &AddPicture(front, "ImageCollection", place::Center(Vec2(0), {0, -150}));
  card.collectionImage->GetNode().SetLocalScale(0.92f);
}

// The secrets lie on the ruled lines of the drawing.
void BuildCardBack(CollectionCard& card) {
  constexpr float kSecretPitch = 230;
  constexpr float kRulePitch = 60;
  Node& back = AddImage(card.GetNode(), "BackPage", place::Fill(), theme::Art("card_back")).GetNode();
  card.backPage = &back;
  const TextStyle heading = theme::OneLine(theme::Left(theme::Tinted(theme::Style(38), theme::kOrange)));
  TextStyle writing = theme::OneLine(theme::Left(theme::Tinted(theme::Style(40), theme::kBrown)));
  // The kind's text is made before `writing` is changed below, so it keeps the style's own
  // vertical alignment and line spacing, while the secrets get the changed ones.
  card.kind = {&theme::Text(back, "KindTitle", place::TopLeft({184, 90}, {56, -38}), {}, heading),
               &theme::Text(back, "KindText", place::TopLeft({582, 90}, {266, -38}), {}, theme::Sized(writing, 54))};
  writing.vAlign = VAlign::Top;
  // Line spacing is a factor on the natural line height, size * kLineHeight. Dividing the pitch by
  // that height sets the lines exactly 60 apart, whatever the text size.
  writing.lineSpacing = kRulePitch / (writing.size * kLineHeight);
  for (int i = 0; i < CollectionCard::kSecretCount; ++i) {
    // The first title starts at 186 and its text at 250, with room for two lines of 60 in its 136.
    // The next title follows at 416.
    const float top = 186 + i * kSecretPitch;
    // The names refer to the pair inside the card, so the two assignments below store the labels
    // there.
    auto& [title, text] = card.secrets[i];
    title = &theme::Text(back, fmt::format("Secret{}Title", i + 1), place::TopBand(60, top, 56), {}, heading);
    text = &theme::Text(back, fmt::format("Secret{}Text", i + 1), place::TopBand(136, top + 64, 64), {}, writing);
    text->GetNode().Add<TextFeeder>();
  }
}

void BuildCardWindow(Node& panel) {
  // Darker than usual, since the turn button floats on it.
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack, theme::kShade.WithAlpha(0.85f));
  // The card moves up by 90 to make room for the turn button, which hangs below its lower edge.
  // The close button belongs to the card's node and not to the panel, so it keeps to the card's
  // corner.
  theme::CloseButton(BuildCollectionCard(panel, CardSide::Front).SetAnchoredPosition({0, 90}));
}

// --- The picture book

void AddBirdPicture(Node& item, const Place& where, const char* scenery, float scale, float feet) {
  // The bird is anchored at the bottom of the scenery and raised by `feet`, so a different scale
  // changes its height and leaves it standing on the same spot.
  Node& frame = AddPicture(item, "ImageWindow", where, theme::Art(scenery)).GetNode();
  AddPicture(frame, "ImageChara", place::Bottom(Vec2(0), {0, feet})).GetNode().SetLocalScale(scale);
}

void AddNewBadge(Node& item, Vec2 offset) {
  theme::Badge(item, "ImageNew", place::TopLeft({150, 64}, offset), "NEW").SetLocalRotation({0, 0, 8});
}

// The nesting, such as ButtonPhoto/ImagePhoto and ButtonName/ImageWindow/TextName, is the same as
// in BuildBirdPage. Code that fills in a bird can use the same paths for both, so a name changed
// here has to change there.
void FillBookTile(Node& tile) {
  const Place picture = place::Top(kTilePicture, {0, -18});
  AddBirdPicture(tile, picture, "book_tile", 1, 46);
  AddPhotoMask(AddBox(AddBox(tile, "ButtonPhoto", picture), "ImagePhoto"), place::Fill(), 1.2f);
  Node& plate = AddBox(AddBox(tile, "ButtonName", place::BottomBand(110, 14, 26)), "ImageWindow");
  theme::Text(plate, "TextName", place::Fill(), {}, theme::Verbatim(theme::Style(50)));
  AddNewBadge(tile, {-8, -6});
}

// One line of the profile: a title at the left and its answer at the right.
void AddProfileLine(Node& group, int line, const char* titleName, const Caption& title, const char* textName) {
  const float top = line * kProfileLine;
  if (line % 2 == 0) theme::Well(group, "ImageStripe", place::TopBand(kProfileLine, top));
  theme::Text(group, titleName, place::TopLeft({340, kProfileLine}, {30, -top}), title,
              theme::OneLine(theme::Left(theme::Style(40))));
  theme::Text(group, textName, place::TopRight({440, kProfileLine}, {-30, -top}), {},
              theme::OneLine(theme::Left(theme::Tinted(theme::kBody, theme::kBrown))));
}

void BuildProfile(Node& window) {
  // The three groups lie on top of each other at the same place, and each fills only its own
  // lines. Hiding one therefore leaves its lines blank and does not move the others. The table
  // ends at 742 + 380 = 1122, which is 22 above the favourite goods.
  const Place table = place::Top({kPagePicture.x, 5 * kProfileLine}, {0, -742});
  Node& basics = AddBox(window, "ImageGWindow0", table);
  AddProfileLine(basics, 0, "GenderTitle", {}, "GenderText");
  AddProfileLine(basics, 1, "PersonalityTitle", {}, "PersonalityText");
  AddProfileLine(basics, 2, "BirthdayTitle", {}, "BirthdayText");
  AddProfileLine(AddBox(window, "ImageGWindow2", table), 3, "TextTitle", TextId::kInstrumentTitle, "TextGakkiName");
  AddProfileLine(AddBox(window, "ImageGWindow1", table), 4, "TextTitle", TextId::kVisitsTitle, "TextKitaNum");
}

void BuildFavouriteGoods(Node& window) {
  constexpr float kLine = 68;
  constexpr Color kMedals[] = {Color::Hex(0xF2BE3C), Color::Hex(0xB4C0C6), Color::Hex(0xD29A6A)};
  Node& box =
      theme::Well(window, "ImageGWindow", place::Top({kPagePicture.x, 306}, {0, -1144}), theme::kSand).GetNode();
  theme::Text(box, "TextTitle", place::TopBand(70, 10), TextId::kFavoriteGoods,
              theme::Tinted(theme::Style(40), theme::kOrange));
  Node& names = AddBox(box, "TextGoodsNames");
  // One line for each medal colour, at 82, 150 and 218, so the last ends at 286 in a box 306 high.
  // A fourth colour would add a line that runs out of the box. The medals sit 6 lower to centre
  // their 56 in the 68 of a line.
  for (int rank = 0; rank < std::ssize(kMedals); ++rank) {
    const float top = 82 + rank * kLine;
    theme::Badge(box, "ImageMedal", place::TopLeft({56, 56}, {130, -top - 6}), std::to_string(rank + 1), kMedals[rank]);
    theme::Text(names, fmt::format("Text ({})", rank), place::TopLeft({600, kLine}, {216, -top}), {},
                theme::OneLine(theme::Left(theme::Tinted(theme::Style(42), theme::kBrown))));
  }
}

// The upper part is laid out like a tile.
void BuildBirdPage(Node& panel) {
  using enum CanvasZukan::InfoButton;
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack);
  Node& window = theme::Frame(panel, "ImageWindow", place::Center({960, 1660}, {0, 76}));

  Node& name = AddBox(window, "ButtonName", place::Top({700, 124}, {0, -52}));
  Node& plate = theme::Face(name, "ImageWindow", place::Size(700, 124));
  theme::Text(plate, "TextName", place::Fill({100, 14, 100, 8}), {}, theme::Verbatim(theme::kHeading));
  theme::Icon(plate, "ImageIcon", place::Right({60, 60}, {-34, 4}), "icon_pencil", theme::kOrange);
  theme::Wire(plate, {Etc_L3, kNickname});

  // The pivot in the middle lets the smaller photo use the same place: setting its size to 495 by
  // 345 shrinks it around the centre of the picture.
  const Place picture = place::Top(kPagePicture, {0, -200}).WithPivot(Vec2(0.5f));
  // The meadow is there once by itself and once behind the bird, so it still surrounds the photo
  // when the bird's ImageWindow is hidden.
  AddPicture(window, "ImageMeadow", picture, theme::Art("book_meadow"));
  AddBirdPicture(window, picture, "book_meadow", 1.2f, 48);
  Node& photo = AddImage(window, "ButtonPhoto", picture, {}, kClear).GetNode().SetSize({495, 345});
  AddPhotoMask(theme::Card(photo, "ImagePhoto", place::Fill()), place::Fill(22.5f));
  // Sends the same pair as ButtonBestShot below, so a tap on the photo does what that button does.
  theme::Wire(photo, {Etc_L3, kBestShot});
  // The picture's corner is at (960 - 860) / 2 = 50 from the left and 200 from the top, so the
  // badge lies 16 and 26 inside it.
  AddNewBadge(window, {66, -226});

  BuildProfile(window);
  BuildFavouriteGoods(window);
  constexpr Vec2 kButton{418, 116};
  theme::IconTextButton(window, "ButtonBestShot", "icon_camera", TextId::kBestShot, {Etc_L3, kBestShot},
                        place::BottomLeft(kButton, {50, 66}), theme::Primary);
  theme::IconTextButton(window, "ButtonCollection", "icon_gift", TextId::kCard, {Etc_L3, kCard},
                        place::BottomRight(kButton, {-50, 66}), theme::Accent);
  theme::CloseButton(window);
}

Node& BuildPhotoRow(Node& parent) {
  Node& row = theme::ListRow(parent, kPhotoRow);
  AddPhotoMask(AddBox(row, "ImagePhoto"), place::Fill({20, 26, 20, 20}), 0.95f);
  AddBestShotMark(row);
  return row;
}

ScrollRectPlus& BuildBestShotWindow(Node& panel) {
  Node& window = theme::TitledWindow(panel, TextId::kChooseTheBestShot);
  Node& area = theme::ListBox(window, 900, 480, 1120);
  // Two cells, the gap and the padding fill the width of the box exactly: 2 * 420 + 20 + 2 * 20 =
  // 900.
  auto& list =
      theme::List(area, "ScrollView", place::Fill(), BuildPhotoRow,
                  GridStyle{.cell = kPhotoRow, .spacing{20, 20}, .padding = 20, .columns = 2, .hAlign = HAlign::Left});
  // The note for an empty list is made by theme::List, so it can be looked up only after that
  // call. Its text moves down by 140 to leave room for the mascot above.
  Node& none = list.GetNode().At("Viewport/PanelNone");
  none.At("ImageNoneBG").SetAnchoredPosition({0, -140});
  AddPicture(none, "ImageMascot", place::Center({300, 300}, {0, 80}), theme::Art("menu_album"));
  return list;
}

InputField& BuildNameWindow(Node& panel) {
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack);
  Node& window = theme::Window(panel, "InputWindow", {.width = 880, .offset{0, 200}});
  theme::Body(window, "TextInfo");
  Node& line = theme::Row(window, "PanelInput", 16);
  InputField& field = theme::Field(line, "InputField", place::Size(640, 130));
  field.characterLimit = kLongestNickname;
  theme::IconButton(line, "ButtonFocus", "icon_pencil", {Etc_L5, CanvasZukan::kFocusName}, place::Size(108, 108));
  theme::Button(window, "ButtonOK", Caption::Ok, {Etc_L5, CanvasZukan::kNameOk}, theme::Primary);
  theme::CloseButton(window);
  return field;
}

// --- The collection

void FillCollectionTile(Node& tile) {
  Node& well = theme::Well(tile, "ImageWindow", place::Fill({18, 24, 18, 18}), theme::kSand).GetNode();
  theme::Pill(well, "ImageRing", place::Center({252, 252}, {0, 136}), theme::kCream);
  AddPicture(well, "ImageIcon", place::Center(Vec2(0), {0, 136})).GetNode().SetLocalScale(0.88f);
  AddPicture(well, "ImageCollection", place::Center(Vec2(0), {0, -140})).GetNode().SetLocalScale(0.52f);
}

}  // namespace

// Both sides are always built and one is switched off, so turning the card only has to swap them.
// CardSide::Back also hides the turn button, though the button still exists.
Node& BuildCollectionCard(Node& parent, CardSide side) {
  Node& node = AddBox(parent, "CollectionCard", place::Center(kCardSize));
  auto& card = node.Add<CollectionCard>();
  BuildCardFront(card);
  BuildCardBack(card);
  (side == CardSide::Front ? card.backPage : card.frontPage)->SetActive(false);
  Node& turn = theme::IconTextButton(node, "ButtonReverse", "icon_turn", TextId::kTurnOver, {},
                                     place::Bottom({460, 124}, {0, -164}), theme::Accent);
  // The callback may hold the card by reference, because the button is a child of the card's node
  // and goes away with it.
  turn.At<Button>().onClick.Add([&card] { card.Reverse(); });
  turn.SetActive(side == CardSide::Front);
  return node;
}

void BuildPictureBook(CanvasZukan& screen) {
  theme::Page(AddPanel(screen, "PanelTop"), TextId::kBirdBook);
  theme::PagedGrid(AddPanel(screen, "PanelWindow"), {.fill = FillBookTile});
  BuildBirdPage(AddPanel(screen, "PanelInfoWindow"));
  screen.scScrollListBestShotData = &BuildBestShotWindow(AddPanel(screen, "PanelBestShot"));
  screen.inputFieldNameField = &BuildNameWindow(AddPanel(screen, "PanelName"));
  BuildCardWindow(AddPanel(screen, "PanelCard"));
}

void BuildCollection(CanvasCollection& screen) {
  theme::Page(AddPanel(screen, "PanelTop"), TextId::kCollection);
  theme::PagedGrid(AddPanel(screen, "PanelWindow"), {.fill = FillCollectionTile});
  BuildCardWindow(AddPanel(screen, "PanelCard"));
}

}  // namespace Qb::Kivo

/*
 * Builds the shared dialogs of CanvasSystem and the spinner of CanvasLoading. BuildDialog first
 * creates its panels in a fixed order and then fills them by index, so names and indexes must stay
 * in step. The main window holds the parts for many kinds of message at once, stacked in the order
 * they are added, and several of its button rows are alternatives to each other. Taps come back as
 * latches: the answers share one group and differ by value, while sharing and the check box have a
 * group of their own.
 */
#include "scenes/layouts/DialogLayout.h"

#include "scenes/layouts/BookLayout.h"
#include "scenes/theme/Lists.h"
#include "screens/base/Answers.h"
#include "screens/base/CanvasLoading.h"
#include "screens/dialog/CanvasSystem.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;

// Also given to buttons that merely dismiss, such as OK and the Close beside Search, so the answer
// does not tell those from a real no.
constexpr Latch kNo{eButtonUniqueType::Back, kAnswerNo};
constexpr Latch kYes{eButtonUniqueType::Back, kAnswerYes};
constexpr Latch ShareLatch(CanvasSystem::ShareButton button) { return {eButtonUniqueType::Share, button}; }
constexpr int kRainbowFeathers = 1;

// The texts come broken into lines.
TextStyle MessageStyle() { return theme::OneLine(theme::kBody); }

// A tap beside the window answers no.
Node& BuildWindow(Node& root) {
  // Goes in before the window so that it lies behind it. The window is returned, and callers stack
  // their parts in it.
  theme::Backdrop(root, "PanelFadeScreen", theme::kBack);
  return theme::MessageWindow(root, "ImageWindow");
}

// The main, photo and food windows all use this, so the same node names hold in each of them.
void BuildAnswers(Node& window) {
  Node& answers = theme::Row(window, "PanelSelect", 40);
  theme::Button(answers, "ButtonNo", Caption::No, kNo);
  theme::Button(answers, "ButtonYes", Caption::Yes, kYes, theme::Primary);
}

void BuildRewards(Node& window) {
  const TextStyle large = theme::OneLine(theme::Tinted(theme::kHeading, theme::kOrange));
  Node& price = theme::Row(window, "PanelPrice", 16);
  AddPicture(price, "ImageIcon", place::Size(128, 128), theme::PointArt(kRainbowFeathers));
  // A size of zero with Axes::Both lets the text's box follow its content, so the row closes up
  // around a short number.
  theme::Text(price, "TextNum", place::Size(0, 0), {}, theme::Sized(large, 80), Axes::Both);

  Node& item = theme::Row(window, "PanelItem", 8);
  AddPicture(item, "ImageIcon", place::Size(216, 180));
  theme::Text(item, "Text", place::Size(0, 0), {}, large, Axes::Both);
}

// "Text1" fills the same frame in which "TextNum" is centered, so the two would overlap if both
// were shown.
void BuildSecondText(Node& window) {
  Node& frame = theme::Well(window, "PanelTextWaku", place::Size(620, 140)).GetNode();
  theme::Text(frame, "Text1", place::Fill(), {}, MessageStyle());
  // The feather hangs 100 to the left of the number, and the shift of 44, half the feather's
  // width, brings the pair back near the middle. A number 100 wide spans -6 to 94 and its feather
  // -106 to -18.
  Node& price =
      theme::Text(frame, "TextNum", place::Center({0, 80}, {44, 0}), {}, theme::OneLine(theme::kHeading), Axes::Width)
          .GetNode();
  AddPicture(price, "ImageIcon", place::Left({88, 88}, {-100, 0}), theme::PointArt(kRainbowFeathers));
}

void BuildCheckBox(Node& window) {
  Node& row = theme::Row(window, "PanelCheckBox", 24);
  Node& box = theme::Card(row, "ButtonCheckBox", place::Size(96, 100));
  // Only the box is wired, so a tap on the text beside it does not reach this latch.
  theme::Wire(box, ShareLatch(CanvasSystem::kCheckBox));
  theme::Icon(box, "Image", place::Center({72, 72}, {0, 3}), "icon_check", theme::kOrange);
  theme::Text(row, "Text", place::Size(0, 0), {}, MessageStyle(), Axes::Both);
}

// A reward comes before the text, which goes on from it: "5 received!".
void BuildWindowPanel(Node& root) {
  // The order of the calls below is the order of the parts in the window, from top to bottom.
  Node& window = BuildWindow(root);
  BuildRewards(window);
  theme::Text(AddBox(window, "PanelText", place::Size(0, 0)), "Text1", place::Fill(), {}, MessageStyle());
  AddImage(window, "ImageEtc", place::Size(0, 0));
  BuildCollectionCard(window, CardSide::Back);
  BuildSecondText(window);
  BuildCheckBox(window);

  Node& search = theme::Row(window, "PanelSearch", 40);
  theme::Button(search, "ButtonNo", Caption::Close, kNo);
  // Search answers yes, as does the button for placing an item further down, so the asker must
  // know which row it showed to read the answer.
  theme::Button(search, "ButtonSearch", TextId::kSearch, kYes, theme::Primary);
  BuildAnswers(window);
  theme::Button(theme::Row(window, "PanelSetti"), "ButtonSetti", TextId::kPlaceIt, kYes, theme::Accent);
  // It keeps its height while OK is hidden, so the window does not jump when a secret is finished.
  Node& ok = AddBox(window, "PanelOK", place::Center(theme::kButtonSize));
  theme::Button(ok, "ButtonOK", Caption::Ok, kNo, theme::Primary);
  theme::Button(theme::Row(window, "PanelClose"), "ButtonClose", Caption::Close, theme::kBack);
}

void BuildPhotoPanel(Node& root) {
  Node& window = BuildWindow(root);
  AddBox(window, "RoomForClose", place::Size(0, 0));
  theme::Text(window, "Text", place::Size(0, 0), {}, MessageStyle());
  Node& mount = theme::Card(window, "ImagePhotoFrame", place::Size(710, 510));
  // An inset of 55 leaves 710 - 110 = 600 by 510 - 110 = 400, exactly the photo's first size. If
  // the photo is made larger to fit its shape, the mask cuts off what sticks out of the frame.
  Node& mask = AddBox(mount, "ImagePhotoMask", place::Fill(55));
  mask.Add<ClipMask>();
  AddImage(mask, "ImagePhoto", place::Size(600, 400));

  theme::IconTextButton(window, "ButtonAlbum", "icon_picture", TextId::kChooseAnAlbum, ShareLatch(CanvasSystem::kShare),
                        place::Size(600, 104));
  BuildAnswers(window);
  Node& sharing = theme::Row(window, "PanelShare", 40);
  // Sends the same latch as "ButtonAlbum" above, so the receiver cannot tell the two apart by it.
  theme::ShareButton(sharing, "ButtonShareAll", ShareLatch(CanvasSystem::kShare));
  theme::IconTextButton(sharing, "ButtonShareTwitter", "icon_post", TextId::kPost, ShareLatch(CanvasSystem::kPost),
                        place::Center(theme::kButtonSize));
  theme::CloseButton(window);
}

void BuildFoodPanel(Node& root) {
  Node& window = BuildWindow(root);
  Node& dish = theme::Well(window, "ImageWindow", place::Size(480, 380)).GetNode();
  AddPicture(dish, "ImageGoods", place::Center({360, 300}, {0, 14}));
  theme::Text(dish, "TextNum", place::BottomBand(60, 14, 30), {}, theme::Right(theme::kBody));
  // Kept out of the stack, or the arrows would take up a row of their own. At 780 wide they reach
  // 150 past the dish on either side.
  IgnoreLayout(theme::Arrows(window, place::Top({780, 380}, {0, -60})));

  Node& gauge = AddBox(window, "GaugeSet", place::Size(480, 40));
  Node& base = theme::Pill(gauge, "ImageGaugeBase", place::Size(480, 40), theme::kSand).GetNode();
  // The bar is built as long as its base, 480, which is a full gauge; a half full one would be
  // 240.
  theme::Pill(base, "ImageGaugeBar", place::Size(480, 40), theme::kOrange);
  // The width is fixed and only the height follows the text, so a long message makes the window
  // taller, not wider.
  theme::Text(window, "TextMessage", place::Size(760, 0), {}, MessageStyle(), Axes::Height);
  BuildAnswers(window);
}

}  // namespace

void BuildDialog(CanvasSystem& screen) {
  // The position in this list is the index used below, so a new name belongs at the end unless the
  // indexes are changed too.
  for (const char* name : {"PanelWindow", "PanelPopup", "PanelTagSelect", "PanelSaveSelect", "PanelGohanSelect"}) {
    screen.goPanelList.push_back(&theme::Panel(screen.GetNode(), name));
  }
  BuildWindowPanel(*screen.goPanelList[0]);
  theme::Backdrop(*screen.goPanelList[1], "PanelFadeScreen", theme::kBack);
  theme::Backdrop(*screen.goPanelList[2], "PanelFadeScreen", theme::kBack);
  BuildPhotoPanel(*screen.goPanelList[3]);
  BuildFoodPanel(*screen.goPanelList[4]);
  // Reads the sprite back from the window, so it has to come after BuildWindowPanel, which creates
  // "ImageWindow".
  screen.spriteWindowImage = {screen.goPanelList[0]->At<Image>("ImageWindow").GetSprite()};
  screen.spriteListShareImage = {theme::Art("button_share")};
}

void BuildBusyOverlay(CanvasLoading& screen) {
  Node& panel = theme::Panel(screen.GetNode(), "PanelWindow");
  screen.goPanelList = {&panel};
  // No latch is given here, unlike in the dialogs, so a tap on it gives no answer.
  theme::Backdrop(panel, "PanelFadeScreen");
  Node& disc = theme::Face(panel, "ImageWindow", place::Size(200, 200));
  auto& spin =
      theme::Icon(disc, "ImageSpinner", place::Center({120, 120}, {0, 5}), "icon_turn").GetNode().Add<TweenPlayer>();
  // One whole turn, from 0 to -360 in 1.2, at an even pace. Both ends look the same, so the loop
  // repeats without a jump.
  spin.Define("Spin", {.tracks = {{TweenTrack::Property::Rotation, Curve::Linear(0, 0, 1.2f, -360)}}, .loop = true});
  spin.playOnEnable = "Spin";
}

}  // namespace Qb::Kivo

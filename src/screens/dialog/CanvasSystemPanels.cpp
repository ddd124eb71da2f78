// Fills the dialog's window, photo and food panels for the kind that is being opened.
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/photo/PhotoManager.h"
#include "screens/base/Pictures.h"
#include "screens/base/PointCounters.h"
#include "screens/base/Shorthands.h"
#include "screens/base/TextFrame.h"
#include "screens/collection/CollectionCard.h"
#include "screens/dialog/CanvasSystem.h"

namespace Qb::Kivo {
namespace {

using Kind = CanvasSystem::eSysMesType;

bool IsAnyOf(Kind kind, std::initializer_list<Kind> kinds) { return std::ranges::find(kinds, kind) != kinds.end(); }

// The image is looked up even while inactive. StartSystemWindow switches the item panel on before
// calling this.
void ShowRewardItem(const GoodsData& goods, Node& panel) {
  RevealPicture(*panel.GetBelow<Image>(Search::IncludeInactive), TextureAssetName(goods.ImageName), Fit::KeepSize);
  panel.GetBelow<Label>()->SetText(DataSet::GetGoodsName(goods));
}

}  // namespace

// Toggles only the tick inside the button; whether the whole check box is visible is decided in
// StartSystemWindow.
void CanvasSystem::RefreshCheckBox(bool ticked) {
  goPanelList.at(0)->At("ImageWindow/PanelCheckBox/ButtonCheckBox/Image").SetActive(ticked);
}

// One window serves all these kinds. Each section is switched on or off explicitly on every
// opening, so nothing is left over from the previous message; a new section needs the same
// treatment. Contents must match the kind: goods for the item kinds and bird for PanelSecretOpen.
void CanvasSystem::StartSystemWindow(eSysMesType kind, const Contents& contents) {
  using enum eSysMesType;
  Node& root = *canvasPanelWindow.goCanvas;
  Node& window = root.At("ImageWindow");
  const bool isNotice = IsAnyOf(kind, {WindowText, WindowTextOKOnly});
  const bool isQuestion = IsAnyOf(kind, {WindowTextSelect, WindowTextSelectEnsou});
  // A close button can replace OK on notices only; for other kinds closeInsteadOfOk has no effect.
  const bool hasClose = isNotice && contents.closeInsteadOfOk;
  const bool hasPicture = IsAnyOf(kind, {WindowTextImage, WindowTextImageOKOnly});
  const bool hasPrice = IsAnyOf(kind, {WindowTextPoint, WindowTextPointItem});
  const bool hasItem = IsAnyOf(kind, {WindowTextPointItem, WindowTextItem});
  const bool needsOk = IsAnyOf(kind, {WindowTextImageOKOnly, WindowTextOKOnly, PanelSecretOpen});

  // For kinds that must be answered with OK, a tap beside the window should do nothing.
  root.At<Button>("PanelFadeScreen").SetEnabled(!needsOk);
  window.At<Image>().SetSprite(spriteWindowImage.at(contents.background));
  window.At("PanelSelect").SetActive(isQuestion);
  window.At("PanelOK").SetActive(!isQuestion && !hasClose && kind != WindowTextSearch);
  // For a secret, the OK panel is on but its first child stays hidden until RevealSecret shows it.
  // Other kinds switch the child back on here.
  window.At("PanelOK").Child(0).SetActive(kind != PanelSecretOpen);
  window.At("PanelClose").SetActive(hasClose);
  window.At("PanelSetti").SetActive((isNotice || isQuestion) && contents.offersPlacing);
  window.At("PanelSearch").SetActive(kind == WindowTextSearch);
  window.At("PanelCheckBox").SetActive(kind == WindowTextShareKakunin);
  window.At("PanelTextWaku").SetActive(kind == WindowTextSelectEnsou);
  window.At("PanelPrice").SetActive(hasPrice);
  window.At("PanelItem").SetActive(hasItem);
  window.At("ImageEtc").SetActive(hasPicture);
  // The search has to include inactive nodes, because the card is switched off for every kind but
  // one and would not be found again otherwise.
  if (auto* card = root.GetBelow<CollectionCard>(Search::IncludeInactive)) {
    card->GetNode().SetActive(kind == PanelSecretOpen);
  }

  SetFramedText(window.At<Label>("PanelText/Text1"), contents.text);
  window.At<Label>("PanelCheckBox/Text").SetText(SystemText(TextId::kDoNotShowAgain));
  // Withdraws a picture still on its way for an earlier message, so that it cannot land on top of
  // the sprite set next.
  CancelRequest(window.At("ImageEtc"));
  window.At<Image>("ImageEtc").SetSprite(contents.picture, Fit::NativeSize);
  if (hasPrice) window.At<Label>("PanelPrice/TextNum").SetText(GroupDigits(contents.number));
  if (hasItem) ShowRewardItem(*contents.goods, window.At("PanelItem"));
  // Has to follow the lines above, which hide ImageEtc and give it its native size; ShowInvitation
  // then sets its own size and shows it.
  if (kind == WindowTextSelectEnsou) ShowInvitation(window, contents);
  if (kind == PanelSecretOpen) reveal = StartRoutine(RevealSecret(window, *contents.bird, contents.number));
}

// Shows the terms in one of two labels, then requests the photo, which may arrive later.
void CanvasSystem::ShowInvitation(Node& window, const Contents& contents) {
  constexpr Vec2 kPhotoSize{768, 768};
  auto& price = window.At<Label>("PanelTextWaku/TextNum");
  auto& note = window.At<Label>("PanelTextWaku/Text1");
  price.GetNode().SetActive(contents.secondTextIsNumber);
  note.GetNode().SetActive(!contents.secondTextIsNumber);
  contents.secondTextIsNumber ? price.SetText(contents.secondText) : SetFramedText(note, contents.secondText);
  // ImageEtc stays hidden here, as StartSystemWindow left it.
  if (!contents.photo) return;

  auto& image = window.At<Image>("ImageEtc");
  image.GetNode().SetSize(kPhotoSize).SetActive(true);
  // Raised before the request, so that a photo delivered at once can lower it again. Set
  // afterwards, it would stay true.
  awaitsPhoto = true;
  PhotoManager::Instance()->AddPhoto(
      contents.photo, IfStillWanted(image.GetNode(), [this, &image](const std::shared_ptr<PhotoData>& photo) {
        image.SetSprite(photo->GetSprite(0));
        awaitsPhoto = false;
      }));
}

// OK shows however the card's routine ends.
Routine CanvasSystem::RevealSecret(Node& window, const CharaData& bird, int secret) {
  // Without an active card the wait is skipped and OK appears straight away.
  if (auto* card = window.GetBelow<CollectionCard>()) co_await card->OpenSecretRoutine(bird, secret);
  window.At("PanelOK").Child(0).SetActive(true);
  PlaySe(SeNames::se09_collection);
}

void CanvasSystem::StartSaveSelect(eSysMesType kind, const Contents& contents) {
  constexpr float kLongerSide = 600;
  constexpr float kMount = 110;
  Node& window = canvasPanelSaveSelect.goCanvas->At("ImageWindow");
  auto& message = window.At<Label>("Text");
  message.SetText(contents.text);
  // The box is as wide as the text wants, up to kWidestMessage.
  message.GetNode().SetSize({std::min(message.PreferredWidth(), kWidestMessage), message.PreferredHeight()});

  // Without a picture the frame falls back to a square of 600 by 600.
  const Vec2 native = contents.picture ? contents.picture.Size() : Vec2(kLongerSide);
  // Scales the longer side to 600 and keeps the proportions, enlarging small pictures too. 1200 by
  // 900 becomes 600 by 450, and the frame, with its mount, 710 by 560.
  const Vec2 size = native * (kLongerSide / std::max(native.x, native.y));
  auto& photo = window.At<Image>("ImagePhotoFrame/ImagePhotoMask/ImagePhoto");
  photo.SetSprite(contents.picture);
  photo.GetNode().SetSize(size);
  window.At("ImagePhotoFrame").SetSize(size + kMount);

  const bool shares = kind == eSysMesType::PanelSaveSelectOK;
  window.At("PanelSelect").SetActive(!shares);
  window.At("ButtonAlbum").SetActive(kind == eSysMesType::PanelSaveSelectAlbum);
  window.At("PanelShare").SetActive(shares);
  window.At<Image>("PanelShare/ButtonShareAll").SetSprite(spriteListShareImage.at(0), Fit::NativeSize);
}

// goods must be set, as it is dereferenced at once.
void CanvasSystem::StartGohanSelect(const Contents& contents) {
  constexpr float kFull = 100;
  Node& window = canvasPanelGohanSelect.goCanvas->At("ImageWindow");
  const GoodsData& food = *contents.goods;
  RevealPicture(window.At<Image>("ImageWindow/ImageGoods"), TextureAssetName(food.ImageName));
  window.At("PanelLR").SetActive(contents.showsArrows);

  // The staple food and goods of other types show no count. The empty text also clears the count
  // of the food shown before.
  const bool isCounted = food.Type == GoodsKind::kGohan && food.ID != kStapleGohanID;
  window.At<Label>("ImageWindow/TextNum")
      .SetText(isCounted ? "x" + GroupDigits(OtherSave().GetGohanItemGoodsHave(food.Type, food.ID)) : "");
  window.At<Label>("TextMessage").SetText(contents.text);
  // A gauge of 0 or below hides the whole set. Above that it is read as a percentage, so 45 fills
  // the bar to 0.45.
  window.At("GaugeSet").SetActive(contents.gauge > 0);
  window.At<Image>("GaugeSet/ImageGaugeBase/ImageGaugeBar").SetFill(contents.gauge / kFull);
}

}  // namespace Qb::Kivo

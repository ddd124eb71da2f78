// What the picture book writes and draws on a tile and on a bird's page.
#include "engine/widgets/Button.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/AppDefine.h"
#include "framework/util/DateTime.h"
#include "screens/base/Photos.h"
#include "screens/base/Shorthands.h"
#include "screens/book/CanvasZukan.h"

namespace Qb::Kivo {
namespace {

constexpr char kUnknownName[] = "？？？？？";
constexpr char kNoGoods[] = "----";
constexpr float kPagePhotoSize = 450;
constexpr Vec2 kLandscapeButton{495, 345};
constexpr Vec2 kPortraitButton{345, 495};

// Null when the bird has none.
std::shared_ptr<PhotoData> BestShotOf(int bird) {
  // The stored index is checked against the album's present size, so a negative index or one past
  // the end counts as no best shot. With three photos, 0 to 2 give a photo, while -1 or 3 give
  // null.
  const PhotoAlbumManager::AlbumData& album = Albums().albumDataList.at(bird);
  const int best = album.photoBestShotIndex;
  return best >= 0 && best < album.GetPhotoCount() ? album.photoDataList[best] : nullptr;
}

std::string BirthdayText(std::chrono::year_month_day birthday) {
  const DateTime day = DateTime::FromFields({.year = static_cast<int>(birthday.year()),
                                             .month = static_cast<int>(unsigned{birthday.month()}),
                                             .day = static_cast<int>(unsigned{birthday.day()})});
  return FormatDateTime(day, DateStyle::MonthDay, LocaleManager::Instance()->GetCultureInfo());
}

// Two keys are in play: the text columns are read by `CharaTextID`, the count in the save by `ID`.
// Mixing them up could show another bird's text or count.
void WriteProfile(const Node& page, const CharaData& bird) {
  const CharaDataText& texts = DataSet::GetCharaText();
  const auto write = [&](std::string_view path, std::string_view text) { page.At<Label>(path).SetText(text); };
  write("ImageGWindow0/GenderTitle", SystemText(TextId::kGenderTitle));
  write("ImageGWindow0/GenderText", bird.Gender);
  write("ImageGWindow0/PersonalityTitle", SystemText(TextId::kPersonalityTitle));
  write("ImageGWindow0/PersonalityText", texts.Personality.at(bird.CharaTextID));
  write("ImageGWindow0/BirthdayTitle", SystemText(TextId::kBirthdayTitle));
  write("ImageGWindow0/BirthdayText", BirthdayText(bird.Birthday));
  write("ImageGWindow1/TextKitaNum", GroupDigits(CafeSave().kivoStateData.at(bird.ID).kitaCount));
  write("ImageGWindow2/TextGakkiName", texts.Gakki.at(bird.CharaTextID));
}

// Favourites and labels are paired by position. More favourites than labels would throw at `at`,
// and a label past the last favourite keeps the text it had. An entry that matches no goods is
// written as dashes.
void WriteFavouriteGoods(const Node& lines, int bird) {
  const std::vector<Label*> labels = lines.GetAllBelow<Label>();
  const auto favourites = CafeSave().GetKivoUseItemBest(bird);
  for (size_t i = 0; i < favourites.size(); ++i) {
    const GoodsData* goods = DataSet::Goods.Find(favourites[i]);
    labels.at(i)->SetText(goods ? DataSet::GetGoodsName(*goods) : kNoGoods);
  }
}

}  // namespace

// Serves both a tile of the grid and the large page, so both need child nodes under the same
// paths. A best shot takes the place of the bird's picture whatever the bird's state.
void CanvasZukan::SetCharaPanel(Node& item, int itemIndex, std::optional<float> maxSize) {
  const int bird = charaSortedList.at(itemIndex)->ID;
  const auto state = KivoDataManager::GetCharaDispState(CafeSave(), bird);
  const std::shared_ptr<PhotoData> bestShot = BestShotOf(bird);
  if (bestShot) {
    RevealPhoto(item.At<Image>("ButtonPhoto/ImagePhoto/ImageMask/Image"), bestShot, maxSize);
  } else {
    auto& picture = item.At<Image>("ImageWindow/ImageChara");
    // Set either way, so a node tinted earlier for an unseen bird turns white again when it is
    // refilled.
    picture.SetColor(state == KivoDataManager::NeverSeen ? KivoA::Define::CharaNoDispColor : kWhite);
    RevealPicture(picture, KivoDataManager::GetDispStateCharaImageName(CafeSave(), bird));
  }
  item.At("ButtonPhoto/ImagePhoto").SetActive(bestShot != nullptr);
  item.At("ImageWindow").SetActive(!bestShot);
  item.At("ImageNew").SetActive(!bestShot && state == KivoDataManager::Seen);

  // A best shot is enough to make the bird known. Without one, name and button are held back just
  // for NeverCame, so a NeverSeen bird shows its name beside a tinted picture.
  const bool known = bestShot || state != KivoDataManager::NeverCame;
  if (auto* button = item.Get<Button>()) button->SetEnabled(known);
  item.At<Label>("ButtonName/ImageWindow/TextName").SetText(known ? OtherSave().GetGuestUName(bird) : kUnknownName);
}

void CanvasZukan::SetZukanInfo(int itemIndex) {
  selectItemIndex = itemIndex;
  const CharaData& bird = SelectedBird();
  Node& page = canvasPanelInfoWindow.goCanvas->At("ImageWindow");
  MarkPageOpened(bird.ID);
  WriteProfile(page, bird);
  WriteFavouriteGoods(page.At("ImageGWindow/TextGoodsNames"), bird.ID);
  SetCharaPanel(page, itemIndex, kPagePhotoSize);

  const std::shared_ptr<PhotoData> bestShot = BestShotOf(bird.ID);
  // Without a best shot the button takes the landscape size, 495 by 345; a portrait photo swaps
  // the two sides.
  const bool portrait = bestShot && bestShot->photoSetting.photoType == PhotoData::PhotoSetting::kPortrait;
  page.At("ButtonPhoto").SetSize(portrait ? kPortraitButton : kLandscapeButton);
  page.At<Button>("ButtonCollection").SetInteractable(CafeSave().CollectionEnableCheck(bird.ID));
}

// The badge stays until the save is next loaded.
void CanvasZukan::MarkPageOpened(int bird) {
  using KivoState = KivoCafeSaveData::KivoState;
  int8_t& mark = CafeSave().kivoStateData.at(bird).techoEntryed;
  // Only the step from seen to opened is made here. Opening the page again finds kTechoOpened and
  // returns without another save.
  if (mark != KivoState::kTechoSeen) return;
  mark = KivoState::kTechoOpened;
  // NewFlagSave() does nothing unless this is set, and being const it cannot clear it, so the flag
  // is raised before the call and lowered after it.
  changeNewFlag = true;
  NewFlagSave();
  changeNewFlag = false;
}

void CanvasZukan::NewFlagSave() const {
  if (changeNewFlag) Saves().SaveShared();
}

}  // namespace Qb::Kivo

// The dialog's vocabulary: each builder picks a system text, fills in its placeholders and opens the right kind.
#include "engine/text/RichText.h"
#include "framework/locale/TextMarkup.h"
#include "framework/system/QbLib_System.h"
#include "framework/util/Text.h"
#include "game/photo/PhotoAlbumManager.h"
#include "platform/Files.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"

namespace Qb::Kivo {
namespace {

using Kind = CanvasSystem::eSysMesType;
using Replacement = std::pair<std::string_view, std::string>;

// The bare hex value is used in two ways: Lit wraps it round a value, while texts that spell out
// their own colour markup receive it through Placeholder::kColor.
constexpr char kHighlightColor[] = "FF6704";
// Both the question before the ad and the notice after it read this number, so the promise and the
// receipt stay equal. It feeds only the wording and the displayed count here.
constexpr int kAdRewardFeathers = 5;
// Used for the wording alone. The number of visits left comes in from the caller as nokori.
constexpr int kFreeVisitsPerDay = 3;
constexpr int kSearchedInvitations = 10;
// Passed as closeButtonSeEnabled, to give the bare false a name at the call.
constexpr bool kQuietClose = false;

// The result is markup, not plain text. A value that may hold tags of its own has to go through
// EscapeTags before it comes here, since escaping afterwards would hit the colour tags too.
std::string Lit(const std::string& text) { return CanvasSystem::ConvertRichTextColorTag(text); }
std::string Lit(int number) { return Lit(GroupDigits(number)); }

// Replacements run in the order given, each over the result of the one before. A value that itself
// contains a later placeholder is therefore expanded as well: with A giving "x B" and then B
// giving "2", the text "A" ends as "x 2".
std::string Fill(std::string text, std::initializer_list<Replacement> replacements) {
  for (const auto& [placeholder, value] : replacements) text = ReplaceAll(std::move(text), placeholder, value);
  return text;
}

std::string Fill(int textId, std::initializer_list<Replacement> replacements) {
  return Fill(SystemText(textId), replacements);
}

// Shared by the question to change, the question to buy and the notice after buying, so the price
// is handed over for all three.
std::string AboutSong(int textId, const MusicData& song) {
  return Fill(textId, {{Placeholder::kSong, Lit(DataSet::GetMusicName(song))}, {Placeholder::kPrice, Lit(song.Price)}});
}

std::string AboutPlace(int textId, const PlaceData& place) {
  return Fill(textId,
              {{Placeholder::kPlace, Lit(DataSet::GetPlaceName(place))}, {Placeholder::kPrice, Lit(place.Price)}});
}

std::string AboutFood(int textId, const GoodsData& food) {
  return Fill(textId, {{Placeholder::kGoods, Lit(DataSet::GetGoodsName(food))}});
}

// The name is taken from the save by the bird's ID, not from the CharaData. It is escaped first
// and highlighted second, so tags inside the name stay plain text while the colour tags still
// work.
std::string AboutBird(int textId, const CharaData& bird) {
  return Fill(textId, {{Placeholder::kCharaName, Lit(EscapeTags(OtherSave().GetGuestUName(bird.ID)))}});
}

// Escaped like a bird's name, but left without the highlight.
std::string AboutAlbum(int textId, int albumIndex) {
  return Fill(textId, {{Placeholder::kAlbum, EscapeTags(PhotoAlbumManager::GetAlbumName(albumIndex))}});
}

// The count is the number owned before the purchase: 4 fills in 4 as the count before and 5 as the
// count after.
std::string AboutOneMore(int textId, int count, int price) {
  return Fill(textId, {{Placeholder::kPrice, Lit(price)},
                       {Placeholder::kCountBefore, Lit(count)},
                       {Placeholder::kCountAfter, Lit(count + 1)}});
}

std::string Amount(int pointType, int amount) { return PointsText(pointType, amount, Lit(amount)); }

// Serves both the question and the notice after buying. An exchange names the points received,
// other goods go by their name, and the price is the row's price times buyNum. With ItemNum 10,
// Price 2 and buyNum 3, an exchange reads as 30 of one point type for 6 of the other.
std::string AboutPurchase(int textId, const GoodsData& goods, const ShopData& row, int buyNum) {
  const bool isExchange = goods.Type == GoodsKind::kExchange;
  // Quantity and unit appear only for goods that are neither an exchange nor of type kGoods.
  const bool isCounted = !isExchange && goods.Type != GoodsKind::kGoods;
  // NijiFlag is the type of point paid with, so the type received is the opposite one: paying in
  // feathers yields rainbow points, and paying in anything else yields feathers.
  const std::string what = isExchange
                               ? Amount(row.NijiFlag == PointType::kFeather ? PointType::kRainbow : PointType::kFeather,
                                        row.ItemNum * buyNum)
                               : Lit(DataSet::GetGoodsName(goods));
  // The empty strings still matter: they remove the quantity and unit placeholders, which lets one
  // text serve counted and uncounted goods.
  return Fill(textId, {{Placeholder::kGoods, what},
                       {Placeholder::kQuantity, isCounted ? GroupDigits(buyNum) : ""},
                       {Placeholder::kUnit, isCounted ? SystemText(TextId::kCountingUnit) : ""},
                       {Placeholder::kPrice, Amount(row.NijiFlag, row.Price * buyNum)}});
}

}  // namespace

// --- Texts alone

std::string CanvasSystem::ConvertRichTextColorTag(const std::string& text) {
  return Util::ConvertColorText(text, kHighlightColor);
}

std::string CanvasSystem::ConvertKakkoToRichTextColorTag(std::string message) {
  // The Kivo:: qualifier is needed. Without it the name would resolve to this member function,
  // which would then call itself without end.
  return Kivo::ConvertKakkoToRichTextColorTag(std::move(message));
}

std::string CanvasSystem::GetItemUseMessage(const std::string& itemName) {
  return Fill(TextId::kUseItemQuestion, {{Placeholder::kItem, Lit(itemName)}});
}

std::string CanvasSystem::GetCharaChangeListText(int nokoriMember) {
  // Colour and number go in separately, so the number is not passed through Lit.
  return Fill(TextId::kMembersLeft,
              {{Placeholder::kColor, kHighlightColor}, {Placeholder::kNumber, GroupDigits(nokoriMember)}});
}

// --- Plain notices and questions

void CanvasSystem::SetMessageText(std::string message, Action no, Action yes, bool closeButtonSeEnabled,
                                  bool isOKOnlyType, bool enableSettiButton) {
  // The OK-only kind differs from the plain one in StartSystemWindow, which switches off the
  // button on the fade screen for it. enableSettiButton ends up as offersPlacing, which shows
  // PanelSetti.
  SetMessage(isOKOnlyType ? Kind::WindowTextOKOnly : Kind::WindowText,
             {.text = std::move(message), .offersPlacing = enableSettiButton}, {no, yes}, closeButtonSeEnabled);
}

void CanvasSystem::SetMessageSelect(std::string message, Action no, Action yes) {
  SetMessage(Kind::WindowTextSelect, {.text = std::move(message)}, {no, yes});
}

void CanvasSystem::SetMessageTextSystem(std::string message, Action no, Action yes) {
  SetMessageText(std::move(message), no, yes);
}

void CanvasSystem::SetMessageSelectSystem(std::string message, Action no, Action yes) {
  SetMessageSelect(std::move(message), no, yes);
}

// For questions whose system text needs no placeholders filled. Use Fill and SetMessageSelect for
// the others.
void CanvasSystem::Ask(int textId, Action no, Action yes) { SetMessageSelect(SystemText(textId), no, yes); }

// A yes/no question whose yes button is marked for the purchase sound. The flag is raised after
// the question has been set, so nothing done while setting it can leave the flag off.
void CanvasSystem::AskToBuy(std::string message, Action no, Action yes) {
  SetMessageSelect(std::move(message), no, yes);
  m_yesButtonBuySeEnabled = true;
}

// --- Fixed texts

void CanvasSystem::SetMessageTextShopNoPoint(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kNotEnoughFeathers), no, yes);
}

void CanvasSystem::SetMessageKivobueError(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kWhistleUnheard), no, yes);
}

void CanvasSystem::SetMessageTextMovieError(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kAdLoadFailed), no, yes, kQuietClose);
}

// Lack of room has a text of its own, and any other failure is reported as missing storage access.
// A new kind of failure would fall under the latter unless it gets a case here.
void CanvasSystem::SetMessagePanelSavePhotoSaveErrorMes(const platform::WriteResult& failure, Action no, Action yes) {
  // Asking for access would blame the wrong thing.
  SetMessageText(SystemText(failure.IsNoRoom() ? TextId::kPhotoNoRoom : TextId::kSaveFailedNoStorageAccess), no, yes,
                 kQuietClose);
}

void CanvasSystem::SetMessagePanelSavePhotoFullError(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kAlbumFull), no, yes);
}

void CanvasSystem::SetMessageEnsouCharaListNoChara(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kNoMembersForSession), no, yes);
}

void CanvasSystem::SetMessageEnsouCharaListOver(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kNoMoreMembers), no, yes);
}

void CanvasSystem::SetMessageTextTwitterNone(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kTwitterNotFound), no, yes);
}

void CanvasSystem::SetMessageTextTwitterSearchError(Action no, Action yes) {
  SetMessageText(SystemText(TextId::kInvitationNotFound), no, yes);
}

void CanvasSystem::SetMessageNetworkTimeError(Action no, Action yes) {
  // Uses the OK-only kind, so the fade screen's button is off while this notice is open.
  SetMessage(Kind::WindowTextOKOnly, {.text = SystemText(TextId::kClockAnomaly)}, {no, yes});
}

void CanvasSystem::SetMessageSelectEnsouEnd(Action no, Action yes) { Ask(TextId::kLeaveConcertQuestion, no, yes); }

void CanvasSystem::SetMessageSelectSessionEnd(Action no, Action yes) { Ask(TextId::kCancelSessionQuestion, no, yes); }

void CanvasSystem::SetMessageSelectEnsouCharaListClear(Action no, Action yes) {
  Ask(TextId::kSendMemberBackQuestion, no, yes);
}

void CanvasSystem::SetMessageSelectApplicationQuit(Action no, Action yes) { Ask(TextId::kQuitQuestion, no, yes); }

// --- Buying and changing

void CanvasSystem::SetMessageSelectShopBuy(const GoodsData& goods, const ShopData& row, int buyNum, Action no,
                                           Action yes) {
  AskToBuy(AboutPurchase(TextId::kBuyQuestion, goods, row, buyNum), no, yes);
}

// For callers without a goods row at hand: the system text is shown as it stands, with nothing
// filled in.
void CanvasSystem::SetMessageSelectShopBuy(Action no, Action yes) {
  AskToBuy(SystemText(TextId::kBuyAtPriceQuestion), no, yes);
}

void CanvasSystem::SetMessageShopBuy(const GoodsData& goods, const ShopData& row, int buyNum, Action no, Action yes,
                                     bool enableSettiButton) {
  // The false keeps the plain notice kind instead of the OK-only one. It has to be spelled out to
  // reach the last argument, which decides whether the placing button is offered.
  SetMessageText(AboutPurchase(TextId::kBought, goods, row, buyNum), no, yes, kQuietClose, false, enableSettiButton);
}

void CanvasSystem::SetMessageSelectMusicChange(const MusicData& song, Action no, Action yes) {
  SetMessageSelect(AboutSong(TextId::kChangeSongQuestion, song), no, yes);
}

void CanvasSystem::SetMessageSelectMusicBuy(const MusicData& song, Action no, Action yes) {
  AskToBuy(AboutSong(TextId::kBuySongQuestion, song), no, yes);
}

void CanvasSystem::SetMessageMusicBuy(const MusicData& song, Action no, Action yes) {
  SetMessageText(AboutSong(TextId::kBoughtSong, song), no, yes, kQuietClose);
}

void CanvasSystem::SetMessageSelectPlaceChange(const PlaceData& place, Action no, Action yes) {
  SetMessageSelect(AboutPlace(TextId::kChangePlaceQuestion, place), no, yes);
}

void CanvasSystem::SetMessageSelectPlaceBuy(const PlaceData& place, Action no, Action yes) {
  AskToBuy(AboutPlace(TextId::kBuyPlaceQuestion, place), no, yes);
}

void CanvasSystem::SetMessagePlaceBuy(const PlaceData& place, Action no, Action yes) {
  SetMessageText(AboutPlace(TextId::kBoughtPlace, place), no, yes, kQuietClose);
}

// page is the number of pages before the purchase; AboutOneMore works out the number after it.
void CanvasSystem::SetMessageSelectAlbumPagePlus(int page, int price, Action no, Action yes) {
  SetMessageSelect(AboutOneMore(TextId::kAddPageQuestion, page, price), no, yes);
}

void CanvasSystem::SetMessageSelectTagDataPlus(int page, int price, Action no, Action yes) {
  SetMessageSelect(AboutOneMore(TextId::kAddTagQuestion, page, price), no, yes);
}

void CanvasSystem::SetMessageTextNoGohan(const GoodsData& food, Action no, Action yes) {
  SetMessageText(AboutFood(TextId::kNotOwned, food), no, yes);
}

// A null turn hides the left and right arrows. The food is passed on by address, not copied, so it
// must stay alive until StartGohanSelect has read it.
void CanvasSystem::SetMessageSelectGohanChange(const GoodsData& food, float gaugeVal, Action no, Action yes,
                                               TurnAction turn) {
  // A negative gauge selects the wording for changing food, and zero or more the one for renewing
  // it. Zero is a case of its own: it asks about renewing, yet the panel hides the gauge, which
  // needs a value above 0.
  const std::string text = AboutFood(gaugeVal < 0 ? TextId::kChangeFoodQuestion : TextId::kRenewFoodQuestion, food);
  SetMessage(Kind::PanelGohanChange, {.text = text, .goods = &food, .gauge = gaugeVal, .showsArrows = turn != nullptr},
             {no, yes, turn});
}

void CanvasSystem::SetMessageSelectOmakaseSetti(Action no, Action yes) {
  // The note stands below the question after a blank line, and all of it is highlighted.
  SetMessageSelect(SystemText(TextId::kOmakaseQuestion) + "\n\n" + Lit(SystemText(TextId::kOmakaseNote)), no, yes);
}

// --- News of the café

void CanvasSystem::SetMessageSelectMovie(Action no, Action yes) {
  // The whistle's name comes from the item text table under the same ID that the receipt uses for
  // its picture, so the two must keep naming one item.
  const std::string text =
      Fill(TextId::kRewardedAdQuestion, {{Placeholder::kPrice, Lit(kAdRewardFeathers)},
                                         {Placeholder::kItem, Lit(DataSet::GetItemText().Name.at(kWhistleItemID))},
                                         {Placeholder::kQuantity, "1"}});
  SetMessageSelect(text, no, yes);
}

void CanvasSystem::SetMessageTextMovieGet(Action no, Action yes) {
  // This kind shows the price panel and the item panel together, so both number and goods have to
  // be set. StartSystemWindow dereferences goods without a check.
  SetMessage(Kind::WindowTextPointItem,
             {.text = SystemText(TextId::kReceivedSuffix),
              .number = kAdRewardFeathers,
              .goods = &DataSet::Item[kWhistleItemID]},
             {no, yes});
}

void CanvasSystem::SetMessageTextGetPoint(int point, Action no, Action yes) {
  // Shows the number in the price panel alone; no goods are needed for this kind.
  SetMessage(Kind::WindowTextPoint, {.text = SystemText(TextId::kReceivedSuffix2), .number = point}, {no, yes});
}

void CanvasSystem::SetMessageItemGet(const GoodsData& goods, Action done) {
  // The same action fills both slots, so it runs whichever of the two answers is given.
  SetMessage(Kind::WindowTextItem, {.text = SystemText(TextId::kReceivedSuffix), .goods = &goods}, {done, done});
}

void CanvasSystem::SetMessageKivobueResult(const CharaData& bird, Action no, Action yes) {
  SetMessageText(AboutBird(TextId::kBirdCame, bird), no, yes);
}

void CanvasSystem::SetMessageLocalTimeError(Action no, Action yes) {
  // The time comes from QbLib_System as ready text and is only highlighted here.
  const std::string until = Lit(QbLib_System::GetProtectBaseUpdateTimeString());
  SetMessage(Kind::WindowTextOKOnly, {.text = Fill(TextId::kClockRolledBack, {{Placeholder::kDate, until}})},
             {no, yes});
}

void CanvasSystem::SetImageMessageCollectionGet(const CharaData& bird, Sprite card, Action no, Action yes,
                                                TurnAction turn) {
  // The card's picture belongs to an OK-only kind: the fade screen's button is off, and turn is
  // passed on as the third action.
  SetMessage(Kind::WindowTextImageOKOnly, {.text = AboutBird(TextId::kGotCard, bird), .picture = card},
             {no, yes, turn});
}

// number carries which secret to reveal, not an amount. The bird is passed by address, and
// RevealSecret keeps a reference to it across its wait, so it must outlive that routine and not
// just this call.
void CanvasSystem::SetImageMessageSecretGet(const CharaData& bird, int secret, Action no, Action yes, TurnAction turn) {
  SetMessage(Kind::PanelSecretOpen,
             {.text = AboutBird(TextId::kBirdInformationAdded, bird), .number = secret, .bird = &bird},
             {no, yes, turn});
}

// --- Photos

void CanvasSystem::SetMessagePanelSaveSelect(int albumIndex, ePanelSaveSelectType type, Sprite photo, Action no,
                                             Action yes, Action chooseAlbum) {
  const bool toAlbum = type == ePanelSaveSelectType::ShotAlbum;
  // ShotAlbum names the album, Shot asks about saving, and any other type falls through to the
  // question about deleting. A new type therefore needs its own branch here.
  const std::string text = toAlbum ? AboutAlbum(TextId::kSavePhotoToAlbumQuestion, albumIndex)
                                   : SystemText(type == ePanelSaveSelectType::Shot ? TextId::kSavePhotoQuestion
                                                                                   : TextId::kDeletePhotoQuestion);
  // The action for choosing an album travels in the share slot. Only the album kind shows
  // ButtonAlbum.
  SetMessage(toAlbum ? Kind::PanelSaveSelectAlbum : Kind::PanelSaveSelect, {.text = text, .picture = photo},
             {.no = no, .yes = yes, .share = chooseAlbum});
}

void CanvasSystem::SetMessagePanelSaveAlbumPhotoSavedMes(int albumIndex, Sprite photo, Action no, Action yes,
                                                         Action share, Action post) {
  // This kind swaps the yes/no buttons for the share panel, which is why share and post are
  // supplied beside no and yes.
  SetMessage(Kind::PanelSaveSelectOK, {.text = AboutAlbum(TextId::kSavedToAlbum, albumIndex), .picture = photo},
             {.no = no, .yes = yes, .share = share, .post = post});
}

void CanvasSystem::SetMessagePanelSavePhotoSavedMes(Sprite photo, Action no, Action yes, Action share, Action post) {
  SetMessage(Kind::PanelSaveSelectOK, {.text = SystemText(TextId::kSavedToGallery), .picture = photo},
             {.no = no, .yes = yes, .share = share, .post = post});
}

// Nothing is filled in, so the contents stay at their defaults.
void CanvasSystem::SetPanelTagSelect(Action no, Action yes) { SetMessage(Kind::PanelTagSelect, {}, {no, yes}); }

// --- Invitations

void CanvasSystem::SetMessageTextEnsouKivoNashi(Action no, Action yes) {
  SetMessageText(Fill(TextId::kNoMembersForConcert, {{Placeholder::kColor, kHighlightColor}}), no, yes);
}

void CanvasSystem::SetMessageTextTwitterSearch(Action no, Action yes) {
  // Grouped digits without the highlight, unlike most other numbers in these messages.
  const Replacement count{Placeholder::kSearchCount, GroupDigits(kSearchedInvitations)};
  SetMessage(Kind::WindowTextSearch, {.text = Fill(TextId::kSearchInvitationsNotice, {count})}, {no, yes});
}

void CanvasSystem::SetMessageTextShareKakunin(Action no, Action yes, Action checkBox) {
  // The literal word "URL" is what the reader sees, not an actual address. The action for the
  // check box goes into the etc slot, and StartSystemWindow shows the box for this kind alone.
  SetMessage(Kind::WindowTextShareKakunin, {.text = Fill(TextId::kShareNotice, {{Placeholder::kUrl, Lit("URL")}})},
             {.no = no, .yes = yes, .etc = checkBox});
}

void CanvasSystem::SetMessageSyouShareSelect(int usePoint, ePanelSyouShareSelectType type, Sprite photo, Action no,
                                             Action yes) {
  // Indexed by the numeric value of the type, so the order must follow the enum. kNone holds the
  // place of the type without a question, and at() throws for a value beyond the last entry.
  constexpr std::array kQuestions = {TextId::kShareSquareQuestion, TextId::kConcertQuestion, TextId::kNone,
                                     TextId::kSessionQuestion};
  const std::string text =
      Fill(kQuestions.at(static_cast<size_t>(type)), {{Placeholder::kPrice, GroupDigits(usePoint)}});
  SetMessage(Kind::PanelSaveSelectShoutai, {.text = text, .picture = photo}, {no, yes});
}

void CanvasSystem::SetMessageSyouSharedMes(ePanelSyouShareSelectType type, Sprite photo, const std::string& dayString,
                                           Action no, Action yes, Action share, Action post) {
  // Same order as the enum and as the questions above; a new type has to be added to both arrays.
  constexpr std::array kNotices = {TextId::kInvitationMade, TextId::kConcertInvitationMade, TextId::kNone,
                                   TextId::kSessionHeld};
  // The English notices spell the list's name in highlight brackets of their own.
  const auto notice = [&] {
    // The name goes in already highlighted, and only then are the brackets in the whole notice
    // converted.
    const Replacement list{Placeholder::kInvitationList, Lit(SystemText(TextId::kInvitationListName))};
    return ConvertKakkoToRichTextColorTag(Fill(kNotices.at(static_cast<size_t>(type)), {list}));
  };
  // For Tukutta the wording is nothing but the date placeholder, so the message becomes dayString
  // alone, and the notice is not built at all.
  const std::string wording = type == ePanelSyouShareSelectType::Tukutta ? Placeholder::kDate : notice();
  // The date goes in last, after the brackets have been converted, so brackets inside dayString
  // are left as they are.
  const std::string text = Fill(wording, {{Placeholder::kDate, dayString}});
  SetMessage(Kind::PanelSaveSelectOK, {.text = text, .picture = photo},
             {.no = no, .yes = yes, .share = share, .post = post});
}

// Type 0 is a free visit and any other type costs nijicost. A free visit with nokori 2 is
// described with 3 uses in all and 2 left. The photo may be null, in which case the window opens
// without one.
void CanvasSystem::SetMessageSelectSyoutai(int nokori, int type, int nijicost, std::shared_ptr<PhotoData> photo,
                                           Action no, Action yes) {
  const bool isPaid = type != 0;
  const std::string terms = isPaid ? GroupDigits(nijicost)
                                   : Fill(TextId::kFreeUsesLeft, {{Placeholder::kFreeUses, Lit(kFreeVisitsPerDay)},
                                                                  {Placeholder::kUsesLeft, Lit(nokori)}});
  // secondTextIsNumber tells ShowInvitation which label takes the terms: the one for the price or
  // the one for the note.
  SetMessage(Kind::WindowTextSelectEnsou,
             {.text = SystemText(TextId::kGoToConcertQuestion),
              .secondText = terms,
              .secondTextIsNumber = isPaid,
              .photo = std::move(photo)},
             {no, yes});
}

}  // namespace Qb::Kivo

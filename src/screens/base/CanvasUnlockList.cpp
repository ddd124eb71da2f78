/*
 * Sells the entries of a list for rainbow points and puts owned ones to use. OpenOffer sends an
 * owned entry to OfferChange, an unaffordable one to a message and the rest to a purchase
 * question. A purchase leads on to OfferChange, so a new entry can be used at once. Refusals
 * return the list to its idle state.
 */
#include "screens/base/CanvasUnlockList.h"

#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {
namespace {

constexpr int kListIdleState = 1;
constexpr int kConnectionRetries = 1;

}  // namespace

void CanvasUnlockList::ChangeLock(Node& row, bool enable) const { row.At<Image>("ImageLock").SetEnabled(enable); }

void CanvasUnlockList::ChangePrice(Node& row, bool enable) {
  row.At("ImageHane").SetActive(enable);
  row.At("ImageGet").SetActive(!enable);
}

void CanvasUnlockList::FillRow(Node& row, const std::string& name, int price, bool owned) const {
  row.At<Label>("ImageLine/TextName").SetText(name);
  row.At<Label>("ImageHane/TextNum").SetText(GroupDigits(price));
  ChangeLock(row, !owned);
  ChangePrice(row, !owned);
}

CanvasUnlockList::Presses CanvasUnlockList::PollPresses(int& tappedRow) const {
  const int back = Poll(eButtonUniqueType::Back);
  const int sample = Poll(eButtonUniqueType::Etc_L3);
  // The tapped row is cleared even when Back or a sample button wins, so it cannot act in a later
  // frame.
  const int row = std::exchange(tappedRow, kNoRow);
  if (back != kNoButton) return {.back = back == 0};
  if (sample != kNoButton) return {.sample = sample};
  return {.row = row};
}

CanvasUnlockList::Action CanvasUnlockList::BackToList() {
  return [this] { NextCanvasState(kListIdleState); };
}

void CanvasUnlockList::OpenOffer(const Offer& offer) {
  if (OtherSave().GetFlagEnableCheck(offer.list, offer.id)) {
    OfferChange(offer.id);
  } else if (OtherSave().GetPoint(PointType::kRainbow) < offer.price) {
    Dialog().SetMessageTextShopNoPoint(BackToList(), BackToList());
  } else {
    // The offer is copied for the later answer, but its row is only pointed to and must still
    // exist then.
    AskToBuy(offer.id, BackToList(), [this, offer] { Buy(offer); });
  }
}

void CanvasUnlockList::Buy(const Offer& offer) {
  OtherSave().PointSub(PointType::kRainbow, offer.price);
  OtherSave().GetFlagOn(offer.list, offer.id);
  AnnouncePurchase(offer.id, [this, id = offer.id] { OfferChange(id); });
  // The row's own values must say owned as well, or its next tap would still report the old state.
  offer.row->At<ScrollRectPlusContentsCallBack>().buttonValue.at(offer.ownedValue) = 1;
  ChangeLock(*offer.row, false);
  ChangePrice(*offer.row, false);
  Saves().SaveShared();
}

void CanvasUnlockList::OfferChange(int id) {
  AskToChange(id, BackToList(), [this, id] {
    ChangeTo(id);
    Saves().SaveShared();
    MainScreen().DataUpdateCheck(/*noCafeDataCreate=*/true, kConnectionRetries);
    CanvasOff();
    // The main screen's handlers do not run while this flag is set, so it is cleared as the list
    // closes.
    MainScreen().canvasUISkip = false;
  });
}

}  // namespace Qb::Kivo

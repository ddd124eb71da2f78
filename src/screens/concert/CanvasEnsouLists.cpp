// Choosing for a session: the birds, their seats and the effect.
#include "engine/widgets/Button.h"
#include "game/cafe/CafeController.h"
#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "screens/concert/CanvasEnsou.h"

namespace Qb::Kivo {
namespace {

// The slots before the seats hold the sparrow and the crow, whose IDs are not those of birds.
bool IsSeated(const CafeData& cafe, int bird) {
  // The list must hold at least `kFirstSeat` slots, or the start of the search would lie past its
  // end.
  return std::any_of(cafe.charaList.begin() + kFirstSeat, cafe.charaList.end(),
                     [bird](const CafeData::Data& seat) { return seat.ID == bird; });
}

}  // namespace

// Deals with Back, and gives the bird or effect that was tapped unless a button was pressed as well.
std::optional<int> CanvasEnsou::TakeChoice(CanvasPanelList& panel, const ScrollRectPlus& list, int& tappedRow) {
  // Buttons and tapped row are all read before any is acted on, so a tap made together with a
  // button is dropped and not kept for the next update.
  const int back = Poll(eButtonUniqueType::Back);
  const int button = Poll(eButtonUniqueType::Etc_L2);
  const auto choice = TakeTappedValue(list, tappedRow);
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    panel.CanvasOff();
    NextCanvasState(State::Editor);
  }
  return back == kNoButton && button == kNoButton ? choice : std::nullopt;
}

// --- Birds

bool CanvasEnsou::CharaChangeList(const CafeData& cafeData) {
  ResetRows(*scScrollListCharaChangeData, CharaChangeListCallbackIndex);
  UpdataCharaChangeListText();

  // First the friends who have left their keepsake, then whoever else is visiting now.
  const KivoCafeSaveData& own = CafeSave();
  int rowCount = 0;
  // The two passes exclude each other through the keepsake check. A friend who is also visiting is
  // listed in the first pass and passed over in the second, so no bird appears twice.
  for (const bool friends : {true, false}) {
    for (int bird = 0; bird < DataSet::Chara.Count(); ++bird) {
      // Birds seated in `cafeData` are not offered. A chosen bird can thus be listed with its
      // check mark only if the café passed in does not seat it yet.
      if (IsSeated(cafeData, bird) || own.CollectionEnableCheck(bird) != friends) continue;
      if (friends || own.kivoStateData[bird].IsPresent()) CharaChangeListOne(rowCount, bird);
    }
  }
  return rowCount > 0;
}

void CanvasEnsou::CharaChangeListOne(int& rowCount, int bird) {
  Node& row = scScrollListCharaChangeData->CreateContentsObject();
  row.At<Label>("ImageHane/TextNum").SetText(GroupDigits(OtherDataSet::EnsouAddCharacterPoint));
  RevealPicture(row.At<Image>("ImageIcon"), KivoDataManager::GetCharaFaceImageName(nullptr, bird), Fit::KeepSize);
  row.At<Label>("TextName").SetText(OtherSave().GetGuestUName(bird));
  row.At("ImageCheck").SetActive(charaSelectList[bird] != kNotChosen);
  // The row carries its number and the bird, since the two differ as soon as a bird has been left
  // out.
  scScrollListCharaChangeData->AddContentsList(rowCount, row, {rowCount, bird});
  ++rowCount;
}

void CanvasEnsou::UpdataCharaChangeListText() {
  // Tells how many more may join: with one of two members chosen, 1 is passed.
  canvasPanelCharaList.goCanvas->At<Label>("ImageWindow/Text")
      .SetText(CanvasSystem::GetCharaChangeListText(kMaxMembers - GetCharaSelectCount()));
}

void CanvasEnsou::SubCharaListProc() {
  NextCanvasState(State::BirdListIdle);
  const auto bird = TakeChoice(canvasPanelCharaList, *scScrollListCharaChangeData, CharaChangeListCallbackIndex);
  if (!bird) return;

  charaSelectNow = *bird;
  // Tested before the limit, so that a chosen bird can still be taken out when both places are
  // filled.
  if (charaSelectList[charaSelectNow] != kNotChosen) {
    Dialog().SetMessageSelectEnsouCharaListClear({}, [this] {
      // `charaSelectNow` is read when the dialog answers, so it must still name the tapped bird
      // then.
      charaSelectList[charaSelectNow] = kNotChosen;
      canvasPanelCharaList.CanvasOff();
      canvasPanelPlaceSel.CanvasOff();
      RebuildSession();
    });
  } else if (GetCharaSelectCount() >= kMaxMembers) {
    Dialog().SetMessageEnsouCharaListOver();
  } else {
    ChangeCharacterSetMode(true, charaSelectNow, createSessionCafeData.get());
    NextCanvasState(State::Seat);
    RefreshSessionPoint();
  }
}

// --- Seats

void CanvasEnsou::ChangeCharacterSetMode(bool isGoodsSetMode, int charaSelect, const CafeData* cafeData) {
  for (CanvasPanelList* panel : {&canvasPanelTop, &canvasPanelWindowBG, &canvasPanelWindow, &canvasPanelCharaList}) {
    isGoodsSetMode ? panel->CanvasFastOff() : panel->CanvasFastOn();
  }
  // Swapping back uses neither the bird nor the café, which is why Back may pass kNotChosen and
  // null.
  if (!isGoodsSetMode) return canvasPanelPlaceSel.CanvasFastOff();
  canvasPanelPlaceSel.CanvasFastOn();
  CafeController::Instance()->ChangePlaceSpriteGoodsIDMode(true, charaSelect, cafeData);
}

void CanvasEnsou::SubSelectCharaPosProc() {
  NextCanvasState(State::SeatIdle);
  // Runs before the poll of Cafe_L1, so that a touch in this update can be picked up below.
  CafeController::Instance()->CafeTouchCheck();
  const int back = Poll(eButtonUniqueType::Back);
  const int seat = Poll(eButtonUniqueType::Cafe_L1);
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    ChangeCharacterSetMode(false, kNotChosen, nullptr);
    NextCanvasState(State::BirdList);
  }
  CafeScroll();
  // Slots before `kFirstSeat` are not for birds, so a value below it changes nothing.
  if (back != kNoButton || seat < kFirstSeat) return;

  // Keeps one bird to a seat. If bird 3 holds seat 5 and bird 7 now takes it, bird 3 goes back to
  // kNotChosen and bird 7 gets 5. In the opposite order the new choice would be wiped as well.
  std::ranges::replace(charaSelectList, seat, kNotChosen);
  charaSelectList[charaSelectNow] = seat;
  RebuildSession();
}

// --- Effects

void CanvasEnsou::AddEffectList() {
  ScrollRectPlus& list = *scScrollListAddEffectData;
  ResetRows(list, AddEffectListCallbackIndex);

  // Room is measured on the received café and not on the session's copy, so an effect already
  // chosen does not use up the place and can be exchanged for another.
  const bool hasRoom = std::ssize(topCafeData->effectList) < CafeData::EffectMax;
  for (const StageEffectData& effect : DataSet::StageEffect) {
    // Effects with a negative price are not offered. They leave no gap, because row numbers come
    // from the list's count; the effect's ID travels beside the number.
    if (effect.Price < 0) continue;
    const bool isReceived = effectSettingList[effect.ID] == kChosen;
    const int number = list.GetContentsCount();
    Node& row = list.CreateContentsObject();
    row.At<Label>("ImageHane/TextNum").SetText("+" + GroupDigits(effect.Price));
    row.At<Label>("Text").SetText(DataSet::GetStageEffectDataText().Name.at(effect.TextID));
    row.At<Image>("ImageIcon").SetSprite(effectPictures.at(effect.ID));
    row.At("ImageCheck").SetActive(isReceived || effectSelectList[effect.ID] == kChosen);
    // A received effect is shown checked but cannot be given up; when the café is full, no row can
    // be tapped.
    row.At<Button>().SetInteractable(hasRoom && !isReceived);
    list.AddContentsList(number, row, {number, effect.ID});
  }
}

void CanvasEnsou::SubEffectListProc() {
  NextCanvasState(State::EffectListIdle);
  const auto effect = TakeChoice(canvasPanelEffectList, *scScrollListAddEffectData, AddEffectListCallbackIndex);
  if (!effect) return;
  // Tapping the chosen effect gives it up, so the session is rebuilt after a removal as well as
  // after a choice.
  SetEffectSelect(*effect);
  RebuildSession();
}

}  // namespace Qb::Kivo

/*
 * Builds one scroll row for each filled gift slot of the café save and hands gifts over when a row
 * or the all button is tapped. A tap only stores its row number in the callback; the state step
 * takes it later, changes the save and hides the row. oreiIndexList ties rows to slots and has to
 * follow each removal, since the rows stay while the gifts behind them move up.
 */
#include "screens/gifts/CanvasOreiLog.h"

#include "framework/system/AppDefine.h"
#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {

void CanvasOreiLog::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelWindow});
  if (!isInitialize) OreiDataInit();
}

void CanvasOreiLog::ClearList() {
  scScrollListOreiData->SupportInit();
  scScrollListOreiData->resetTopScrollPos();
  oreiIndexList.clear();
  // A tap stored before the clearing would name a row of the old list, so it is dropped too.
  OreiListCallbackIndex = kNoRow;
}

void CanvasOreiLog::OreiDataInit() {
  ClearList();
  scScrollListOreiData->callbacks = std::bind_front(&CanvasOreiLog::OreiListCallBack, this);
  for (int slot = 0; slot < KivoCafeSaveData::oreiDataSize; ++slot) {
    if (CafeSave().OreiDataIsEnable(slot)) AddRow(slot);
  }
  emptyText->GetNode().SetActive(false);
  allButton->SetActive(true);
}

void CanvasOreiLog::AddRow(int slot) {
  const auto& gift = CafeSave().OreiDataGetOrei(slot);
  Node& row = scScrollListOreiData->CreateContentsObject();
  row.At<Label>("ImageLine/TextName").SetText(OtherSave().GetGuestUName(gift.guestID));
  row.At<Label>("ImagePrice/TextNum").SetText(GroupDigits(gift.guestGiftNum));
  if (const Sprite* feather = FindAt(scCCon->spritePointBaseImageList, gift.guestGiftID)) {
    row.At<Image>("ImagePrice").SetSprite(*feather);
  }

  auto& bird = row.At<Image>("ImageKivo");
  const bool unseen = KivoDataManager::GetCharaDispState(CafeSave(), gift.guestID) == KivoDataManager::NeverSeen;
  bird.SetColor(unseen ? KivoA::Define::CharaNoDispColor : kWhite);
  RevealPicture(bird, KivoDataManager::GetDispStateCharaImageName(CafeSave(), gift.guestID));
  const GoodsData* goods = DataSet::Goods.Find(gift.useItem);
  RevealPicture(row.At<Image>("ImageGoods"), goods ? TextureAssetName(goods->ImageName) : "");

  const auto index = static_cast<int>(oreiIndexList.size());
  oreiIndexList.push_back(slot);
  scScrollListOreiData->AddContentsList(index, row,
                                        {index, slot, gift.guestGiftKind, gift.guestGiftID, gift.guestGiftNum});
}

void CanvasOreiLog::SetEmptyText() {
  emptyText->SetText(SystemText(TextId::kAllReceived));
  emptyText->GetNode().SetActive(true);
  allButton->SetActive(false);
}

void CanvasOreiLog::OreiListCallBack(int index, const std::vector<int>& retValue) {
  OreiListCallbackIndex = index;
  OreiListCallbackValue = retValue;
  PlaySe(SeNames::se02_kettei);
}

void CanvasOreiLog::MyUpdateProc(int state) {
  if (StateGroup(state) != 0) return;
  NextCanvasState(State::TopIdle);
  const int back = Poll(eButtonUniqueType::Back);
  const bool all = Poll(eButtonUniqueType::Etc_L1) != kNoButton;
  // Taking the tap resets it to kNoRow, so it counts once, and it is lost when Back or the all
  // button comes in the same frame.
  const int row = std::exchange(OreiListCallbackIndex, kNoRow);

  if (back != kNoButton) {
    if (back != 0) return;
    m_backPanel = CanvasMenu::kMainWindow;
    ReturnToOpener();
  } else if (all) {
    ReceiveAll();
  } else if (FindAt(oreiIndexList, row)) {
    ReceiveRow(row);
  }
}

void CanvasOreiLog::ReceiveAll() {
  PlaySe(SeNames::se02_kettei);
  CafeSave().OreiDataUketoriAll();
  ClearList();
  Saves().SaveShared();
  SetEmptyText();
}

// The save is changed first, while the entry still names the gift's slot; then the entries from
// this row on are lowered. With slots 0, 1, 2, receiving row 1 leaves 0, 0, 1. Row 0 then leaves
// -1, -1, 0, and row 2 is received from slot 0.
void CanvasOreiLog::ReceiveRow(int row) {
  CafeSave().OreiDataUketori(oreiIndexList[row]);
  for (int& slot : std::span(oreiIndexList).subspan(row)) --slot;
  scScrollListOreiData->GetContentsList(row)->SetActive(false);
  Saves().SaveShared();
  // The received row's own entry is lowered as well, or the maximum would stay at 0 after the last
  // gift.
  if (std::ranges::max(oreiIndexList) < 0) SetEmptyText();
}

}  // namespace Qb::Kivo

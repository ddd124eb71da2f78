/*
 * Fills the bird grid with faces and keepsakes and shows the card of the bird that was tapped. The
 * FillTile and FillInfo overrides lead to SetCollectionImage and SetCollectionInfo, while
 * MyUpdateProc passes control to the grid or to the open card according to the state's group. Back
 * closes the card.
 */
#include "screens/collection/CanvasCollection.h"

#include "engine/widgets/Button.h"
#include "framework/system/AppDefine.h"
#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "screens/collection/CollectionCard.h"

namespace Qb::Kivo {

void CanvasCollection::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelTop, &canvasPanelWindow, &canvasPanelInfoWindow});
  canvasPanelWindow.CanvasFastOn();
  if (!isInitialize) InitScrollPage();
}

void CanvasCollection::MyUpdateProc(int state) {
  if (StateGroup(state) == 0) TopProc();
  if (StateGroup(state) == 1) SubProc();
}

void CanvasCollection::SubProc() {
  NextCanvasState(GridState::InfoIdle);
  if (!PollBack()) return;
  PlaySe(SeNames::se03_modori);
  CloseInfo();
}

void CanvasCollection::SetCollectionInfo(int itemIndex) {
  selectItemIndex = itemIndex;
  // SelectedBird() is asked after the index is stored, so the card follows the new selection.
  canvasPanelInfoWindow.goCanvas->GetBelow<CollectionCard>()->SetCollectionCard(SelectedBird());
}

void CanvasCollection::FillTile(Node& item, int itemIndex) {
  SetCollectionImage(item, itemIndex, item.At<Image>("ImageWindow/ImageCollection"));
}

void CanvasCollection::SetCollectionImage(Node& item, int itemIndex, Image& imageCollection) {
  const int bird = charaSortedList.at(itemIndex)->ID;
  auto& face = item.At<Image>("ImageWindow/ImageIcon");
  const bool unseen = KivoDataManager::GetCharaDispState(CafeSave(), bird) == KivoDataManager::NeverSeen;
  face.SetColor(unseen ? KivoA::Define::CharaNoDispColor : kWhite);
  RevealPicture(face, KivoDataManager::GetCharaFaceImageName(&CafeSave(), bird));

  const bool obtained = CafeSave().CollectionEnableCheck(bird);
  // Without the keepsake the image name is asked for kNone instead of the bird, and the disabled
  // button keeps its card closed.
  RevealPicture(imageCollection, KivoDataManager::GetCollectionImageName(obtained ? bird : KivoCafeSaveData::kNone));
  item.At<Button>().SetEnabled(obtained);
}

}  // namespace Qb::Kivo

// What the screens do with a built stage: its views, taps on it, and the figures' actions.
#include "data/DataSet.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteView.h"
#include "framework/util/SceneObjects.h"
#include "game/cafe/CafeController.h"
#include "ui/buttons/ButtonEtcAnimation.h"
#include "ui/input/MultiTouchManager.h"

namespace Qb::Kivo {
namespace {

enum MarkerPicture { kChoosable = 0, kBlocked = 1 };

// The sparrow's actions.
constexpr int kGreetingAction = 1;
constexpr int kRestingAction = 2;

// Calls visit(slot, picture, collider) for the markers from `firstSlot` on.
template <class Visitor>
void ForEachMarker(const Node& root, int firstSlot, const Visitor& visit) {
  for (const auto& marker : root.Children()) {
    const auto* button = marker->Get<ButtonEtcAnimation>();
    if (button && button->SelectIndex >= firstSlot)
      visit(button->SelectIndex, marker->At<SpriteView>(), marker->At<BoxCollider>());
  }
}

// On a stage any bird may take any seat. On an ordinary place the goods on the seat decide: their
// ID is an index into the bird's GoodsPercent, and that entry must be at least 1. With three
// entries, goods 3 is out of range and blocks the seat, as does a negative ID or an unknown bird.
bool CanSit(const CafeData& cafe, int seat, int bird) {
  if (!CafeController::IsNormalBG(cafe.bgID)) return true;
  const CharaData* chara = DataSet::Chara.Find(bird);
  const int goods = cafe.goodsList.at(seat).ID;
  return chara && goods >= 0 && goods < std::ssize(chara->GoodsPercent) && chara->GoodsPercent[goods] >= 1;
}

}  // namespace

void CafeController::ShowLayers(bool birds, bool markers) {
  trRootGoodsBack->SetActive(true);
  trRootGoodsFront->SetActive(true);
  trRootCharacter->SetActive(birds);
  ChangePlaceSpriteMode(markers);
}

void CafeController::ChangeCafeNormalMode() { ShowLayers(true, false); }

void CafeController::ChangeCafeGoodsSetMode() { ShowLayers(false, true); }

void CafeController::ChangeCafeEnsouMode(bool isNormalMode) {
  ShowLayers(true, false);
  if (isNormalMode) return;
  // The objects go off one by one, so that they stay off when a photo build switches their roots on again.
  for (Node* root : {trRootGoodsBack, trRootGoodsFront}) {
    for (const auto& goods : root->Children()) goods->SetActive(false);
    root->SetActive(false);
  }
}

// Switches only the pictures. The colliders keep their state, so whether a seat can be tapped does
// not depend on its marker showing.
void CafeController::ChangePlaceSpriteMode(bool enable) {
  ForEachMarker(*trRootPlace, kFirstSeat, [&](int, SpriteView& picture, BoxCollider&) { picture.SetEnabled(enable); });
}

void CafeController::ChangePlaceSpriteGoodsIDMode(bool enable, int charaSelect, const CafeData* cafeData) {
  // Switching on starts at slot 0, so that markers before the first seat get the blocked picture
  // too.
  ForEachMarker(*trRootPlace, enable ? 0 : kFirstSeat, [&](int slot, SpriteView& picture, BoxCollider& collider) {
    const bool isSeat = slot >= kFirstSeat;
    // With the mode off each seat counts as choosable, which turns its collider back on below and
    // needs no description. With it on, a null description blocks every seat.
    const bool choosable = !enable || (isSeat && cafeData && CanSit(*cafeData, slot, charaSelect));
    picture.sprite = placeSpriteList[choosable ? kChoosable : kBlocked];
    if (!isSeat) return;
    picture.SetEnabled(enable);
    collider.SetEnabled(choosable);
  });
}

void CafeController::CafeTouchCheck() {
  MultiTouchManager& touches = *MultiTouchManager::Instance();
  if (!touches.CheckTouch(eTouch::Click, true)) return;
  const Vec2 position = touches.GetNowTouchPosition();
  // UI under the finger takes the tap, so a button drawn over the stage does not also press the
  // marker behind it.
  if (Util::IsPointerOverUIObject(position)) return;
  const Vec3 point = cameraCafeMain->ScreenToWorld({position, GetNode().WorldPosition().z});
  const BoxCollider* hit = BoxCollider::At(point, cafeTouchCollder2DMask);
  if (auto* button = hit ? hit->GetNode().Get<ButtonEtcAnimation>() : nullptr) button->ButtonProc();
}

void CafeController::SetCharacterObjectAction(int index, int actionNo) {
  Qb_XmlAnim_Ctrl* player = scQbXmlCtrlCharacterObjectList.at(index);
  // An action that is already running is left alone, so repeated calls do not restart it.
  if (!player || player->GetActionNumber() == actionNo) return;
  player->SetLoopON();
  player->SetActionNumber(actionNo);
}

void CafeController::SetGoodsObjectAction(int index, int actionNo) {
  Qb_XmlAnim_Ctrl* player = scQbXmlCtrlGoodsObjectList.at(index);
  if (player && player->GetActionNumber() != actionNo) player->SetActionNumber(actionNo);
}

void CafeController::PlayOneShotCharacterObjectAction(int index, int actionNo, int playendActionNo) {
  if (Qb_XmlAnim_Ctrl* player = scQbXmlCtrlCharacterObjectList.at(index))
    player->PlayOneShot(actionNo, playendActionNo);
}

void CafeController::SuzumeChangeMenuAction() {
  const Qb_XmlAnim_Ctrl* sparrow = scQbXmlCtrlCharacterObjectList[CafeData::kSparrowSlot];
  // The action to return to is stored only while the sparrow is not greeting. With action 3
  // running, a first call stores 3; a second one during the greeting finds 1 and keeps the 3, so
  // SuzumeChangePrevAction does not lead back into the greeting.
  if (sparrow && sparrow->GetActionNumber() != kGreetingAction) suzumePrevActionNo = sparrow->GetActionNumber();
  PlayOneShotCharacterObjectAction(CafeData::kSparrowSlot, kGreetingAction, kRestingAction);
}

void CafeController::HideAdCharacterObject() {
  // Goes by the object's name and not through the player list, so it also works before a crow was
  // ever placed.
  StopSceneObject(ObjectType::Animation, *trRootCharacter, CafeData::kCrowSlot);
}

bool CafeController::IsAdCharacterActive() const {
  // Hiding the crow deactivates its object but leaves this handle set, so the node has to be asked
  // as well.
  const Qb_XmlAnim_Ctrl* crow = scQbXmlCtrlCharacterObjectList[CafeData::kCrowSlot];
  return crow && crow->GetNode().IsActive();
}

}  // namespace Qb::Kivo

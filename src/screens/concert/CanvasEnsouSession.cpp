// The session: its choices, its price, the café that they make, and the editor's own buttons.
#include "framework/camera/CameraCaptureSupport.h"
#include "game/cafe/CafeController.h"
#include "screens/base/Cover.h"
#include "screens/base/Shorthands.h"
#include "screens/concert/CanvasEnsou.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

constexpr int kPlayingPose = 0;  // of a pose set

// The seat number indexes both lists, so a bird sits with the goods at the same position. Both
// lookups are checked, and a bad seat throws before anything is written.
void SeatMember(CafeData& cafe, int bird, int seat) {
  CafeData::Data& member = cafe.charaList.at(seat);
  CafeData::Data& goods = cafe.goodsList.at(seat);
  member.ID = bird;
  const AnimeSetData* poses = DataSet::FindAnimeSet(bird, goods.ID);
  // On other backgrounds, or where this bird has no pose set for these goods, only the bird's ID
  // changes. The seat then keeps the animation and action already in the café data.
  if (!CafeController::IsNormalBG(cafe.bgID) || !poses) return;

  member.Anime = poses->KivoAnimeArray[kPlayingPose];
  goods.Anime = poses->GoodsAnimeArray[kPlayingPose];
  if (const AnimeData* anime = DataSet::FindCharaAnime(bird, member.Anime)) member.Action = anime->Action;
  if (const AnimeData* anime = DataSet::FindGoodsAnime(goods.ID, goods.Anime)) goods.Action = anime->Action;
  cafe.goodsActionBuf[seat] = {poses, kPlayingPose};
}

}  // namespace

// --- The choices

void CanvasEnsou::InitSessionData() {
  // Indexed by bird, with the bird's seat as the value. The effect lists are indexed by effect ID
  // and hold kChosen or kNotChosen instead.
  charaSelectList.assign(DataSet::Chara.Count(), kNotChosen);
  effectSelectList.assign(DataSet::StageEffect.Count(), kNotChosen);
  effectSettingList = effectSelectList;
  // Comes after the lists are cleared, because the price is counted from them.
  RefreshSessionPoint();
}

int CanvasEnsou::GetCharaSelectCount() const {
  // Whatever is not kNotChosen is a seat, so with 5 birds of which 3 are not chosen the count is
  // 2.
  return static_cast<int>(std::ssize(charaSelectList) - std::ranges::count(charaSelectList, kNotChosen));
}

void CanvasEnsou::SetEffectSelect(int index) {
  // Read before the fill wipes it. Choosing the same effect again therefore leaves none chosen,
  // and choosing another moves the mark, so this method leaves at most one effect chosen.
  const bool wasChosen = effectSelectList.at(index) == kChosen;
  std::ranges::fill(effectSelectList, kNotChosen);
  if (!wasChosen) effectSelectList[index] = kChosen;
}

int CanvasEnsou::GetTotalShareCreateCost() const {
  // Two birds and one effect cost ShareCreateCost plus twice EnsouAddCharacterPoint plus that
  // effect's Price.
  int price = OtherDataSet::ShareCreateCost + GetCharaSelectCount() * OtherDataSet::EnsouAddCharacterPoint;
  for (const StageEffectData& effect : DataSet::StageEffect) {
    // The ID serves as the index, so effect IDs have to stay below the row count that sized the
    // list.
    if (effectSelectList[effect.ID] == kChosen) price += effect.Price;
  }
  return price;
}

void CanvasEnsou::RefreshSessionPoint() {
  canvasPanelWindow.goCanvas->At<Label>("PanelMain/Button (2)/ImagePrice/TextNum")
      .SetText(GroupDigits(GetTotalShareCreateCost()));
}

// Lays the choices over cafeData, which SubSessionLoadProc has just copied from srcCafeData.
void CanvasEnsou::UpdateCafeData(CafeData& cafeData, const CafeData& srcCafeData) {
  for (int bird = 0; bird < std::ssize(charaSelectList); ++bird) {
    if (charaSelectList[bird] != kNotChosen) SeatMember(cafeData, bird, charaSelectList[bird]);
  }
  for (const CafeData::Data& effect : srcCafeData.effectList) {
    // Effects that the source café already has are marked in a list of their own, which the price
    // does not read.
    if (DataSet::StageEffect.Contains(effect.ID)) effectSettingList[effect.ID] = kChosen;
  }
  for (int effect = 0; effect < std::ssize(effectSelectList); ++effect) {
    if (effectSelectList[effect] == kChosen) cafeData.effectList.push_back({.ID = effect});
  }
}

// --- Rebuilding the café after every change

void CanvasEnsou::RebuildSession() {
  // Only sets the state. The rebuilding itself is done by SubSessionLoadProc, a step at a time.
  NextCanvasState(State::Session);
  RefreshSessionPoint();
}

// Runs Session, SessionCovering, SessionBuilding and SessionBuilt in that order and ends in
// Editor. Each call handles one state, and a state that has to wait returns without moving on.
void CanvasEnsou::SubSessionLoadProc() {
  using enum State;
  CafeController& stage = *CafeController::Instance();
  switch (GetCanvasState<State>()) {
    case Session:
      createSessionCafeData = std::make_shared<CafeData>();
      // Starts again from the top café at each rebuild, so a bird or effect that is no longer
      // chosen leaves nothing behind from the previous one.
      createSessionCafeData->SetCafeData(*topCafeData);
      createSessionCafeData->CreateEffectRandSeed();
      UpdateCafeData(*createSessionCafeData, *topCafeData);
      CoverFor(createSessionCafeData);
      RefreshSessionPoint();
      return NextCanvasState(SessionCovering);
    case SessionCovering:
      // The panels and the camera are switched only after the fade has finished.
      if (ScreenFade().isNowFadeProc()) return;
      canvasPanelWindowBG.CanvasOn();
      canvasPanelWindow.CanvasOn();
      scCameraCaptureSupportSession->CameraEnable();
      canvasPanelPlaceSel.CanvasOff();
      canvasPanelEffectList.CanvasOff();
      stage.CafeObjectUpdateInit();
      return NextCanvasState(SessionBuilding);
    case SessionBuilding:
      // Called again on each step until it returns true.
      if (stage.CafeObjectUpdateProc(false, /*isMusicStop=*/false, true)) NextCanvasState(SessionBuilt);
      return;
    case SessionBuilt:
      UncoverScreen();
      ChangeInvitationPlayMode(true, StageShowsNormalPlace());
      return NextCanvasState(Editor);
    default:
      return;
  }
}

// --- The editor

void CanvasEnsou::SubCreateTopProc() {
  // While a paid share is under way its own procedure has the step to itself, and the editor's
  // buttons are not polled.
  if (GetCanvasState<State>() == State::EditorSharing) return PaidShareProc();
  if (GetCanvasState<State>() == State::Editor) {
    // Editor lasts for a single step, so the tip is requested once per entry and not on each
    // frame.
    NextCanvasState(State::EditorIdle);
    Advice().ShowTipOnce(AdviceID::Session);
  }
  const int back = Poll(eButtonUniqueType::Back);
  const int button = Poll(eButtonUniqueType::Etc_L2);
  // The buttons have been polled by now, and what they gave is dropped during a tutorial event.
  if (Advice().isTutorialEvent()) return;

  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    // The no callback is empty because staying needs no work: the state is still EditorIdle.
    Dialog().SetMessageSelectSessionEnd({}, [this] { CancelSession(); });
  } else if (back == kNoButton && button >= kCallMembers && button <= kShare) {
    // Back has priority: an editor button counts only if the Back group gave nothing in the same
    // step.
    PlaySe(SeNames::se02_kettei);
    OnEditorButton(button);
  }
}

void CanvasEnsou::OnEditorButton(int button) {
  switch (button) {
    case kCallMembers:
      // When the list cannot be made, a notice appears and the state stays as it was, so the
      // editor goes on.
      if (!CharaChangeList(*topCafeData)) return Dialog().SetMessageEnsouCharaListNoChara();
      canvasPanelCharaList.CanvasOn();
      return NextCanvasState(State::BirdList);
    case kAddEffect:
      AddEffectList();
      canvasPanelEffectList.CanvasOn();
      return NextCanvasState(State::EffectList);
    case kShare:
      // Set before the share starts, so that a return through GoTo is not overwritten even if it
      // comes at once.
      NextCanvasState(State::EditorSharing);
      return StartPaidShare(ShareKind::Edit, GetTotalShareCreateCost(), GoTo(State::Editor));
  }
}

void CanvasEnsou::CancelSession() {
  NextCanvasState(State::Load);
  scCameraCaptureSupportSession->CameraDisable();
  // Drops the seats and effects, which also brings the shown price back to the basic cost.
  InitSessionData();
  CafeController::Instance()->ChangePlaceSpriteGoodsIDMode(false, kNotChosen, nullptr);
}

}  // namespace Qb::Kivo

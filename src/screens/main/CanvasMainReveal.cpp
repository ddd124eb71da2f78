// A bird has brought its card or a secret. The café darkens, the bird lights up,
// hops at a tap and hands over what it has.
#include "engine/Time.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Tween.h"
#include "framework/assets/TextureCacheManager.h"
#include "framework/locale/TextMarkup.h"
#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {
namespace {

// The progress runs from 0 to 1. These are its speed a second, and the points at which things begin.
constexpr float kProgressSpeed = 0.5f;
// The text is the last to finish: its opacity is 2 * 3 * (progress - 0.7), which reaches 1 at a
// progress of about 0.87. The cut comes at 0.9, so a later start or a slower fade would end in a
// visible jump.
constexpr float kSkippedProgress = 0.1f;  // nothing changes any more in the last stretch
constexpr float kDarkenSpeed = 1.5f;
constexpr float collectionFadeInSpeed = 3;
constexpr float collection_setalphaTime = 0.3f;
constexpr float collection_rgbTime = 0.3f;
constexpr float collection_textTime = 0.7f;

constexpr float collectionCharaAnimationTimeMax = 2;
constexpr float kHopSoundSeconds = 1.3f;
constexpr float kBigBirdHeight = 250;

// Valid only until ForgetPendingBird clears the saved index, so whatever needs the bird has to ask
// before that.
int PendingBird() { return CafeSave().GetCollectionKivoIDIndex(); }
bool BringsSecret() { return CafeSave().CollectionEnableCheck(PendingBird()); }

}  // namespace

// Takes one step a call, from Reveal to RevealEnd. RevealLoading and RevealDialog have no case
// here: the first waits for the picture's callback, the second for the dialog to close.
void CanvasMain::CollectionGetWaitingProc() {
  switch (GetCanvasState<State>()) {
    case State::Reveal:
      scCCon->SetSuspendResumeSkip(true);
      eiyouWaitingTimer = 1;
      // Set before the loading starts, because the callback moves on to RevealAppearing. The other
      // way round, a callback that came at once would be overwritten and the reveal would hang.
      NextCanvasState(State::RevealLoading);
      InitCollectionPanel([this] { NextCanvasState(State::RevealAppearing); });
      UpdateCollectionPanel(1);
      break;
    case State::RevealAppearing:
      PollBack();
      eiyouWaitingTimer -= kProgressSpeed * Time::Delta();
      // From 1 down to 0.1 at 0.5 a second takes about 1.8 seconds. The timer is then set to 0 so
      // that the last update draws the finished picture.
      if (eiyouWaitingTimer <= kSkippedProgress) {
        eiyouWaitingTimer = 0;
        NextCanvasState(State::RevealShown);
      }
      UpdateCollectionPanel(eiyouWaitingTimer);
      break;
    case State::RevealShown:
      NextCanvasState(State::RevealWaitForTap);
      break;
    case State::RevealWaitForTap:
      if (Poll(eButtonUniqueType::Back) >= 0) NextCanvasState(State::RevealHop);
      break;
    case State::RevealHop:
      PlayCollectionCharaAnimation();
      NextCanvasState(State::RevealHopping);
      break;
    case State::RevealHopping:
      if (!IsPlayingCollectionCharaAnimation()) NextCanvasState(State::RevealGive);
      break;
    case State::RevealGive:
      HandOverGift();
      break;
    case State::RevealEnd:
      NextCanvasState(OtherSave().IsNotLogined() ? State::Stamp : State::TopIdle);
      scCCon->SetSuspendResumeSkip(false);
      break;
    default:
      break;
  }
}

void CanvasMain::InitCollectionPanel(Action action) {
  canvasPanelCollection.CanvasFastOn();
  const Node& panel = *canvasPanelCollection.goCanvas;
  canvasGroupCollectionFade = &panel.At<GroupAlpha>("PanelFadeScreenCollectionGet");
  imageCollectionChara = &panel.At<Image>("ImageChara");
  simpleAnimeCollectionChara = &panel.At<TweenPlayer>("ImageChara");
  textCollectionMessage = &panel.At<Label>("Text");

  // Runs the action whether or not the picture loaded. Without one the bird is hidden, but the
  // reveal goes on and the gift is not lost.
  const auto arrived = [this, action](bool loaded) {
    imageCollectionChara->SetEnabled(loaded);
    imageCollectionChara->GetNode().SetLocalScale(1.f);
    action();
  };
  LoadPicture(*imageCollectionChara, KivoDataManager::GetCharaImageName(PendingBird()), Fit::NativeSize, arrived);

  const std::string name = CanvasSystem::ConvertRichTextColorTag(EscapeTags(OtherSave().GetGuestUName(PendingBird())));
  const std::string message = SystemText(BringsSecret() ? TextId::kBirdTellsSomething : TextId::kBirdOffersSomething);
  textCollectionMessage->SetText(ReplaceAll(message, Placeholder::kCharaName, name));
  textCollectionMessage->SetEnabled(false);
}

// Takes the part still to go, so 1 is the start and 0 the end. At 0.5 the darkening is at 0.75,
// the bird has light and opacity 3 * (0.5 - 0.3) = 0.6, and the text is still off.
void CanvasMain::UpdateCollectionPanel(float alpha) {
  const float progress = 1 - alpha;
  const auto since = [&](float start) { return collectionFadeInSpeed * (progress - start); };
  canvasGroupCollectionFade->SetAlpha(Clamp01(kDarkenSpeed * progress));

  const float light = Clamp01(since(collection_rgbTime));
  imageCollectionChara->SetColor({light, light, light, Clamp01(since(collection_setalphaTime))});

  if (progress < collection_textTime) return;
  textCollectionMessage->SetEnabled(true);
  textCollectionMessage->SetAlpha(Clamp01(2 * since(collection_textTime)));
}

void CanvasMain::PlayCollectionCharaAnimation() {
  // Relies on the picture having been loaded at its native size, since the node's height chooses
  // the hop.
  simpleAnimeCollectionChara->Play(imageCollectionChara->GetNode().Size().y >= kBigBirdHeight ? "Big" : "Default");
  collectionCharaAnimationTime = collectionCharaAnimationTimeMax;
  collectionCharaAnimationPlayedSe = false;
}

// More than a question: it also advances the clock, so it must be called just once a frame.
bool CanvasMain::IsPlayingCollectionCharaAnimation() {
  collectionCharaAnimationTime -= Time::Delta();
  // The clock runs down from 2, so the sound is due when 0.7 seconds are left.
  const bool soundIsDue = collectionCharaAnimationTime <= collectionCharaAnimationTimeMax - kHopSoundSeconds;
  if (soundIsDue && !std::exchange(collectionCharaAnimationPlayedSe, true)) PlaySe(SeNames::se06_yajirushi);
  return collectionCharaAnimationTime > 0;
}

void CanvasMain::HandOverGift() {
  // Asked once and kept, so that the sound, the dialog and the saving agree on what is given.
  const bool isSecret = BringsSecret();
  const auto closed = [this, isSecret] {
    canvasPanelCollection.CanvasFastOff();
    isSecret ? SecretGetSaveAndClear() : CollectionGetSaveAndClear();
    NextCanvasState(State::RevealEnd);
  };
  NextCanvasState(State::RevealDialog);
  PlaySe(isSecret ? SeNames::se06_yajirushi : SeNames::se09_collection);
  isSecret ? CallSystemSecretPanel(closed) : CallSystemCollectionPanel(closed);
}

void CanvasMain::CallSystemCollectionPanel(Action endAction) {
  const auto show = [this, endAction](std::shared_ptr<Texture> card) {
    // The reveal stays in view until the card's texture has arrived, and only then makes way for
    // the dialog.
    canvasGroupCollectionFade->SetAlpha(0);
    Dialog().SetImageMessageCollectionGet(DataSet::Chara[PendingBird()], Sprite::Of(card), endAction, endAction);
  };
  TextureCacheManager::Instance()->aaLoadSupportTexture.Add(KivoDataManager::GetCollectionImageName(PendingBird()),
                                                            Guard(show));
}

void CanvasMain::CallSystemSecretPanel(Action endAction) {
  const int bird = PendingBird();
  canvasGroupCollectionFade->SetAlpha(0);
  // The number shown is the one that SecretGetSaveAndClear stores on closing: with a saved state
  // of 0, the dialog gets 1 and 1 is saved.
  Dialog().SetImageMessageSecretGet(DataSet::Chara[bird], CafeSave().GetSecretState(bird) + 1, endAction, endAction);
}

void CanvasMain::CollectionGetSaveAndClear() {
  CafeSave().CollectioOn(PendingBird());
  ForgetPendingBird();
}

void CanvasMain::SecretGetSaveAndClear() {
  CafeSave().SetSecretState(PendingBird(), CafeSave().GetSecretState(PendingBird()) + 1);
  ForgetPendingBird();
}

void CanvasMain::ForgetPendingBird() {
  CafeSave().SetCollectionKivoIDIndex(KivoCafeSaveData::kNone);
  // Writes the gift and the cleared index in one save, so that the bird does not hand over the
  // same thing again.
  Saves().SaveShared();
}

}  // namespace Qb::Kivo

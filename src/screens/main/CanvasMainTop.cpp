// The top state: the café's own buttons, and taps on what stands in it.
#include "framework/util/SceneObjects.h"
#include "game/cafe/CafeController.h"
#include "game/music/CafeMusicPlayer.h"
#include "screens/base/Shorthands.h"
#include "screens/book/CanvasZukan.h"
#include "screens/controller/CanvasController.h"
#include "screens/goods/CanvasGoods.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "screens/main/CanvasMain.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "ui/input/ScrapBookTouchHelper.h"

namespace Qb::Kivo {
namespace {

// The value that the Back group gives for the café's own back button; TakeInput answers it with
// the question about leaving the app.
constexpr int kBackButton = 0;

void PlayOwnSound(const std::string& name) { PlaySe(name.empty() ? SeNames::se02_kettei : name); }

}  // namespace

// The first frame in Top only settles the state, and input is taken from the next one on, in
// TopIdle. ShowDueNotice may change the state, which is why the state is read again before
// TakeInput.
void CanvasMain::TopProc() {
  if (GetCanvasState<State>() == State::Top) {
    NextCanvasState(State::TopIdle);
    // A notice that fell due during the rebuild is dropped here, since TakeInput tests this flag
    // before the tutorial and would let it go first.
    if (Advice().isTutorialEvent()) mapTopMessageCheckFlag = false;
    RefreshSyoutaiAndHaneButton();
  } else if (GetCanvasState<State>() == State::TopIdle) {
    if (!Advice().isTutorialEvent()) ShowDueNotice();
    // Another dialog would replace the invitation's notice, and with it the only way out of its state. The update
    // news ends in the top state, whatever mode had begun underneath.
    if (GetCanvasState<State>() != State::InvitationNotice && !canvasUISkip) TakeInput();
  }
}

// One frame of input, in a fixed order: the view is moved, the buttons are polled, a due notice or
// the tutorial may empty the presses, and what is left is acted upon.
void CanvasMain::TakeInput() {
  CafeController::Instance()->CafeTouchCheck();
  const Input& input = Input::Get();
  // While the wheel turns, its own position decides whether the café or a widget over it is meant;
  // otherwise the pointer's does.
  const Vec2 pointer = input.Wheel() != 0 ? input.WheelPosition() : input.PointerPosition();
  if (!canvasPanelTest.isEnable() && !Util::IsPointerOverUIObject(pointer)) CafeScroll(true);

  Presses presses = PollPresses();
  // The message flag is cleared before the check, so it asks for one check only. The error flag is
  // not cleared here. In a frame with such a check the tutorial's filter is passed over.
  if (mapTopMessageCheckFlag || mapTopErrorMessageCheckFlag) {
    mapTopMessageCheckFlag = false;
    MapTopMessageCheckProc();
    if (isSystemMessageActive()) presses = {};  // a question would replace the notice, which hands over the crow's gift
  } else if (Advice().isTutorialEvent()) {
    FilterForTutorial(presses);
  }

  if (presses.back == kBackButton) {
    PlaySe(SeNames::se04_popup);
    scCCon->CallAndroidAppExitSelect();
  }
  if (presses.menu == kMenuButton) OpenMenu();
  OnTopButton(presses.top);

  // A bird's part stays in front only while its page covers the café.
  if (int& focus = CafeMusicPlayer::Instance()->selectKivo; focus >= 1) focus = CafeMusicPlayer::kNoFocus;
  // This comes after the reset above because a tap on a seat may set selectKivo anew. In the other
  // order the choice would be wiped in the frame that made it.
  OnCafeTap(presses.cafe);

  // A button of the screen puts the map's own canvas away. Café taps are left out of the test,
  // since a tap on the sparrow has just switched that canvas on.
  if (presses.back >= 0 || presses.top >= 0 || presses.menu >= 0) {
    CanvasController::ChangeCanvasEnableOne(scCCon->scCanvasMapUI, false);
  }
}

// Passes on one press at most, with back before top, top before menu and menu before the café. If
// back gives 0 and the café gives a slot in the same frame, the result holds back = 0 alone. All
// five groups are polled before the choice, though the value of Cafe_L4 is not used.
CanvasMain::Presses CanvasMain::PollPresses() {
  const int back = Poll(eButtonUniqueType::Back);
  const int top = Poll(eButtonUniqueType::Map_L1);
  const int menu = Poll(eButtonUniqueType::Etc_Menu);
  const int cafe = Poll(eButtonUniqueType::Cafe_L1);
  Poll(eButtonUniqueType::Cafe_L4);

  if (back >= 0) return {.back = back};
  if (top >= 0) return {.top = top};
  if (menu >= 0) return {.menu = menu};
  // A blocked tap is dropped here, before the tutorial can take it for the one that it waits for.
  if (suzumeTouchCanselTimer > 0 || scScrapBookTouchHelper->IsTouchCansel()) return {};
  return {.cafe = cafe};
}

// Empties the presses that the tutorial is not waiting for. The awaited one ends the wait and
// stays in place, so that TakeInput still carries it out.
void CanvasMain::FilterForTutorial(Presses& presses) {
  const auto letThrough = [&](const Presses& awaited) {
    if (presses != awaited) {
      presses = {};
    } else {
      Advice().TutorialWaitingEnd();
    }
  };
  // ResWaiting ends its own wait and then drops the press like the three cases below it. A type
  // without a case leaves the presses as they are.
  switch (static_cast<TutorialWaitType>(Advice().GetTutorialWaitingType())) {
    case TutorialWaitType::MenuOpen:
      return letThrough({.menu = kMenuButton});
    case TutorialWaitType::SusumeSel:
      return letThrough({.cafe = CafeData::kSparrowSlot});
    case TutorialWaitType::ResWaiting:
      Advice().TutorialWaitingEnd();
      [[fallthrough]];
    case TutorialWaitType::SusWaiting:
    case TutorialWaitType::SusumeMenu:
    case TutorialWaitType::NameSet:
      presses = {};
      return;
    default:
      return;
  }
}

CanvasBase& CanvasMain::OpenScreen(eCanvasType type) {
  CanvasBase& screen = *scCCon->GetCanvas(type);
  scCCon->ChangeCanvasEnable(type);
  RestUnder(screen);
  return screen;
}

// Sets both halves of covering the café: where Back leads, and the flag that keeps TopProc from
// taking input. CanvasMenu::OpenCafeCanvas and StartReload clear that flag again.
void CanvasMain::RestUnder(CanvasBase& screen) {
  screen.m_backCanvas = eCanvasType::Main;
  canvasUISkip = true;
}

// The menu opens with the sound of the current song's guest. Without a built café, a known song or
// a sound name, the empty string makes PlayOwnSound fall back to the common one.
void CanvasMain::OpenMenu() {
  const auto& scene = CafeController::Instance()->GetNowCafeData();
  const MusicData* song = scene ? DataSet::Music.Find(scene->selectMusic) : nullptr;
  PlayOwnSound(song ? song->GuestSeName : "");
  OpenScreen(eCanvasType::Menu);
}

void CanvasMain::OnTopButton(int button) {
  // The range relies on the order of the enum: a button whose value lies between kCamera and kShop
  // gets the sound, so a new one placed there gets it too.
  if (button >= kCamera && button <= kShop) PlaySe(SeNames::se02_kettei);
  switch (button) {
    case kCamera:
      StartCameraMode();
      break;
    case kGiftLog:
      OpenScreen(eCanvasType::Orei);
      break;
    case kInvitations:
      static_cast<CanvasSyoutai&>(OpenScreen(eCanvasType::Syoutai)).OnPresentCanvas();
      break;
    case kShop:
      OpenScreen(eCanvasType::Shop);
      break;
    case kTestPanel:
      canvasPanelTest.isEnable() ? canvasPanelTest.CanvasOff() : canvasPanelTest.CanvasOn();
      break;
    case kRebuild:
      // Rebuilds from the save as it stands: with noCafeDataCreate set, neither the clock is
      // checked nor the café caught up.
      DataUpdateCheck(/*noCafeDataCreate=*/true, /*connectionRetry=*/1);
      break;
  }
}

// The conditions are part of the choice: a crow that is not active or a food slot without food
// does not match its branch and has no action of its own.
void CanvasMain::OnCafeTap(int slot) {
  CafeController& stage = *CafeController::Instance();
  if (slot == CafeData::kCrowSlot && stage.IsAdCharacterActive()) {
    PlaySe(SeNames::se02_kettei);
    RewardPopup();
  } else if (slot == CafeData::kFoodSlot && CafeSave().GetFoodID() >= 0) {
    SetMessageSelectGohanChange(CafeSave().GetFoodID(), {});
    PlaySe(SeNames::se02_kettei);
  } else if (slot == CafeData::kSparrowSlot) {
    PlaySe(SeNames::se02_kettei);
    CanvasController::ChangeCanvasEnableOne(scCCon->scCanvasMapUI, true);
    RestUnder(*scCCon->scCanvasMapUI);
    stage.SuzumeChangeMenuAction();
  } else if (slot >= kFirstSeat && slot < kFirstSeat + kSeatCount) {
    OnSeatTap(slot);
  }
}

void CanvasMain::OnSeatTap(int seat) {
  const KivoCafeSaveData& cafe = CafeSave();
  // A successful check leaves the bird's number in usingCharaNumber, so the number is read after
  // the call. A seat without a bird falls through to the goods on it, and an empty seat does
  // nothing.
  if (GameData().isUsingItemChara(cafe, seat)) {
    PlaySe(SeNames::se02_kettei);
    const int bird = GameData().usingCharaNumber;
    static_cast<CanvasZukan&>(OpenScreen(eCanvasType::Zukan)).OnInfoCanvas(bird);
    // The bird is brought to the front of the music only if it can be heard, either because the
    // whole café plays or because this seat does.
    if (cafe.isPlaying || CafeController::Instance()->GetNowCafeData()->charaList[seat].isPlaying()) {
      CafeMusicPlayer::Instance()->selectKivo = seat;
    }
  } else if (const GoodsData* goods = DataSet::Goods.Find(cafe.setItem[seat])) {
    PlayOwnSound(goods->SoundFileName);
    static_cast<CanvasGoods&>(OpenScreen(eCanvasType::Goods)).OpenItemPage(goods->ID);
  }
}

}  // namespace Qb::Kivo

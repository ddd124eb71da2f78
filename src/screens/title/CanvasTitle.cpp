// The title's top state, its language list and the road into the game.
#include "screens/title/CanvasTitle.h"

#include <fmt/format.h>

#include <vector>

#include "framework/assets/Add_PortingDev_Asset.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/AppDefine.h"
#include "framework/system/QbLib_EulaSupport.h"
#include "framework/system/QbLib_System.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoInvitationManager.h"
#include "online/config/AdConfigManager.h"
#include "platform/Platform.h"
#include "screens/base/FileTroubles.h"
#include "screens/base/LanguageList.h"
#include "screens/base/Shorthands.h"
#include "screens/title/TitleScene.h"

namespace Qb::Kivo {
namespace {

constexpr float kUncoverSeconds = 0.8f;
constexpr float kCoverSeconds = 0.5f;
constexpr double kShortestConnection = 8;  // seconds; time to read the advice about the sound
// A fading window counts as gone at this alpha, so the wait does not hang on an exact zero.
constexpr float kAsGoodAsClear = 0.001f;

bool KnowsServerTime() { return QbLib_System::IsProtectLastResponseDateTimeTicksEnabled(); }
void OpenPage(const std::string& address) { platform::Platform::Get().OpenUrl(address); }

}  // namespace

void CanvasTitle::StartConnection(FetchCallback callback) {
  AdConfigManager::Ensure().UpdateDateTime(std::move(callback));
}
void CanvasTitle::AddAdConfigManager() { AdConfigManager::Ensure(); }
void CanvasTitle::PlayTitleSe() { PlaySe(SeNames::se10_title); }
void CanvasTitle::PlayLogoSE() { PlaySe(SeNames::se09_collection); }

// Runs in the first frame of the top state, and again after a received transfer or a new game has
// replaced the save files.
void CanvasTitle::PreLoadBGM() {
  // The language is read once, before the first title; what else was kept before now an earlier visit was told, or
  // the café found again.
  std::vector<platform::KeptFile> language = platform::TakeKeptFiles();
  // Entries other than the language are dropped from this first take; the second take, after the
  // reads below, brings what those reads kept aside.
  std::erase_if(language, [](const auto& file) { return SavedThingOf(file.file) != SavedThing::Language; });
  std::vector<SavedThing> read;
  // The private save is not read into memory here: the café reads it, after a device change may have replaced it. Read
  // from its whole copies, it is written whole again all the same.
  const bool sharedRead = Saves().LoadShared();
  // The private save is checked only once the shared one has loaded. The flag passed to
  // DescribeKeptFiles below is therefore true in one case: the shared save was read and the
  // private one failed its check.
  const bool privateRead = sharedRead && Saves().CheckLoadable(SaveFiles::kFirstPrivateFile);
  if (privateRead) read.push_back(SavedThing::Game);
  // The café fills its managers from these later. Read here by managers of their own, a damaged one is kept aside now
  // and told of before the player plays on.
  if (PhotoAlbumManager().LoadPhotoAlbumFile()) read.push_back(SavedThing::Albums);
  if (PhotoInvitationManager().LoadPhotoInvitationFile()) read.push_back(SavedThing::Invitations);
  std::vector<platform::KeptFile> kept = platform::TakeKeptFiles();
  std::ranges::move(language, std::back_inserter(kept));  // named last, as it is told
  unreadFiles = DescribeKeptFiles(kept, read, sharedRead && !privateRead);
  Add_PortingDev_Asset::Instance()->PreLoadBGM(CafeSave().selectMusic);
}

void CanvasTitle::InitOriginal() {
  CreateNCMB();
  versionText->SetText(fmt::format("Ver {}", kAppVersion));
  // The empty callback means that nobody waits for this answer. Without a known server time the
  // request is left to State::Connect, which does wait.
  if (KnowsServerTime() && enableEula) StartConnection({});
}

void CanvasTitle::ResetCanvasOrginal(bool) {
  BindPanels({&canvasPanelMain, &canvasPanelLanguage, &canvasPanelKisyu, &canvasPanelSystem, &canvasPanelFade,
              &canvasPanelEula, &canvasPanelConnecting, &canvasPanelNcmb});
  // The cover goes on in full at once and then fades over kUncoverSeconds, so the title appears
  // from behind it.
  canvasPanelFade.CanvasFastOn();
  canvasPanelFade.fadeTime = kUncoverSeconds;
  canvasPanelFade.CanvasOff();
}

// Gives back an action that changes the state when it is called, as the message window's answers
// need; the state is captured by value.
CanvasTitle::Action CanvasTitle::GoTo(State state) {
  return [this, state] { NextCanvasState(state); };
}

// Goes to TopIdle and not to Top, which would play the title's sound and run PreLoadBGM again.
void CanvasTitle::CloseWindow(CanvasPanelList& panel) {
  panel.CanvasOff();
  NextCanvasState(State::TopIdle);
}

void CanvasTitle::MyUpdateProc(int state) {
  // Tests the state handed in for this frame, so a change made by one proc does not send the same
  // frame into another group's proc.
  const auto isIn = [state](State first) { return StateGroup(state) == StateGroup(static_cast<int>(first)); };
  if (isIn(State::Top)) TopProc();
  if (isIn(State::Language)) LanguageProc();
  if (isIn(State::Transfer)) Kisyu();
  if (isIn(State::Issued)) NcmbProc();
  if (isIn(State::Start)) SceneEndProc();
  // The message window can lie over any of the groups above, so its answer is read whatever the
  // state.
  if (canvasPanelSystem.isEnable()) SystemProc();
}

void CanvasTitle::TopProc() {
  if (GetCanvasState<State>() == State::Top) {
    NextCanvasState(State::TopIdle);
    PlayTitleSe();
    PreLoadBGM();
  }
  // The notice comes before the buttons: in the frame that opens it, and as long as it stands, a
  // press on the title is passed over.
  if (GetCanvasState<State>() == State::TopNotice || TellOfKeptFiles()) return;
  switch (buttonSelect) {
    case kDeviceChange:
      canvasPanelKisyu.CanvasOn();
      ReturnToTransferWindow();
      break;
    case kPrivacyPolicy:
      OpenPage(KivoA::Define::PrivacyPolicyURL());
      break;
    case kLanguage:
      LanguageDataInit();
      canvasPanelLanguage.CanvasOn();
      NextCanvasState(State::Language);
      break;
    case kStart:
      // Loaded afresh, since the choice hangs on it: a game on offer under a code leads to the
      // issued-code window (500), any other to the road into the game (900).
      LoadNcmbDataCode();
      if (ncmbDataCode->IsBackupTransferred()) canvasPanelNcmb.CanvasOn();
      NextCanvasState(ncmbDataCode->IsBackupTransferred() ? State::Issued : State::Start);
      break;
    default:
      // Leaves before the sound that the handled buttons share.
      return;
  }
  PlaySe(SeNames::se02_kettei);
}

// Here the player sees it before playing on; the tutorial that a new game begins with holds the café's notices back.
bool CanvasTitle::TellOfKeptFiles() {
  // With a message already open the text stays in unreadFiles and is tried again in a later frame.
  if (unreadFiles.empty() || canvasPanelSystem.isEnable()) return false;
  NextCanvasState(State::TopNotice);
  // The exchange empties unreadFiles, so the same loss is told once. Both answers lead back to
  // TopIdle.
  InitSystemPanel(eTitleSysMesType::WindowText, {std::exchange(unreadFiles, {})}, GoTo(State::TopIdle),
                  GoTo(State::TopIdle));
  return true;
}

// --- The language

void CanvasTitle::LanguageDataInit() {
  FillLanguageList(*scScrollListLanguageData, std::bind_front(&CanvasTitle::LanguageListCallBack, this));
  // Forgets a tap left over from an earlier opening of the list.
  LanguageListCallbackIndex = kNoRow;
  textDateTimeButton = GetNode().Find<Label>("PanelWindowLanguage/ButtonD/Text");
  if (textDateTimeButton) textDateTimeButton->GetNode().Parent()->SetActive(false);
}

// Just notes the tap; LanguageProc acts on it in its next run, where it can be weighed against the
// close button.
void CanvasTitle::LanguageListCallBack(int index, const std::vector<int>& value) {
  LanguageListCallbackIndex = index;
  LanguageListCallbackValue = value;
  PlaySe(SeNames::se02_kettei);
}

void CanvasTitle::RefreshDateTime() {
  if (!textDateTimeButton) return;
  textDateTimeButton->SetText(KnowsServerTime()
                                  ? QbLib_System::ConvertToDateAndTimeString(QbLib_System::DateTimeBuildTime, false)
                                  : "---/--/-- --:--");
}

void CanvasTitle::LanguageProc() {
  NextCanvasState(State::LanguageIdle);
  // Taking the row and resetting it in one step makes a tap count for a single frame. Without a
  // tap the lookup below gets kNoRow, hence the test of picked.
  const int row = std::exchange(LanguageListCallbackIndex, kNoRow);
  const auto* picked = scScrollListLanguageData->GetContentsCallBackValue(row);
  // Close wins over a tap in the same frame, and the tap is already used up by then.
  if (buttonSelect == kClose) {
    PlaySe(SeNames::se03_modori);
    CloseWindow(canvasPanelLanguage);
  } else if (picked && buttonSelect == kNoButton) {
    ChooseLanguage(*picked);
    CloseWindow(canvasPanelLanguage);
  }
}

// --- The road into the game

void CanvasTitle::SceneEndProc() {
  // One step a frame: 900 covers the screen, 901 waits for the cover, 910 opens the terms (920,
  // 930) or skips them, 950 checks the server's time (951) or skips it, then 980, 985 and 990
  // follow. The waiting states without a case here are left by a button or an answer.
  switch (GetCanvasState<State>()) {
    case State::Start:
      canvasPanelFade.CanvasOn();
      canvasPanelFade.fadeTime = kCoverSeconds;
      return NextCanvasState(State::StartCovering);
    case State::StartCovering:
      if (canvasPanelFade.Alpha() >= 1) NextCanvasState(State::Terms);
      return;
    case State::Terms:
      QbLib_EulaSupport::Init();
      if (QbLib_EulaSupport::IsAllAccepted() || !enableEula) return NextCanvasState(State::Connect);
      canvasPanelEula.CanvasOn();
      InitEULA();
      PlaySe(SeNames::se04_popup);
      return NextCanvasState(State::TermsOpen);
    case State::TermsClosing:
      // Waits until the terms have faded, so that the connecting window does not open over them.
      if (canvasPanelEula.Alpha() <= kAsGoodAsClear) NextCanvasState(State::Connect);
      return;
    case State::Connect:
      return KnowsServerTime() ? NextCanvasState(State::Ready) : BeginServerTimeCheck();
    case State::Connecting:
      return ProcConnectionDot();
    case State::ConnectFailed:
      NextCanvasState(State::ConnectFailedMessage);
      // Taking off the cover brings the title back in TopIdle, where the player can press start
      // again.
      return SetMessageInitialNetworkTimeError([this] { CloseWindow(canvasPanelFade); });
    case State::Ready:
      return NextCanvasState(State::Load);
    case State::Load:
      // Loading falls to the default branch, so the scene change is started once.
      TitleScene::Instance()->StartChangeScene();
      return NextCanvasState(State::Loading);
    default:
      return;
  }
}

void CanvasTitle::InitEULA() {
  Node& panel = *canvasPanelEula.goCanvas;
  panel.At("ImageWindow/ButtonEULA/ImageUpdate").SetActive(QbLib_EulaSupport::isEulaUpdate());
  panel.At("ImageWindow/ButtonPP/ImageUpdate").SetActive(QbLib_EulaSupport::isPrivacyPolicyUpdate());
  canvasGroupEulaDisagreeMessagePanel = &panel.At<GroupAlpha>("ImageWindowDe");
  canvasGroupEulaDisagreeMessagePanel->SetAlpha(0);
  canvasGroupEulaDisagreeMessagePanel->GetNode().SetActive(true);
}

void CanvasTitle::PushButtonEULA(int index) {
  // The buttons still take taps while their window fades out.
  if (GetCanvasState<State>() != State::TermsOpen) return;
  switch (index) {
    case kDisagree:
      // Declining saves nothing: cover and terms both go, and the title is back.
      canvasPanelFade.CanvasOff();
      CloseWindow(canvasPanelEula);
      break;
    case kAgree:
      canvasPanelEula.CanvasOff();
      NextCanvasState(State::TermsClosing);
      QbLib_EulaSupport::SaveAccepted();
      break;
    case kTermsPage:
      OpenPage(KivoA::Define::TermsURL());
      break;
    case kPrivacyPage:
      OpenPage(KivoA::Define::PrivacyPolicyURL());
      break;
    default:
      return;
  }
  PlaySe(SeNames::se02_kettei);
}

void CanvasTitle::BeginServerTimeCheck() {
  NextCanvasState(State::Connecting);
  InitConnectionDot();
  canvasPanelConnecting.CanvasOn();
  const Node& window = canvasPanelConnecting.goCanvas->At("Window");
  window.Child(0).At<Label>().SetText(SystemText(TextId::kSoundNotice));
  window.Child(1).At<Label>().SetText(SystemText(TextId::kUnmuteAdvice));
  StartRoutine(ConnectionRoutine());
}

Routine CanvasTitle::ConnectionRoutine() {
  // Shared with the callback, so an answer that comes after the routine is gone still writes to
  // live memory.
  const auto status = std::make_shared<ConfigRequestStatus>(ConfigRequestStatus::Pending);
  StartConnection([status](const ConfigResponse& response) {
    *status = response.Succeeded() ? ConfigRequestStatus::Success : ConfigRequestStatus::Failed;
  });
  double elapsed = 0;
  // A failure ends the wait at once, a success is held back until kShortestConnection has passed.
  // Success after 2 seconds closes the window at 8, success after 11 closes it in the next frame,
  // and failure after 2 closes it then. A pending request has no limit in this loop.
  while (*status != ConfigRequestStatus::Failed &&
         (*status == ConfigRequestStatus::Pending || elapsed < kShortestConnection)) {
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  canvasPanelConnecting.CanvasOff();
  NextCanvasState(*status == ConfigRequestStatus::Success ? State::Ready : State::ConnectFailed);
}

}  // namespace Qb::Kivo

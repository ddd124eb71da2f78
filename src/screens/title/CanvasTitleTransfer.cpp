// The title's windows for moving the game to another device, and the one that stands in the way of "start" while the
// game is on offer under a code.
#include "engine/widgets/Widgets.h"
#include "framework/locale/TextMarkup.h"
#include "framework/save/FilePathUtil.h"
#include "game/cafe/CafeData.h"
#include "online/transfer/GameFiles.h"
#include "online/transfer/Util.h"
#include "screens/base/Shorthands.h"
#include "screens/title/CanvasTitle.h"

namespace Qb::Kivo {
namespace {

using QbLib::DataTransfer::StoreData;
using QbLib::DataTransfer::TransferState;
using QbLib::DataTransfer::Util::CodeUnits;
using QbLib::DataTransfer::Util::IsValidPassword;
using QbLib::DataTransfer::Util::UtcNow;

constexpr float kTimeOutSeconds = 60;
// Given to the manager and also used in ConvertCodeString to work out the expiry shown to the
// player; both must keep using the same value.
constexpr int kHoldingHours = 24;

// A field is told about once something is typed into it.
int HintUnless(bool fits, const std::string& typed, int hint) { return fits || typed.empty() ? TextId::kNone : hint; }

// The second field is not blamed while the first is invalid. A bad password with a different
// repeat gives just the length hint; a valid one with a different repeat gives just the second
// hint; a valid one with an empty repeat gives no hint, yet does not hold.
CanvasTitle::Verdict IsPasswordTwice(const CanvasTitle::Typed& typed) {
  const auto& [password, again] = typed;
  const bool valid = IsValidPassword(password), same = again == password;
  return {HintUnless(valid, password, TextId::kPasswordLengthHint),
          HintUnless(same || !valid, again, TextId::kPasswordsDifferHint), valid && same};
}

// The code is measured after AsTransferCode has converted it, so the length that counts is that of
// the converted form and not of the raw typing.
CanvasTitle::Verdict IsCodeAndPassword(const CanvasTitle::Typed& typed) {
  const bool isCode = CodeUnits(TransferState::AsTransferCode(typed.first)) == TransferState::TransferCodeLength;
  const bool valid = IsValidPassword(typed.second);
  return {HintUnless(isCode, typed.first, TextId::kCodeLengthHint),
          HintUnless(valid, typed.second, TextId::kPasswordLengthHint), isCode && valid};
}

void ShowHint(Label& label, int hint) {
  const std::string text = hint == TextId::kNone ? std::string() : SystemText(hint);
  // CheckButton comes here in every frame of typing, so the label is touched only when its text
  // changes.
  if (label.Text() != text) label.SetText(text);
}

void ResetInputField(InputField& field, int placeholder, bool masked) {
  field.SetText({});
  field.SetPlaceholder(SystemText(placeholder));
  field.SetMasked(masked);
}

}  // namespace

void CanvasTitle::CreateNCMB() {
  fireStoreManager = FireStoreManager::Instance();
  InitNCMBSetting(*fireStoreManager, false);
  // The manager has its folder and file list by now, and the transfer state is loaded after this
  // step, so it reflects whatever the step leaves on disk.
  fireStoreManager->FinishReceivedDocument();
  LoadNcmbDataCode();
}

void CanvasTitle::InitNCMBSetting(FireStoreManager& manager, bool isAllFiles) {
  auto files = TransferredFiles();
  // The transfer state's own file joins the list on request only; CreateNCMB passes false and
  // keeps it out.
  if (isAllFiles) files.emplace_back(TransferState::SaveFileName);
  manager.SetRootFolderPath(QbLib::DataTransfer::FilePathUtil::GetPrivateRoot());
  manager.SetFileList(std::move(files));
  manager.SetTimeOutTime(kTimeOutSeconds);
  manager.SetHoldingTime(kHoldingHours);
  manager.SetDataStoreDataVersion(CafeVersion::Version);
}

void CanvasTitle::DeleteNCMB() {
  // The test lets this run when CreateNCMB has not, or a second time after the pointer was
  // cleared.
  if (fireStoreManager) fireStoreManager->GetNode().Destroy();
  fireStoreManager = nullptr;
}

// Creates the state object once and then reads into it again. Callers use this before each
// decision that hangs on whether a code is out.
void CanvasTitle::LoadNcmbDataCode() {
  if (!ncmbDataCode) ncmbDataCode = std::make_shared<TransferState>();
  ncmbDataCode->Load();
}

std::string CanvasTitle::ConvertCodeString(std::string text) {
  LoadNcmbDataCode();
  // Without a code the text shows dashes, as many as a code has characters, so both placeholders
  // are filled in either case.
  std::string code(TransferState::TransferCodeLength, '-');
  std::string expiry = "----/--/-- --:--";
  if (ncmbDataCode->IsBackupTransferred()) {
    code = ncmbDataCode->TransferCode;
    // The end is the time of issue plus the holding time: a code issued at 10:00 shows 10:00 of
    // the next day.
    const int64_t end = ncmbDataCode->LocalTime().UnixMillis() + kHoldingHours * kMillisPerHour;
    expiry = FormatDateTime(DateTime::FromUnixMillis(end), "yyyy/MM/dd HH:mm", "en-US");
  }
  return ReplaceAll(ReplaceAll(std::move(text), Placeholder::kCode, code), Placeholder::kExpiry, expiry);
}

// The device-change and issued-code windows have the same node names, so one function fills both;
// they differ in the button texts.
void CanvasTitle::FillTransferWindow(const CanvasPanelList& panel, int firstButtonText, int secondButtonText) {
  const Node& window = panel.goCanvas->At("ImageWindow");
  window.At<Label>("PanelTitle/Text").SetText(SystemText(TextId::kModelChange));
  window.At<Label>("PanelText/Text").SetText(ConvertKakkoToRichTextColorTag(SystemText(TextId::kTransferSteps)));
  // Code and expiry go in first and the brackets are converted last, or the placeholders would be
  // taken for highlights.
  window.At<Label>("PanelTextWaku/Text")
      .SetText(ConvertKakkoToRichTextColorTag(ConvertCodeString(SystemText(TextId::kIssuedCode))));
  window.At<Label>("PanelButton1/Button/Text").SetText(SystemText(firstButtonText));
  window.At<Label>("PanelButton2/Button/Text").SetText(SystemText(secondButtonText));
}

// --- The device-change window

void CanvasTitle::InitKisyuHenPanel() {
  // The first button's text hangs on the loaded state. ChooseTransfer makes the same test when it
  // is pressed, and the two must agree: with a code out it deletes, without one it sends.
  LoadNcmbDataCode();
  canvasPanelKisyu.goCanvas->At("ImageWindow").SetActive(true);
  canvasPanelKisyu.goCanvas->At("InputWindow").SetActive(false);
  FillTransferWindow(canvasPanelKisyu,
                     ncmbDataCode->IsBackupTransferred() ? TextId::kDeleteCode : TextId::kSendGameData,
                     TextId::kReceiveGameData);
}

void CanvasTitle::ReturnToTransferWindow() {
  InitKisyuHenPanel();
  NextCanvasState(State::Transfer);
}

// Typing happens in a second window on the same panel, which takes the place of the first until
// ReturnToTransferWindow swaps them back. The second field holds a password in both uses and is
// masked; the first is masked for sending, but shows the code when receiving.
void CanvasTitle::OpenCodeWindow(int textNo, int placeholder1, int placeholder2, int buttonText, bool firstIsPassword) {
  Node& window = canvasPanelKisyu.goCanvas->At("InputWindow");
  canvasPanelKisyu.goCanvas->At("ImageWindow").SetActive(false);
  window.SetActive(true);
  window.At<Label>("PanelText/Text").SetText(SystemText(textNo));
  window.At<Label>("PanelButton1/Button/Text").SetText(SystemText(buttonText));
  ResetInputField(window.At<InputField>("PanelInput1/InputField"), placeholder1, firstIsPassword);
  ResetInputField(window.At<InputField>("PanelInput2/InputField"), placeholder2, true);
}

// What was typed, when the rule holds for it. The confirm button follows the rule.
std::optional<CanvasTitle::Typed> CanvasTitle::CheckButton(InputRule rule) {
  const Node& window = canvasPanelKisyu.goCanvas->At("InputWindow");
  const Typed typed{window.At<InputField>("PanelInput1/InputField").Text(),
                    window.At<InputField>("PanelInput2/InputField").Text()};
  const Verdict verdict = rule(typed);
  window.At<Button>("PanelButton1/Button").SetInteractable(verdict.holds);
  ShowHint(window.At<Label>("PanelHint1"), verdict.firstHint);
  ShowHint(window.At<Label>("PanelHint2"), verdict.secondHint);
  return verdict.holds ? std::optional(typed) : std::nullopt;
}

// What was typed, in the frame in which it is confirmed.
std::optional<CanvasTitle::Typed> CanvasTitle::PollCodeWindow(InputRule rule) {
  // Checked before the buttons are looked at, so hints and the confirm button follow the typing in
  // each frame.
  auto typed = CheckButton(rule);
  if (buttonSelect == kClose) {
    PlaySe(SeNames::se03_modori);
    ReturnToTransferWindow();
  }
  // A confirm is dropped while the rule fails, and a close ends here too, because it is not
  // kFirst.
  if (buttonSelect != kFirst || !typed) return std::nullopt;
  PlaySe(SeNames::se02_kettei);
  return typed;
}

void CanvasTitle::Kisyu() {
  const Action back = [this] { ReturnToTransferWindow(); };
  // The states go in pairs, one that prepares a step and one that waits. Sending runs 220, 221,
  // 230, 231, 235, 240, 241 and back to 220. 235, 241 and their like fall to the default branch
  // and are left by a callback or by an answer in the message window.
  switch (GetCanvasState<State>()) {
    case State::Transfer:
      return NextCanvasState(State::TransferIdle);
    case State::TransferIdle:
      return ChooseTransfer();
    case State::Send:
      OpenCodeWindow(TextId::kSetPassword, TextId::kPasswordHint, TextId::kEnterAgain, TextId::kSendGameData, true);
      return NextCanvasState(State::SendTyping);
    case State::SendTyping:
      // The rule has found both fields equal, so the first one is enough.
      if (const auto typed = PollCodeWindow(IsPasswordTwice)) SendGame(typed->first);
      return;
    case State::Sent:
      // Moved on before the message opens, so the next frame does not open it again.
      NextCanvasState(State::SentMessage);
      if (ncmbCreateCodeResult != FireStoreManager::CreateCodeResult::Success) return SetSystemPanelNetworkError(back);
      // The code is read from the state object that SendGame handed to CreateCode.
      return SetSystemPanelCreateCodeOK(ncmbDataCode->TransferCode, back);
    case State::Receive:
      OpenCodeWindow(TextId::kEnterCodeAndPassword, TextId::kCodeHint, TextId::kPasswordHint, TextId::kReceiveGameData,
                     false);
      return NextCanvasState(State::ReceiveTyping);
    case State::ReceiveTyping:
      if (const auto typed = PollCodeWindow(IsCodeAndPassword)) ReceiveGame(*typed);
      return;
    case State::Received:
      NextCanvasState(State::ReceivedMessage);
      return ShowReceiveResult();
    case State::Delete:
      NextCanvasState(State::DeleteWaiting);
      return AskToDeleteCode(State::Transfer, State::Deleted);
    case State::Deleted:
      NextCanvasState(State::DeleteWaiting);
      return ShowDeleteResult(canvasPanelKisyu, State::Transfer);
    default:
      return;
  }
}

void CanvasTitle::ChooseTransfer() {
  if (buttonSelect == kClose) {
    PlaySe(SeNames::se03_modori);
    CloseWindow(canvasPanelKisyu);
  } else if (buttonSelect == kFirst) {
    PlaySe(SeNames::se02_kettei);
    LoadNcmbDataCode();
    // Decided from the state just loaded, not from the button's text.
    NextCanvasState(ncmbDataCode->IsBackupTransferred() ? State::Delete : State::Send);
  } else if (buttonSelect == kSecond) {
    PlaySe(SeNames::se02_kettei);
    NextCanvasState(State::Receive);
  }
}

// Both read or replace the save files on disk, which must first hold every save begun.
void CanvasTitle::SendGame(const std::string& password) {
  Saves().WaitForWrites();
  NextCanvasState(State::Sending);
  // Starts as a failure, so that a success left by an earlier attempt cannot be taken for this
  // one's result.
  ncmbCreateCodeResult = FireStoreManager::CreateCodeResult::UploadError;
  fireStoreManager->CreateCode(ncmbDataCode, password, UtcNow(), Guard([this](auto result) {
                                 ncmbCreateCodeResult = result;
                                 NextCanvasState(State::Sent);
                               }));
}

void CanvasTitle::ReceiveGame(const Typed& typed) {
  Saves().WaitForWrites();
  NextCanvasState(State::Receiving);
  // Preset to a failure for the same reason as in SendGame.
  ncmbDataSendResult = FireStoreManager::SendCodeResult::CodeNone;
  fireStoreManager->SendCode(typed.first, typed.second, UtcNow(), Guard([this](auto result, auto newState) {
                               ncmbDataSendResult = result;
                               // The answer may bring no new state; the one in hand is then kept.
                               if (newState) ncmbDataCode = newState;
                               NextCanvasState(State::Received);
                             }));
}

void CanvasTitle::ShowReceiveResult() {
  const Action back = [this] { ReturnToTransferWindow(); };
  switch (ncmbDataSendResult) {
    case FireStoreManager::SendCodeResult::Success:
      return SetSystemPanelRestoreOK([this] {
        CloseWindow(canvasPanelKisyu);
        // The save files on disk are new, so they are read again; what could not be read is told
        // once the title is back in TopIdle.
        PreLoadBGM();
      });
    case FireStoreManager::SendCodeResult::NetworkError:
      return SetSystemPanelNetworkError(back);
    case FireStoreManager::SendCodeResult::VersionError:
      // Returns to the title, while the other failures go back to the transfer window for another
      // try.
      return SetSystemPanelVersionError([this] { CloseWindow(canvasPanelKisyu); });
    case FireStoreManager::SendCodeResult::NoRoom:
      return SystemPanelTextSet(TextId::kTransferNoRoom, back, back);
    case FireStoreManager::SendCodeResult::Unconfirmed:
      return SystemPanelTextSet(TextId::kTransferUnconfirmed, back, back);
    default:
      return SetSystemPanelCodeNone(back);
  }
}

// Serves both windows, which pass their own states. No goes to cancelled at once; yes starts the
// request, and answered is set when the result arrives. Until then the caller's waiting state does
// nothing: from the device-change window that is 270, 271, then 272.
void CanvasTitle::AskToDeleteCode(State cancelled, State answered) {
  SystemPanelTextSelect(TextId::kDeleteCodeQuestion, GoTo(cancelled), [this, answered] {
    fireStoreManager->CancelCode(ncmbDataCode, UtcNow(), Guard([this, answered](auto result) {
                                   ncmbCancelResult = result;
                                   NextCanvasState(answered);
                                 }));
  });
}

void CanvasTitle::ShowDeleteResult(CanvasPanelList& panel, State failed) {
  // The panel is captured by reference and used when the message is answered, long after this
  // call; both callers pass a member of this canvas.
  const Action close = [this, &panel] { CloseWindow(panel); };
  switch (ncmbCancelResult) {
    case FireStoreManager::CancelCodeResult::Success:
      return SystemPanelTextSet(TextId::kCodeDeleted, close, close);
    case FireStoreManager::CancelCodeResult::NetworkError:
      // On a failure the window stays open and failed names the state in which it takes buttons
      // again.
      return SetSystemPanelNetworkError(GoTo(failed));
    case FireStoreManager::CancelCodeResult::CodeNone:
      return SystemPanelTextSet(TextId::kCodeDeleteFailed, GoTo(failed), GoTo(failed));
  }
}

// --- The issued-code window

void CanvasTitle::InitNcmbPanel() { FillTransferWindow(canvasPanelNcmb, TextId::kDeleteCode, TextId::kNewGame); }

void CanvasTitle::NcmbProc() {
  switch (GetCanvasState<State>()) {
    case State::Issued:
      InitNcmbPanel();
      return NextCanvasState(State::IssuedIdle);
    case State::IssuedIdle:
      if (buttonSelect == kClose) {
        PlaySe(SeNames::se03_modori);
        CloseWindow(canvasPanelNcmb);
      } else if (buttonSelect == kFirst || buttonSelect == kSecond) {
        PlaySe(SeNames::se02_kettei);
        NextCanvasState(buttonSelect == kFirst ? State::IssuedDelete : State::IssuedNewGame);
      }
      return;
    case State::IssuedDelete:
      NextCanvasState(State::IssuedWaiting);
      // A no leads to IssuedIdle and not to Issued, as the window is still filled.
      return AskToDeleteCode(State::IssuedIdle, State::IssuedDeleted);
    case State::IssuedDeleted:
      NextCanvasState(State::IssuedWaiting);
      return ShowDeleteResult(canvasPanelNcmb, State::IssuedIdle);
    case State::IssuedNewGame:
      NextCanvasState(State::IssuedWaiting);
      return SystemPanelTextSelect(TextId::kNewGameQuestion, GoTo(State::IssuedIdle), [this] { BeginNewGame(); });
    default:
      return;
  }
}

// Puts the starting files in place, then saves a fresh transfer state, and swaps ncmbDataCode only
// when both have worked. After a failure the old state object is kept and the issued-code window
// stays open.
void CanvasTitle::BeginNewGame() {
  if (!StoreData::Restore(QbLib::DataTransfer::FilePathUtil::GetPrivateRoot(), SealInitializePack())) {
    return SetSystemPanelNetworkError(GoTo(State::IssuedIdle));
  }
  auto fresh = std::make_shared<TransferState>();
  fresh->RenewTransferCode();
  // The state file that still names the code would lock the new game at the next start.
  if (!fresh->Save()) return SetSystemPanelNetworkError(GoTo(State::IssuedIdle));
  ncmbDataCode = std::move(fresh);
  CloseWindow(canvasPanelNcmb);
  // Reads the replaced files in again; the player is back at the title and has to press start once
  // more.
  PreLoadBGM();
}

}  // namespace Qb::Kivo

// The title's own message window.
#include "engine/widgets/InputField.h"
#include "framework/locale/TextMarkup.h"
#include "screens/base/Answers.h"
#include "screens/base/Shorthands.h"
#include "screens/base/TextFrame.h"
#include "screens/title/CanvasTitle.h"

namespace Qb::Kivo {
namespace {

using enum CanvasTitle::eTitleSysMesType;

std::string Marked(int textNo) { return ConvertKakkoToRichTextColorTag(SystemText(textNo)); }

}  // namespace

// One window serves all the messages. The type decides which parts show, and both actions of the
// message before are replaced. Texts left out of the braces are empty, which clears what an
// earlier message wrote.
void CanvasTitle::InitSystemPanel(eTitleSysMesType type, const MessageTexts& texts, Action no, Action yes) {
  callBackMethodNo = std::move(no);
  callBackMethodYes = std::move(yes);
  canvasPanelSystem.CanvasOn();

  // A question shows the pair of select buttons, every other type the single OK.
  const bool isQuestion = type == WindowTextSelect || type == WindowTextWakuTextSelect;
  const Node& window = canvasPanelSystem.goCanvas->At("ImageWindow");
  canvasPanelSystem.goCanvas->At("PanelFadeScreen").SetActive(type != WindowTextNoFade);
  window.At("PanelClose").SetActive(type == WindowTextInput);
  window.At("PanelTextWaku").SetActive(type == WindowTextWakuTextSelect);
  window.At("PanelText2").SetActive(type == WindowTextWakuTextSelect);
  window.At("PanelInput").SetActive(type == WindowTextInput || type == WindowTextInputReadOnly);
  window.At("PanelSelect").SetActive(isQuestion);
  window.At("PanelOK").SetActive(!isQuestion);
  window.At("PanelCancel").SetActive(false);

  SetFramedText(window.At<Label>("PanelText1/Text"), texts.main);
  SetFramedText(window.At<Label>("PanelText2/Text"), texts.second);
  // The framed text goes into the label and the field alike, and the type decides which is seen: a
  // transfer code shows in the field while the frame is hidden, a backup's day and balances the
  // other way round.
  window.At<Label>("PanelTextWaku/Text").SetText(texts.framed);
  auto& field = window.At<InputField>("PanelInput/ImageInputWindow/InputField");
  field.SetText(texts.framed);
  // Set at each opening, because typing and read-only messages use the same field.
  field.readOnly = type == WindowTextInputReadOnly;
}

void CanvasTitle::SystemProc() {
  // Any other press, or none, leaves the window open with its actions in place.
  if (!IsAnswer(buttonSelect)) return;
  PlayAnswerSe(buttonSelect, m_closeButtonSeEnabled, m_yesButtonBuySeEnabled);
  // Closed before the action runs, since the action may open the next message in this same window.
  canvasPanelSystem.CanvasOff();
  // The action is moved out before it is called. BeginNewGame, run as a yes, can fail and open an
  // error message; that assigns callBackMethodYes anew, which would destroy the function while it
  // still runs.
  const Action action = std::exchange(buttonSelect == kAnswerYes ? callBackMethodYes : callBackMethodNo, {});
  // An empty action is allowed and just closes the window.
  if (action) action();
}

// OK answers no, so the action for a plain message must be in the no slot; the wrappers below that
// take one action pass it for both.
void CanvasTitle::SystemPanelTextSet(int textNo, Action no, Action yes) {
  InitSystemPanel(WindowText, {Marked(textNo)}, no, yes);
}

void CanvasTitle::SystemPanelTextSelect(int textNo, Action no, Action yes) {
  InitSystemPanel(WindowTextSelect, {Marked(textNo)}, no, yes);
}

void CanvasTitle::SystemPanelTextInputReadOnly(int textNo, const std::string& code, Action no, Action yes) {
  // The code is the second of the texts, the framed one, and so ends up in the field and not in
  // the sentence.
  InitSystemPanel(WindowTextInputReadOnly, {Marked(textNo), code}, no, yes);
}

void CanvasTitle::SystemPanelTextInput(int textNo, Action no, Action yes) {
  InitSystemPanel(WindowTextInput, {Marked(textNo)}, no, yes);
}

void CanvasTitle::SystemPanelWakuTextSelect(int textNo1, int textNo2, int textNo3, const std::string& daytime,
                                            int pointNomal, int pointSP, Action no, Action yes) {
  // The placeholders go first, or their brackets would be taken for highlights.
  std::string framed = ReplaceAll(SystemText(textNo2), Placeholder::kDate, daytime);
  // Each replacement works on the result of the one before; the finished string is marked up in
  // the call below.
  framed = ReplaceAll(framed, Placeholder::kFeathers, GroupDigits(pointNomal));
  framed = ReplaceAll(framed, Placeholder::kRainbowFeathers, GroupDigits(pointSP));
  InitSystemPanel(WindowTextWakuTextSelect, {Marked(textNo1), ConvertKakkoToRichTextColorTag(framed), Marked(textNo3)},
                  no, yes);
}

void CanvasTitle::SetMessageInitialNetworkTimeError(Action action) {
  // Comes up in SceneEndProc while the cover is still on, so this type leaves out the window's own
  // dark screen.
  InitSystemPanel(WindowTextNoFade, {Marked(TextId::kFirstStartNetworkError)}, action, action);
}

void CanvasTitle::SetSystemPanelNetworkError(Action action) {
  SystemPanelTextSet(TextId::kNetworkError, action, action);
}

void CanvasTitle::SetSystemPanelCreateCodeOK(const std::string& code, Action action) {
  SystemPanelTextInputReadOnly(TextId::kEnterCodeOnNewDevice, code, action, action);
}

void CanvasTitle::SetSystemPanelRestoreOK(Action action) {
  SystemPanelTextSet(TextId::kTransferComplete, action, action);
}

void CanvasTitle::SetSystemPanelVersionError(Action action) {
  SystemPanelTextSet(TextId::kTransferVersionError, action, action);
}

void CanvasTitle::SetSystemPanelCodeNone(Action action) {
  SystemPanelTextSet(TextId::kTransferInputError, action, action);
}

void CanvasTitle::SetSystemPanelCreateCodeSelect(Action no, Action yes) {
  SystemPanelTextSelect(TextId::kIssueCodeQuestion, no, yes);
}

void CanvasTitle::SetSystemPanelInputCode(Action no, Action yes) { SystemPanelTextInput(TextId::kEnterCode, no, yes); }

void CanvasTitle::SetSystemPaneliCoudBackupSelect(const std::string& daytime, int pointNomal, int pointSP, Action no,
                                                  Action yes) {
  SystemPanelWakuTextSelect(TextId::kBackUpQuestion, TextId::kNone, TextId::kBackUpWarning, daytime, pointNomal,
                            pointSP, no, yes);
}

void CanvasTitle::SetSystemPaneliCoudBackupOK(Action action) { SystemPanelTextSet(TextId::kBackedUp, action, action); }

void CanvasTitle::SetSystemPaneliCoudRestoreSelect(const std::string& daytime, int pointNomal, int pointSP, Action no,
                                                   Action yes) {
  SystemPanelWakuTextSelect(TextId::kRestoreQuestion, TextId::kNone, TextId::kRestoreWarning, daytime, pointNomal,
                            pointSP, no, yes);
}

void CanvasTitle::SetSystemPaneliCoudRestoreOK(Action action) { SystemPanelTextSet(TextId::kRestored, action, action); }

}  // namespace Qb::Kivo

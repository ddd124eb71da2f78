// The help screen's list, its settings and its choice of language.
#include "screens/help/CanvasHelp.h"

#include "engine/widgets/InputField.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/AppDefine.h"
#include "online/twitter/TwitterAPIManager.h"
#include "platform/Platform.h"
#include "screens/base/LanguageList.h"
#include "screens/base/Shorthands.h"
#include "screens/help/HelpDataStorage.h"

namespace Qb::Kivo {
namespace {

// Entries without a case of their own get the account page. OpenEntry keeps kSettings and
// kHowToPlay for itself, so from there only kAccount ends up in the default.
std::string AddressOf(int entry) {
  switch (entry) {
    case CanvasHelp::kTerms:
      return KivoA::Define::TermsURL();
    case CanvasHelp::kPrivacy:
      return KivoA::Define::PrivacyPolicyURL();
    case CanvasHelp::kNotice:
      return KivoA::Define::TokuteiURL();
    case CanvasHelp::kReview:
      return KivoA::Define::StoreUrl();
    default:
      return platform::Platform::Get().GetSettings().pages.account;
  }
}

}  // namespace

// The panels are bound first because MenuSettingInit goes through canvasPanelSetting.goCanvas. All
// fade times are 0, so the panels and the screen change without a fade.
void CanvasHelp::ResetCanvasOrginal(bool /*isInitialize*/) {
  const auto panels = {&canvasPanelList, &canvasPanelHelp, &canvasPanelSetting, &canvasPanelLanguage};
  BindPanels(panels);
  MenuSettingInit();
  for (CanvasPanelList* panel : panels) panel->fadeTime = 0;
  SetFadeTime(0);
}

void CanvasHelp::OnDisposeOriginal() { HelpDataStorage::DropCache(); }

// A state and its idle state share a group and so a handler: Help (100) and HelpIdle (103) both
// run SubProc, which tells them apart itself.
void CanvasHelp::MyUpdateProc(int state) {
  switch (StateGroup(state)) {
    case StateGroup(static_cast<int>(State::Top)):
      return TopProc();
    case StateGroup(static_cast<int>(State::Help)):
      return SubProc();
    case StateGroup(static_cast<int>(State::Setting)):
      return SettingProc();
    case StateGroup(static_cast<int>(State::Language)):
      return LanguageProc();
  }
}

// --- The list

void CanvasHelp::TopProc() {
  // Top lasts for one pass and falls through to the buttons, while the other handlers return after
  // leaving their first state.
  if (GetCanvasState<State>() == State::Top) {
    NextCanvasState(State::TopIdle);
    ScreenFade().FadeIn(0);
  }
  const int back = Poll(eButtonUniqueType::Back);
  const int entry = Poll(eButtonUniqueType::Etc_L1);
  if (back == 0) ReturnAtOnce();
  // Back wins over an entry pressed in the same frame. The range check lets through 0 to 6 and so
  // drops any value that names no entry.
  if (back == kNoButton && entry >= kSettings && entry <= kAccount) OpenEntry(entry);
}

// The settings open with the list's panel still on, so leaving them only switches their own panel
// off. The help switches the list off, and SubProc has to switch it on again.
void CanvasHelp::OpenEntry(int entry) {
  PlaySe(SeNames::se02_kettei);
  if (entry == kSettings) {
    NextCanvasState(State::Setting);
    canvasPanelSetting.CanvasOn();
  } else if (entry == kHowToPlay) {
    NextCanvasState(State::Help);
    canvasPanelList.CanvasOff();
    canvasPanelHelp.CanvasOn();
    // The rows are built anew at each opening. CreateSubCategoryList leaves them open, so
    // ResetHelpList must follow to close them and scroll to the top.
    InitHelpList();
    ResetHelpList();
  } else {
    platform::Platform::Get().OpenUrl(AddressOf(entry));
  }
}

// The button depends on the game language, so this runs at set-up and again after a language is
// chosen. Without a LocaleManager the button stays as it is.
void CanvasHelp::RefreshTokusyouButton() {
  if (const auto* locale = LocaleManager::Instance()) {
    canvasPanelList.goCanvas->At("ButtonList/Button (4)").SetActive(locale->IsSelectLangJapanese());
  }
}

// --- The settings

void CanvasHelp::MenuSettingInit() {
  const Node& panel = *canvasPanelSetting.goCanvas;
  BindSliders(panel.At<Slider>("ImageBGM/SliderBGM"), panel.At<Slider>("ImageSE/SliderSE"));
  RefreshTokusyouButton();
  RefreshLanguageButton();
}

// The first pass only moves to SettingIdle, so buttons are read from the next one on. Coming back
// from the language list goes through the same step.
void CanvasHelp::SettingProc() {
  if (GetCanvasState<State>() == State::Setting) return NextCanvasState(State::SettingIdle);
  const int back = Poll(eButtonUniqueType::Back);
  const int button = Poll(eButtonUniqueType::Etc_L3);
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    NextCanvasState(State::TopIdle);
    canvasPanelSetting.CanvasOff();
    // The screen asks for the save here, on leaving with Back. Moving on to the language list does
    // not ask for it.
    SaveIfChanged();
  } else if (back == kNoButton) {
    PressSettingButton(button);
  }
  PlaySampleOnRelease();
}

// SettingProc also calls this in frames without a press. The default case returns early, so that
// the sound is heard for known buttons only.
void CanvasHelp::PressSettingButton(int button) {
  switch (button) {
    case kTwitterPin:
      // The PIN is whatever the input field holds at the moment of the press.
      TwitterAPIManager::Instance()->GenerateAccessToken(
          canvasPanelSetting.goCanvas->At<InputField>("ImageTwi/Button/InputField").Text());
      break;
    case kTwitterPage:
      TwitterAPIManager::Instance()->OpenWebTwitterOauth();
      break;
    case kLanguage:
      NextCanvasState(State::Language);
      canvasPanelSetting.CanvasOff();
      canvasPanelLanguage.CanvasOn();
      LanguageDataInit();
      break;
    default:
      return;
  }
  PlaySe(SeNames::se02_kettei);
}

// --- The language

void CanvasHelp::LanguageDataInit() {
  FillLanguageList(*scScrollListLanguageData, std::bind_front(&CanvasHelp::LanguageListCallBack, this));
}

// The tap is only noted here. LanguageProc acts on it in its next pass, where Back can still
// overrule it.
void CanvasHelp::LanguageListCallBack(int _index, const std::vector<int>& /*_retValue*/) {
  LanguageListCallbackIndex = _index;
  PlaySe(SeNames::se02_kettei);
}

void CanvasHelp::LanguageProc() {
  if (GetCanvasState<State>() == State::Language) return NextCanvasState(State::LanguageIdle);
  const int back = Poll(eButtonUniqueType::Back);
  // Taking the index and resetting it in one step makes a tap count once. A tap that comes
  // together with Back is thus used up without effect, and without a tap there is no value to
  // choose.
  const auto* picked =
      scScrollListLanguageData->GetContentsCallBackValue(std::exchange(LanguageListCallbackIndex, kNoRow));
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    ReturnToSettings();
  } else if (back == kNoButton && picked) {
    ChooseLanguage(*picked);
    // Both refreshes read the language from the LocaleManager, so they have to come after the
    // choice.
    RefreshTokusyouButton();
    RefreshLanguageButton();
    ReturnToSettings();
  }
}

// It enters Setting, not SettingIdle, so SettingProc lets one pass go by before it reads buttons
// again.
void CanvasHelp::ReturnToSettings() {
  NextCanvasState(State::Setting);
  canvasPanelSetting.CanvasOn();
  canvasPanelLanguage.CanvasOff();
}

void CanvasHelp::RefreshLanguageButton() {
  if (const auto* locale = LocaleManager::Instance()) {
    canvasPanelSetting.goCanvas->At<Label>("ImageLanguage/Button/Text")
        .SetText(eLocaleLanguageExtension::GetName(locale->GetGameLanguage()));
  }
}

}  // namespace Qb::Kivo

// The help and settings screen. Its list leads to the settings (volumes, vibration,
// language, the Twitter link), to the help topics, whose pages open in place, and to
// the game's web pages.
#pragma once

#include <array>

#include "screens/base/RowTaps.h"
#include "screens/settings/CanvasSettingBase.h"

namespace Qb::Kivo {

class CanvasHelp : public CanvasSettingBase {
 public:
  enum class State {
    Top = 0,
    TopIdle = 1,
    Help = 100,
    HelpIdle = 103,
    Setting = 200,
    SettingIdle = 201,
    Language = 300,
    LanguageIdle = 301,
  };
  // The values of the list's entries (Etc_L1) and of the settings' buttons (Etc_L3).
  enum Entry { kSettings = 0, kHowToPlay = 1, kTerms = 2, kPrivacy = 3, kNotice = 4, kReview = 5, kAccount = 6 };
  enum SettingButton { kLanguage = 2, kTwitterPage = 10, kTwitterPin = 11 };

  static constexpr float kClosedRowHeight = 150;
  static constexpr float kOpenRowMargin = 60;  // beyond the height of the row's page

  // --- Set by the layout, with goPanelList: the list, the help, the settings and the languages.
  ScrollRectPlus* scScrollListHelpData = nullptr;
  ScrollRectPlus* scScrollListLanguageData = nullptr;

  void HelpListCallBack(int _index, const std::vector<int>& _retValue);
  void LanguageListCallBack(int _index, const std::vector<int>& _retValue);

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void OnDisposeOriginal() override;
  void MyUpdateProc(int state) override;

 private:
  enum RowChange { kToggleRow = -1, kCloseRow = 0, kOpenRow = 1 };
  enum PagePart { kTextBlock = 0, kPicture = 1 };

  // The lines of a page since its last picture.
  struct PendingText {
    Label* block = nullptr;
    std::string text;
  };

  void TopProc();
  void OpenEntry(int entry);

  void SubProc();
  void InitHelpList();
  void ResetHelpList();
  void CreateSubCategoryList();
  void CreateHelpPanel(Node& _trParent, int _sub);
  Node& AddPagePart(PagePart part, Node& window);
  static void AddHelpText(PendingText& pending);
  static void ButtonActiveChange(Node& _trPanelLineSet, int _setactive);

  void MenuSettingInit();
  void SettingProc();
  void PressSettingButton(int button);
  void LanguageProc();
  void LanguageDataInit();
  void ReturnToSettings();
  void RefreshTokusyouButton();
  void RefreshLanguageButton();

  CanvasPanelList canvasPanelList, canvasPanelHelp, canvasPanelSetting, canvasPanelLanguage;
  std::array<Node*, 2> goMenuHelpScrollBaseObj{};  // by PagePart
  int helpListCallbackIndex = kNoRow;
  int LanguageListCallbackIndex = kNoRow;
};

}  // namespace Qb::Kivo

// The title screen: the language, moving the game to another device, and the road
// into the game past the terms and the first check of the server's time. Its scene
// has no dialog, so it carries a small message window of its own.
#pragma once

#include <functional>

#include "framework/locale/TextId.h"
#include "online/config/RemoteConfigService.h"
#include "online/transfer/FireStoreManager.h"
#include "screens/base/CanvasBase.h"
#include "screens/base/ConnectionDots.h"
#include "screens/base/RowTaps.h"

namespace Qb::Kivo {

class CanvasTitle : public CanvasBase, public ConnectionDots {
 public:
  using Action = std::function<void()>;

  enum class State {
    Top = 0,
    TopIdle = 1,
    TopNotice = 2,  // telling of saved things that could not be read
    Language = 100,
    LanguageIdle = 101,
    Transfer = 220,
    TransferIdle = 221,
    Send = 230,
    SendTyping = 231,
    Sending = 235,
    Sent = 240,
    SentMessage = 241,
    Receive = 250,
    ReceiveTyping = 251,
    Receiving = 255,
    Received = 260,
    ReceivedMessage = 261,
    Delete = 270,
    DeleteWaiting = 271,
    Deleted = 272,
    Issued = 500,
    IssuedIdle = 501,
    IssuedDelete = 510,
    IssuedDeleted = 511,
    IssuedNewGame = 520,
    IssuedWaiting = 599,
    Start = 900,
    StartCovering = 901,
    Terms = 910,
    TermsOpen = 920,
    TermsClosing = 930,
    Connect = 950,
    Connecting = 951,
    ConnectFailed = 955,
    ConnectFailedMessage = 956,
    Ready = 980,
    Load = 985,
    Loading = 990,
  };

  // What TitleScene::PushButton takes.
  enum ButtonValue {
    kClose = 0,   // also the back key
    kFirst = 1,   // a window's first button, confirm, or no
    kSecond = 2,  // its second button, or yes
    kDeviceChange = 10,
    kPrivacyPolicy = 11,
    kLanguage = 12,
    kStart = 50,
  };
  enum TermsButton { kDisagree = 0, kAgree = 1, kTermsPage = 10, kPrivacyPage = 11 };

  enum class eTitleSysMesType {
    WindowText = 0,
    WindowTextSelect = 1,
    WindowTextWakuTextSelect = 2,
    WindowTextInput = 3,
    WindowTextInputReadOnly = 4,
    WindowTextNoFade = 5,
  };
  struct MessageTexts {
    std::string main;
    std::string framed;  // or the content of the field
    std::string second;
  };

  // --- Set by the layout
  Label* versionText = nullptr;
  ScrollRectPlus* scScrollListLanguageData = nullptr;
  bool enableEula = true;
  bool m_closeButtonSeEnabled = true;
  bool m_yesButtonBuySeEnabled = false;

  int buttonSelect = kNoButton;  // this frame's press

  void PushButtonEULA(int index);

  // Asks the remote configuration for the server's time.
  static void StartConnection(FetchCallback callback);
  static void AddAdConfigManager();
  static void PlayTitleSe();
  static void PlayLogoSE();
  void RefreshDateTime();
  void SetDateTime() {}

  // --- The message window. OK answers no.

  void InitSystemPanel(eTitleSysMesType messageType, const MessageTexts& texts, Action no, Action yes);
  void SystemPanelTextSet(int textNo, Action no, Action yes);
  void SystemPanelTextSelect(int textNo, Action no, Action yes);
  void SystemPanelTextInputReadOnly(int textNo, const std::string& code, Action no, Action yes);
  void SystemPanelTextInput(int textNo, Action no, Action yes);
  // The framed text's placeholders take the day and the two balances.
  void SystemPanelWakuTextSelect(int textNo1, int textNo2, int textNo3, const std::string& daytime, int pointNomal,
                                 int pointSP, Action no, Action yes);

  void SetMessageInitialNetworkTimeError(Action action);
  void SetSystemPanelNetworkError(Action action);
  void SetSystemPanelCreateCodeOK(const std::string& code, Action action);
  void SetSystemPanelRestoreOK(Action action);
  void SetSystemPanelVersionError(Action action);
  void SetSystemPanelCodeNone(Action action);
  void SetSystemPanelCreateCodeSelect(Action no, Action yes);
  void SetSystemPanelInputCode(Action no, Action yes);
  void SetSystemPaneliCoudBackupSelect(const std::string& daytime, int pointNomal, int pointSP, Action no, Action yes);
  void SetSystemPaneliCoudBackupOK(Action action);
  void SetSystemPaneliCoudRestoreSelect(const std::string& daytime, int pointNomal, int pointSP, Action no, Action yes);
  void SetSystemPaneliCoudRestoreOK(Action action);

  // What the two fields of the code window hold.
  struct Typed {
    std::string first, second;
  };
  // Whether what was typed can be confirmed, and otherwise why, under each field that is at fault.
  struct Verdict {
    int firstHint = TextId::kNone, secondHint = TextId::kNone;
    bool holds = false;
  };

 protected:
  void InitOriginal() override;
  void ResetCanvasOrginal(bool isInitialize) override;
  void OnDisposeOriginal() override { DeleteNCMB(); }
  void MyUpdateProc(int state) override;

 private:
  using FireStoreManager = QbLib::DataTransfer::FireStoreManager;
  using InputRule = Verdict (*)(const Typed& typed);

  Action GoTo(State state);
  void CloseWindow(CanvasPanelList& panel);

  void TopProc();
  bool TellOfKeptFiles();
  void PreLoadBGM();
  void SceneEndProc();
  void InitEULA();
  void BeginServerTimeCheck();
  Routine ConnectionRoutine();

  void LanguageDataInit();
  void LanguageListCallBack(int index, const std::vector<int>& value);
  void LanguageProc();

  void CreateNCMB();
  static void InitNCMBSetting(FireStoreManager& manager, bool isAllFiles);
  void DeleteNCMB();
  void LoadNcmbDataCode();
  std::string ConvertCodeString(std::string text);
  void FillTransferWindow(const CanvasPanelList& panel, int firstButtonText, int secondButtonText);
  void InitKisyuHenPanel();
  void ReturnToTransferWindow();
  void OpenCodeWindow(int textNo, int placeholder1, int placeholder2, int buttonText, bool firstIsPassword);
  std::optional<Typed> CheckButton(InputRule rule);
  std::optional<Typed> PollCodeWindow(InputRule rule);
  void Kisyu();
  void ChooseTransfer();
  void SendGame(const std::string& password);
  void ReceiveGame(const Typed& typed);
  void ShowReceiveResult();
  void AskToDeleteCode(State cancelled, State answered);
  void ShowDeleteResult(CanvasPanelList& panel, State failed);
  void InitNcmbPanel();
  void NcmbProc();
  void BeginNewGame();

  void SystemProc();

  CanvasPanelList canvasPanelMain, canvasPanelLanguage, canvasPanelKisyu, canvasPanelSystem;
  CanvasPanelList canvasPanelFade, canvasPanelEula, canvasPanelConnecting, canvasPanelNcmb;
  GroupAlpha* canvasGroupEulaDisagreeMessagePanel = nullptr;

  Label* textDateTimeButton = nullptr;
  int LanguageListCallbackIndex = kNoRow;
  std::vector<int> LanguageListCallbackValue;

  Handle<FireStoreManager> fireStoreManager;
  FireStoreManager::State ncmbDataCode;
  FireStoreManager::CreateCodeResult ncmbCreateCodeResult{};
  FireStoreManager::SendCodeResult ncmbDataSendResult{};
  FireStoreManager::CancelCodeResult ncmbCancelResult{};

  Action callBackMethodNo, callBackMethodYes;
  std::string unreadFiles;  // what the last PreLoadBGM could not read, until it is told
};

}  // namespace Qb::Kivo

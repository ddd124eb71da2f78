// The menu: the hub from which most screens open, its sub-window of keepsakes and
// the update news. It also holds the one rule for where Back leads.
#pragma once

#include <functional>
#include <map>

#include "engine/render/Sprite.h"
#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class CanvasMenu : public CanvasBase {
 public:
  enum class State { Top = 0, TopIdle = 1, Sub = 100, SubIdle = 101, Update = 200 };

  // The values of the buttons in Menu_L1 and in Menu_L2.
  enum MenuButton {
    kKeepsakes = 0,
    kGoods = 1,
    kShop = 2,
    kInvitations = 3,
    kHelp = 4,
    kPlaces = 5,
    kUpdateNews = 10,
    kGuest = 11,
  };
  enum SubButton { kPictureBook = 0, kAlbum = 1, kCollection = 2 };
  // Values of m_backPanel.
  enum BackPanel { kMainWindow = 0, kSubWindow = 1 };
  static constexpr int kCloseUpdate = 1;  // in the Back group
  static constexpr int kPromotionCount = 3;

  std::map<std::string, Sprite> guestSprites;  // by MusicData::GuestTextureName

  // Leaves `leaving` for the café, the menu or another screen.
  void ReturnMenuCanvas(eCanvasType backCanvas, int backPanel, CanvasBase* leaving);
  // The one way back to the café.
  void OpenCafeCanvas();
  // Call it after either of the two: neither the menu nor that screen fades.
  void SwitchAtOnce(CanvasBase& leaving) {
    SetFadeTime(0);
    leaving.SetFadeTime(0);
  }
  // A full screen fades in over the menu; any other replaces it at once and leaves the café in view.
  void LoadScene(eCanvasType target, bool nextFullCanvas, int backPanel);
  void OpenUpdate(std::function<void()> closeAction);

  void UpdateAdButtonIcon();
  void ClickAdButton(int index);

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

 private:
  void ShowGuest();
  void TopProc();
  bool TutorialLetsThrough(int button);
  void OnMenuButton(int button);
  void OnGuestTap();
  void SubProc();
  void UpdateProc();

  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelWindowSub;
  CanvasPanelList canvasPanelUpdate;
  int charaClickCount = 0;
  std::function<void()> updateCloseAction;
};

}  // namespace Qb::Kivo

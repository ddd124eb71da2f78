// Owns and drives the screens of the main scene. It starts the game, steps every
// screen each frame under the rules of who may take input, switches screens on and
// off, and deals with the world outside: resuming, quitting and invitation links.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "screens/base/CanvasBase.h"
#include "ui/input/FlickChecker.h"

namespace engine {
class Image;
}

namespace Qb::Kivo {

class ButtonEtcAnimation;
class CanvasMenu;

class CanvasController : public SingletonComponent<CanvasController> {
 public:
  enum Flick { kNoFlick = -1, kFlickRight = 0, kFlickLeft = 1 };

  // --- Set by the layout. Any screen may be absent but the café.
  std::array<CanvasBase*, kCanvasTypeCount> scCanvasList{};
  CanvasBase* scCanvasAdvice = nullptr;               // the tutorial and tips
  CanvasBase* scCanvasMapUI = nullptr;                // the sparrow's menu
  CanvasBase* scCanvasEnsouOpening = nullptr;         // the concert's curtain
  ButtonEtcAnimation* scButtonEtcAniClose = nullptr;  // pressed by the back key
  Vec3 gravity{0, -9.475733f, 2.539014f};
  std::array<Sprite, 2> spritePointBaseImageList;  // by point type
  std::vector<Color> TagColorList;
  std::array<Sprite, 4> spriteSoundEffectIconImageList;  // reverb, chorus, echo, and a sound of its own

  // --- Navigation

  // Switches exactly that list screen on; the pinned café stays on as well.
  void ChangeCanvasEnable(eCanvasType canvasType);
  static void ChangeCanvasEnableOne(CanvasBase* cb, bool onFlag);

  // Null when the screen is absent: GetCanvas<CanvasShop>(eCanvasType::Shop).
  template <class Screen = CanvasBase>
  Screen* GetCanvas(eCanvasType canvasType) const {
    const auto index = static_cast<size_t>(canvasType);
    return index < scCanvasList.size() ? static_cast<Screen*>(scCanvasList[index]) : nullptr;
  }
  CanvasMain* GetCanvasMain() const;
  CanvasMenu* GetCanvasMenu() const;
  CanvasSystem* GetCanvasSystem() const;
  CanvasAdvice* GetCanvasAdvice() const;
  bool GetCanvasEnableFlag(eCanvasType canvasType) const;
  bool isCanvasSystemActive() const { return GetCanvasEnableFlag(eCanvasType::System); }
  bool isCanvasMenuActive() const { return GetCanvasEnableFlag(eCanvasType::Menu); }

  // Steps the scene's one flick detector; call it once a frame.
  int GetFlickCheckInt(bool isShortMode);

  // --- The world outside

  // While either is set, coming back from the background does not rebuild the café.
  void SetSuspendResumeSkip(bool flag) { m_isSuspendResumeSkip = flag; }
  bool GetSuspendResumeSkip() const { return m_isSuspendResumeSkip; }
  void SetTutorialSuspendResumeSkip(bool flag) { m_isTutorialSuspendResumeSkip = flag; }
  void StartReload();
  void CallAndroidAppExitSelect();

  bool addDeepLingInfomationFlag = false;  // an invitation has come and the received list has not been opened since
  bool showDeeplinkMessage = false;        // the café has yet to announce it

  // --- Plain messages and pictures

  void setSystemMessage(const std::string& message);
  void setYesNo(const std::string& message);
  bool isSysMes = false;
  bool isYesNo = false;
  int retYesNo = 0;  // 1 after no

  const Sprite& SoundEffectIcon(int soundEffect) const { return spriteSoundEffectIconImageList.at(soundEffect - 1); }
  const Sprite& OwnSoundIcon() const { return spriteSoundEffectIconImageList.back(); }

  // `texName` lacks its "Texture_". The node, if any, is switched on afterwards.
  static void LoadAATexture(const std::string& texName, Image& image, Node* goActiveObject);
  // An `aniType` other than 0 shows the left half of a sheet of two frames.
  static void LoadAATextureGoods(const std::string& texName, Image& rawimage, int aniType, Node* goActiveObject);
  static bool isLoadAATextureWaiting();

  Phase UpdatePhase() const override { return Phase::Controller; }
  void OnStart() override { GameInitialize(); }
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnPause(bool paused) override;

 private:
  void GameInitialize();
  void PutScreensAway();
  void StartNewGame();
  void CallAndroidBackButton();
  static void CanvasMyUpdate(CanvasBase* cb, float dt, bool isUISkip);
  void OnSuspend() {}
  void OnResume();
  void InitCheckDeepLink();
  void CheckDeepLink();

  FlickChecker flickCheck;
  bool m_isSuspended = false;
  bool m_isSuspendResumeSkip = false;
  bool m_isTutorialSuspendResumeSkip = false;
};

}  // namespace Qb::Kivo

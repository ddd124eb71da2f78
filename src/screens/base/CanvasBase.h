// The base of every screen and overlay: its fade, its on and pinned flags, and the
// update that runs its handlers. A screen is a state machine in canvasState, whose
// hundreds are its sub-windows: N00 enters one and N10 returns to it.
#pragma once

#include <initializer_list>

#include "screens/base/CanvasPanelList.h"
#include "screens/base/eCanvasType.h"
#include "ui/buttons/UIManager.h"

namespace Qb::Kivo {

class CanvasAdvice;
class CanvasController;
class CanvasMain;
class CanvasSystem;

class CanvasBase : public Component {
 public:
  // --- Set by the layout
  CanvasController* scCCon = nullptr;  // none on the title
  GroupAlpha* canvasGroup = nullptr;
  std::vector<Node*> goPanelList;

  bool canvasEnable = false;
  bool canvasEnableFixed = false;  // pinned: it stays on, and switching it on does not reset it
  float deltaTime = 0;             // of the running update, unscaled
  bool canvasUISkip = false;       // neither state handler runs; the panels still fade
  int canvasState = 0;
  bool isInitialized = false;
  UIManager* UI = nullptr;
  float m_fadeTime = kDefaultFadeTime;
  // Where Back leads. Whoever opens the screen sets them.
  eCanvasType m_backCanvas = eCanvasType::None;
  int m_backPanel = -1;  // with the menu as the target, 1 reopens its sub-window

  void Init();
  void CanvasOn();
  void CanvasOnMain(int initType);  // 0 resets the screen, pinned or not
  void CanvasOnNoInit();
  void CanvasOff();
  void CanvasFastOn();
  void CanvasFastOff();
  void ResetCanvas() { ResetCanvasOrginal(!isInitialized); }

  bool GetCanvasEnableFlag() const { return canvasEnable; }
  bool isCanvasOffEnd() const { return !canvasEnable && (!canvasGroup || canvasGroup->Alpha() <= 0); }
  void SetCanvasEnableFixed(bool fixed) { canvasEnableFixed = fixed; }
  void SetCanvasUISkipFlag(bool skip) { canvasUISkip = skip; }
  void SetFadeTime(float seconds) { m_fadeTime = seconds; }
  void ResetFadeTime() { m_fadeTime = kDefaultFadeTime; }
  bool isSystemMessageActive() const;

  // A screen names its states with an enum of its own.
  template <class State>
  void NextCanvasState(State state) {
    canvasState = static_cast<int>(state);
  }
  template <class State = int>
  State GetCanvasState() const {
    return static_cast<State>(canvasState);
  }

  // False once the screen is off and has faded out; the caller then switches its node off.
  bool MyUpdate(float deltaTime, bool isUISkip, bool isFedeCheckSkip);
  // One step of a fade. False once the group is off and clear, and without a group.
  static bool CanvasAlphaUpdate(bool canvasEnable, GroupAlpha* group, float deltaTime, float fadeTime);

  void OnStart() override { Init(); }
  void OnDestroy() override { OnDisposeOriginal(); }

 protected:
  virtual void InitOriginal() {}
  // With true once, after InitOriginal, and with false whenever the screen is switched on.
  virtual void ResetCanvasOrginal(bool /*isInitialize*/) {}
  virtual void OnDisposeOriginal() {}
  // While the screen is on, nearly opaque and free to take input.
  virtual void MyUpdateProc(int canvasState) = 0;
  // While it is on but may not take input.
  virtual void MyUpdateUISkipProc(int /*canvasState*/) {}
  // After either. Unless overridden it steps the panels given to BindPanels.
  virtual void MyUpdatePanelProc(float deltaTime);

  // Binds the panels to goPanelList in order, with only the first one showing.
  void BindPanels(std::initializer_list<CanvasPanelList*> panels);

  // 0 for the states 0 to 99, 1 for 100 to 199 and so on; -1 for a negative state.
  static constexpr int StateGroup(int state) { return state < 0 ? -1 : state / 100; }
  // Takes this frame's press in a button group: its value, or kNoButton.
  int Poll(eButtonUniqueType group) const;
  // Takes this frame's press in the Back group and tells whether it was Back itself.
  bool PollBack() const { return Poll(eButtonUniqueType::Back) == 0; }
  // What Back does at a screen's top level: the sound, and the way back to whoever opened it.
  void ReturnToOpener();

  CanvasMain& MainScreen() const;
  CanvasSystem& Dialog() const;
  CanvasAdvice& Advice() const;

 private:
  void Restart();

  std::vector<CanvasPanelList*> boundPanels;
};

}  // namespace Qb::Kivo

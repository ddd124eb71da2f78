// The overlay of the tutorial and the tips: a message window, a spotlight and the
// window that asks for the sparrow's name. It owns the interpreter that runs their
// scripts, and the other screens ask it which action the script is waiting for.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/model/TutorialStatus.h"
#include "screens/base/CanvasBase.h"
#include "screens/tutorial/TutorialIds.h"

namespace engine {
class Camera;
}

namespace Qb::Kivo {

class EventController;

class CanvasAdvice : public CanvasBase, public TutorialStatus {
 public:
  enum class eSysMesType { WindowText = 0, WindowTextImage = 1, PanelTextMask = 2, PanelName = 3 };
  // Whether the spotlight's target is part of the interface or of the café.
  enum class MaskSync { Keep = -1, Interface = 0, World = 1 };
  // What StartTutorialEvent starts.
  enum Script { kMainTutorial = 0, kAfterResume = 1 };

  // Finds what the spotlight marks, or null while that is not on show. Windows open and lists fill after the script
  // has pointed at them, so it is asked again at every move.
  using TapTarget = std::function<Node*()>;

  // What a panel shows. Each kind reads only what it has a place for.
  struct Contents {
    std::string text, secondText;
    Sprite picture;
    bool backdrop = false;
    TapTarget target;
    MaskSync sync = MaskSync::Interface;
    Vec2 messagePosition{0};
    TutorialTextID caption = TutorialTextID::NameTitle;
  };

  CanvasAdvice();
  ~CanvasAdvice() override;

  // --- Set by the layout

  std::vector<TapTarget> trTapTargetList;  // by waiting type
  std::vector<Sprite> spriteListMessageImage;
  Camera* worldCamera = nullptr;

  // --- For the screens

  bool isTutorialEvent() const override;
  int GetTutorialWaitingType() const override;
  // Tutorial mode is on and the script waits for that.
  bool IsWaitingFor(TutorialWaitType type) const;
  // The awaited action has happened.
  void TutorialWaitingEnd();
  // Ends the wait if it is that one, and tells whether it was.
  bool EndWaitIf(TutorialWaitType type);
  bool isTutorialWaitingEnd() const;
  // A timed pause runs, or a message cannot be closed yet.
  bool isEventTouchWaiting() const;

  // Starts the tip unless this save has seen it, and tells whether it did.
  bool ShowTipOnce(AdviceID tip);
  void StartAdviceEvent(AdviceID tip);
  void StartTutorialEvent(int script);
  void StartTutorialOtamesiEvent(int script) { StartTutorialEvent(script); }
  void StopTutorialEvent();
  // Stays true after that script has ended.
  bool IsPlayingResumeAfterEvent() const;

  // --- For the screen controller

  // Steps the script. True while it runs and is not waiting for an action: the screens then take no input.
  bool AdviceChecker();
  // These two take up a saved tutorial without a script.
  void StartTutorial();
  void SetTutorialWaitingType(int type);

  // --- For the interpreter

  EventController& eventController() const { return *controller; }
  void ChangeCanvasEnable(bool onFlag);
  // The spotlight and the message window together.
  void ChangePanelEnable(bool onFlag);
  void SetMessageText(std::string message, bool blackOn);
  // A number outside the list shows no picture.
  void SetMessageTextImage(std::string message1, std::string message2, int imageType, bool blackOn);
  void SetMaskText(std::string message, int targetIndex, MaskSync targetPosType, int messagePosIndex);
  void SetMessage(eSysMesType kind, const Contents& contents);
  // Moves the spotlight onto its target. What is left out stays as it was. Gives the target, if it was found.
  Node* UpdateMaskPosition(TapTarget target = {}, Node* self = nullptr, MaskSync sync = MaskSync::Keep);
  // A point of the café in the overlay's own space.
  Vec2 FromCafe(Vec3 world) const;
  bool IsShowingMessage() const { return canvasPanelWindow.isEnable() || canvasNameWindow.isEnable(); }

  void OnCreate() override;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

 private:
  enum class State { Top = 0, TopIdle = 1, Sub = 100, SubIdle = 101, Name = 200, NameEditing = 201 };

  static constexpr std::array<Vec2, 7> maskMessageLocalPositionList{
      {{0, 0}, {0, -386}, {0, 587}, {0, -189}, {0, -500}, {0, -182}, {0, -300}}};

  void ShowOnly(CanvasPanelList& panel);
  void FillWindow(bool withPicture, const Contents& contents);
  void FillMask(const Contents& contents);
  void StartNameWindow(TutorialTextID caption);
  void TopProc() { NextCanvasState(State::TopIdle); }
  void SubProc() { NextCanvasState(State::SubIdle); }
  void NameProc();

  std::unique_ptr<EventController> controller;
  CanvasPanelList canvasPanelMask;
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasNameWindow;
  TapTarget trMaskSyncTarget;
  Node* trMaskSelf = nullptr;
  MaskSync maskSyncType = MaskSync::Interface;
};

}  // namespace Qb::Kivo

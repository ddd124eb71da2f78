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

  // What a panel shows. Each kind reads only what it has a place for.
  struct Contents {
    std::string text, secondText;
    Sprite picture;
    bool backdrop = false;
    Node* target = nullptr;
    MaskSync sync = MaskSync::Interface;
    Vec2 messagePosition{0};
    TutorialTextID caption = TutorialTextID::NameTitle;
  };

  CanvasAdvice();
  ~CanvasAdvice() override;

  // --- Set by the layout

  // By waiting type. They are looked up when needed, as some belong to lists that are built later.
  std::vector<std::function<Node*()>> trTapTargetList;
  std::vector<Sprite> spriteListMessageImage;
  Camera* worldCamera = nullptr;
  // Tells the layout what is on show, so that it can dress it.
  std::function<void(TutorialTextID)> onMessage;
  std::function<void(const Node& target, MaskSync sync)> onMask;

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
  // Moves the spotlight onto its target. A null node keeps the stored one.
  void UpdateMaskPosition(Node* target = nullptr, Node* self = nullptr, MaskSync sync = MaskSync::Keep);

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
  void NameProc();

  std::unique_ptr<EventController> controller;
  CanvasPanelList canvasPanelMask;
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasNameWindow;
  Handle<Node> trMaskSyncTarget;
  Node* trMaskSelf = nullptr;
  MaskSync maskSyncType = MaskSync::Interface;
};

}  // namespace Qb::Kivo

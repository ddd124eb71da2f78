/*
 * Shows the tutorial's overlay panels and stands between the script interpreter and the other
 * screens. Each AdviceChecker call steps the interpreter, whose rows call back into the methods
 * that pack a Contents; SetMessage then turns on one panel and fills it. The awaited action is a
 * single number held by the interpreter: screens compare it through IsWaitingFor, and setting it
 * to None lets the script go on. The spotlight remembers its last target, node and kind of space,
 * so a later call without arguments can follow a target that moves.
 */
#include "screens/tutorial/CanvasAdvice.h"

#include "engine/render/Camera.h"
#include "engine/text/RichText.h"
#include "engine/widgets/InputField.h"
#include "framework/locale/TextMarkup.h"
#include "game/model/SuzumeNameData.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/tutorial/EventController.h"

namespace Qb::Kivo {
namespace {

constexpr int kNameOk = 1;  // in Etc_L5
constexpr Vec2 kTextMargin{80, 20};
constexpr Vec2 kSmallestText{600, 200}, kSmallestTextBesidePicture{600, 0}, kSmallestMaskText{560, 0};

// The name goes in last, so that nothing in it is read as markup.
std::string Formatted(std::string text) {
  constexpr std::string_view kName = "[name]";
  text = ConvertKakkoToRichTextColorTag(std::move(text));
  return text.find(kName) == text.npos ? text : ReplaceAll(std::move(text), kName, EscapeTags(SuzumeNameData::Name()));
}

void SetSizedText(Node& node, const std::string& text, Vec2 smallest) {
  auto& label = node.At<Label>();
  label.SetText(text);
  const float width = std::max(label.PreferredWidth() + kTextMargin.x, smallest.x);
  // The width has to be set before the height is read, because the height of wrapped text depends
  // on it. With kSmallestText, a preferred width of 500 gives 580 and is raised to 600; a
  // preferred height of 250 gives 270 and stays.
  node.SetSize({width, 0});
  node.SetSize({width, std::max(label.PreferredHeight() + kTextMargin.y, smallest.y)});
}

}  // namespace

CanvasAdvice::CanvasAdvice() : controller(std::make_unique<EventController>(*this)) {}
// Defined here because the header only forward-declares EventController, and unique_ptr needs the
// whole type to delete it.
CanvasAdvice::~CanvasAdvice() = default;

void CanvasAdvice::OnCreate() {
  if (auto* data = KivoDataManager::Instance()) data->ConnectTutorial(*this);
}

// --- The script

bool CanvasAdvice::AdviceChecker() {
  // One call spends the whole frame's time and its tap, so a second call in the same frame would
  // run the script too fast.
  controller->eventProc();
  // A wait can end before its row looks at it. The screens would filter nothing in between, and a stray tap could open
  // one that the tutorial never lets the player leave.
  return controller->isEventActive() && (!controller->isEventWaiting() || isTutorialWaitingEnd());
}

void CanvasAdvice::StartTutorial() { controller->StartTutorial(); }
void CanvasAdvice::StartTutorialEvent(int script) { controller->eventDataSet(script); }

void CanvasAdvice::StartAdviceEvent(AdviceID tip) {
  controller->eventDataSet(EventController::kFirstTip + static_cast<int>(tip));
}

bool CanvasAdvice::ShowTipOnce(AdviceID tip) {
  if (OtherSave().AdviceFlagEnableCheck(static_cast<int>(tip))) return false;
  // Marked as seen before it starts, so a tip that is cut short is not shown again from here.
  // Starting it drops a script that is still running.
  OtherSave().AdviceFlagOn(static_cast<int>(tip));
  StartAdviceEvent(tip);
  return true;
}

void CanvasAdvice::StopTutorialEvent() {
  // The interpreter's stop clears only its own state, so the overlay has to be hidden separately.
  controller->eventStop();
  ChangeCanvasEnable(false);
}

bool CanvasAdvice::isTutorialEvent() const { return controller->isTutorialEvent(); }
bool CanvasAdvice::isEventTouchWaiting() const { return controller->isEventTouchWaiting(); }
bool CanvasAdvice::IsPlayingResumeAfterEvent() const { return controller->IsPlayingResumeAfterEvent(); }

int CanvasAdvice::GetTutorialWaitingType() const { return controller->tutorialWaitingType; }
void CanvasAdvice::SetTutorialWaitingType(int type) { controller->tutorialWaitingType = type; }
void CanvasAdvice::TutorialWaitingEnd() { SetTutorialWaitingType(static_cast<int>(TutorialWaitType::None)); }

bool CanvasAdvice::isTutorialWaitingEnd() const {
  return GetTutorialWaitingType() == static_cast<int>(TutorialWaitType::None);
}

bool CanvasAdvice::IsWaitingFor(TutorialWaitType type) const {
  return isTutorialEvent() && GetTutorialWaitingType() == static_cast<int>(type);
}

bool CanvasAdvice::EndWaitIf(TutorialWaitType type) {
  // An action that the script is not waiting for must not end another wait, so screens can report
  // one without asking first.
  if (!IsWaitingFor(type)) return false;
  TutorialWaitingEnd();
  return true;
}

// --- The panels

void CanvasAdvice::ResetCanvasOrginal(bool /*isInitialize*/) {
  BindPanels({&canvasPanelMask, &canvasPanelWindow, &canvasNameWindow});
  canvasPanelMask.CanvasFastOff();
}

void CanvasAdvice::MyUpdateProc(int state) {
  switch (static_cast<State>(state)) {
    case State::Top:
      return TopProc();
    case State::Sub:
      return SubProc();
    case State::Name:
      // Name does nothing but move on; the OK button is polled only in NameEditing.
      return NextCanvasState(State::NameEditing);
    case State::NameEditing:
      return NameProc();
    default:
      return;
  }
}

void CanvasAdvice::ChangeCanvasEnable(bool onFlag) { CanvasController::ChangeCanvasEnableOne(this, onFlag); }

void CanvasAdvice::ChangePanelEnable(bool onFlag) {
  for (CanvasPanelList* panel : {&canvasPanelMask, &canvasPanelWindow}) onFlag ? panel->CanvasOn() : panel->CanvasOff();
}

void CanvasAdvice::SetMessageText(std::string message, bool blackOn) {
  SetMessage(eSysMesType::WindowText, {.text = Formatted(std::move(message)), .backdrop = blackOn});
}

void CanvasAdvice::SetMessageTextImage(std::string message1, std::string message2, int imageType, bool blackOn) {
  // With 3 sprites, 0 to 2 are found; -1 or 3 gives an empty sprite, which makes FillWindow hide
  // the picture node.
  const bool exists = imageType >= 0 && imageType < std::ssize(spriteListMessageImage);
  SetMessage(eSysMesType::WindowTextImage, {.text = Formatted(std::move(message1)),
                                            .secondText = Formatted(std::move(message2)),
                                            .picture = exists ? spriteListMessageImage[imageType] : Sprite(),
                                            .backdrop = blackOn});
}

void CanvasAdvice::SetMaskText(std::string message, int targetIndex, MaskSync targetPosType, int messagePosIndex) {
  // Both indexes go through at, which throws when they are out of range. Position 1, for instance,
  // puts the message at (0, -386).
  SetMessage(eSysMesType::PanelTextMask, {.text = Formatted(std::move(message)),
                                          .target = trTapTargetList.at(targetIndex),
                                          .sync = targetPosType,
                                          .messagePosition = maskMessageLocalPositionList.at(messagePosIndex)});
}

void CanvasAdvice::SetMessage(eSysMesType kind, const Contents& contents) {
  ChangeCanvasEnable(true);
  switch (kind) {
    case eSysMesType::WindowText:
    case eSysMesType::WindowTextImage:
      ShowOnly(canvasPanelWindow);
      return FillWindow(kind == eSysMesType::WindowTextImage, contents);
    case eSysMesType::PanelTextMask:
      ShowOnly(canvasPanelMask);
      return FillMask(contents);
    case eSysMesType::PanelName:
      ShowOnly(canvasNameWindow);
      return StartNameWindow(contents.caption);
  }
}

void CanvasAdvice::ShowOnly(CanvasPanelList& shown) {
  for (CanvasPanelList* panel : {&canvasPanelMask, &canvasPanelWindow, &canvasNameWindow}) {
    panel == &shown ? panel->CanvasOn() : panel->CanvasOff();
  }
}

void CanvasAdvice::FillWindow(bool withPicture, const Contents& contents) {
  const Node& panel = *canvasPanelWindow.goCanvas;
  auto& picture = panel.At<Image>("ImageWindow/ImageEtc");
  // Set even for plain text, so a picture from an earlier message does not stay in the node.
  picture.SetSprite(contents.picture, Fit::NativeSize);
  picture.GetNode().SetActive(withPicture && contents.picture);

  Node& second = panel.At("ImageWindow/Text2");
  second.SetActive(withPicture && !contents.secondText.empty());
  SetSizedText(second, contents.secondText, kSmallestTextBesidePicture);
  SetSizedText(panel.At("ImageWindow/Text1"), contents.text, withPicture ? kSmallestTextBesidePicture : kSmallestText);
  if (contents.backdrop) panel.At("PanelBlackTest").SetActive(true);
}

// --- The spotlight

void CanvasAdvice::FillMask(const Contents& contents) {
  const Node& panel = *canvasPanelMask.goCanvas;
  SetSizedText(panel.At("ImageWindow/Text1"), contents.text, kSmallestMaskText);
  UpdateMaskPosition(contents.target, &panel.At("MaskSet"), contents.sync);
  panel.At("ImageWindow").SetLocalPosition({contents.messagePosition, 0}).SetActive(!contents.text.empty());
}

Node* CanvasAdvice::UpdateMaskPosition(TapTarget target, Node* self, MaskSync sync) {
  // The new values are stored before the target is asked for, so they count even if it is not on
  // show yet, and a later call can place the spotlight.
  if (target) trMaskSyncTarget = std::move(target);
  if (self) trMaskSelf = self;
  if (sync != MaskSync::Keep) maskSyncType = sync;
  Node* marked = trMaskSyncTarget && trMaskSelf ? trMaskSyncTarget() : nullptr;
  if (!marked) return nullptr;

  const Vec3 middle = marked->ToWorld({marked->LocalRect().Center(), 0});
  // A café point goes through the world camera and the screen; an interface point is converted
  // straight from world space into this node's.
  const Vec2 local = maskSyncType == MaskSync::World ? FromCafe(middle) : Vec2(GetNode().ToLocal(middle));
  trMaskSelf->SetLocalPosition({local, 0});
  return marked;
}

Vec2 CanvasAdvice::FromCafe(Vec3 world) const { return ScreenToLocal(GetNode(), worldCamera->WorldToScreen(world)); }

// --- The name

void CanvasAdvice::StartNameWindow(TutorialTextID caption) {
  NextCanvasState(State::Name);
  const Node& panel = *canvasNameWindow.goCanvas;
  panel.At<Label>("InputWindow/TextInfo").SetText(DataSet::GetTutorialDataText().Name.at(static_cast<size_t>(caption)));
  panel.GetBelow<InputField>()->Focus();
}

void CanvasAdvice::NameProc() {
  if (Poll(eButtonUniqueType::Etc_L5) != kNameOk) return;
  PlaySe(SeNames::se02_kettei);
  const std::string& name = canvasNameWindow.goCanvas->GetBelow<InputField>()->Text();
  // An empty name is turned away after the click sound: the window stays open and the wait goes
  // on.
  if (name.empty()) return;
  SuzumeNameData::SetName(name);  // the tutorial goes on even if it cannot be stored
  // Lets the waiting row finish when it is next run; the window itself is not closed here.
  TutorialWaitingEnd();
}

}  // namespace Qb::Kivo

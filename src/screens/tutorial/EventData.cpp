/*
 * Writes the tutorial and the tips as flat lists of rows, through a writer whose helpers append
 * the groups of rows that belong together. The order of calls is the order in which the rows run.
 * Finished scripts are built at their first request and kept until the program ends, because the
 * controller holds a pointer to the script it runs. The main tutorial stops at a wait, and the
 * script for the player's return sets its own switches again.
 */
#include "screens/tutorial/EventData.h"

#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

using Action = TutorialWaitType;
using TextID = TutorialTextID;
using MaskSync = CanvasAdvice::MaskSync;

constexpr float kBreath = 0.3f;  // seconds between one thing and the next

class ScriptWriter {
 public:
  void Row(EventOrder order, std::vector<int> ints = {}, std::vector<float> floats = {}) {
    rows.push_back({.Order = order, .Int = std::move(ints), .Float = std::move(floats)});
  }
  void Switch(EventOrder order, bool on) { Row(order, {on ? 1 : 0}); }
  void Pause(float seconds) { Row(EventOrder::Pause, {0}, {seconds}); }

  void Say(std::initializer_list<TextID> texts) {
    for (const TextID text : texts) Row(EventOrder::Message, {static_cast<int>(text), 0}, {1});
  }

  // StartWait has to come first, because WaitWithMask repeats until the pending wait has ended.
  // After that the panels go and the script rests for 0.3 s.
  void Await(Action action) {
    Row(EventOrder::StartWait, {static_cast<int>(action)});
    Row(EventOrder::WaitWithMask);
    Switch(EventOrder::Panels, false);
    Pause(kBreath);
  }

  // Points at the control of each action in turn and waits for it.
  void Guide(std::initializer_list<Action> actions, MaskSync sync = MaskSync::Interface) {
    for (const Action action : actions) {
      Row(EventOrder::Mask, {static_cast<int>(action), -1, static_cast<int>(sync), 0}, {0});
      // Row takes no texts, so the text goes on the row just added. This must precede Await, whose
      // own rows would then be the last.
      rows.back().Text = {""};
      Await(action);
    }
  }

  void TakeOver() {
    Switch(EventOrder::TutorialMode, true);
    Switch(EventOrder::Overlay, true);
    Switch(EventOrder::ResumeSkip, true);
  }

  void HandBack(EventOrder saving) {
    Switch(EventOrder::Overlay, false);
    Switch(EventOrder::TutorialMode, false);
    Switch(EventOrder::ResumeSkip, false);
    Switch(saving, true);
    Pause(kBreath);
  }

  EventScript rows;
};

void Welcome(ScriptWriter& script) {
  script.Switch(EventOrder::ResumeSkip, true);
  script.Row(EventOrder::Screen, {kBeforeOpening, 0});
  script.Row(EventOrder::Fade, {kFadeCover}, {0});
  script.Pause(1);
  script.Row(EventOrder::Screen, {kAfterOpening, 0});
  script.Row(EventOrder::Fade, {kFadeUncover}, {2});
  // The two pauses add up to 2.5 s, half a second more than the fade, so the welcome comes on an
  // uncovered screen.
  script.Pause(0.5f);
  script.Pause(2);

  script.Switch(EventOrder::TutorialMode, true);
  script.Switch(EventOrder::Overlay, true);
  script.Say({TextID::Welcome});
  script.Row(EventOrder::AskName, {static_cast<int>(TextID::NameTitle), static_cast<int>(Action::NameSet)});
  // AskName carries its own waiting type, so no StartWait is needed before this row.
  script.Row(EventOrder::Wait);
  script.Say({TextID::NameConfilm, TextID::HirobaReserve, TextID::MenuOpen});
  script.Switch(EventOrder::Panels, false);
  script.Pause(0.5f);
}

void BuyCushion(ScriptWriter& script) {
  script.Guide({Action::MenuOpen, Action::MenuShop});
  script.Say({TextID::ShopSel});
  script.Guide({Action::ShopRight, Action::ShopSel, Action::ShopBuy, Action::ShopBuyYes, Action::ShopOK});
  script.Say({TextID::MenuGoods});
  script.Guide({Action::ShopBack});
}

void FurnishCafe(ScriptWriter& script) {
  script.Guide({Action::MenuGoods, Action::GoodsSelGoods, Action::GoodsSet});
  script.Say({TextID::GoodsHiroba});
  script.Guide({Action::GoodsHiroba}, MaskSync::World);
  script.Await(Action::GoodsWaiting);

  script.Say({TextID::GoodsSelGohan});
  script.Guide({Action::GoodsSelGohan, Action::GoodsSet});
  script.Await(Action::GoodsWaiting);
  script.Row(EventOrder::Screen, {kReturnToCafe});
}

EventScript MainTutorial() {
  ScriptWriter script;
  Welcome(script);
  BuyCushion(script);
  FurnishCafe(script);
  script.Say({TextID::SusWaiting1, TextID::SusWaiting2});
  // Turned off only here: while it is on, a return from the background leaves the café as it is,
  // and the next wait is for such a return.
  script.Switch(EventOrder::ResumeSkip, false);
  script.Await(Action::SusWaiting);  // never ends: the next script takes this one's place
  return std::move(script.rows);
}

EventScript AfterResume() {
  ScriptWriter script;
  script.TakeOver();
  script.Switch(EventOrder::Panels, false);
  script.Await(Action::ResWaiting);
  script.Say({TextID::SusumeSel});
  script.Guide({Action::SusumeSel}, MaskSync::World);
  script.Guide({Action::SusumeMenu});
  script.Await(Action::ResWaiting);
  script.Say({TextID::TutoEnd1, TextID::TutoEnd2, TextID::TutoEnd3});
  script.Row(EventOrder::Reward);
  script.Await(Action::ResWaiting);
  script.HandBack(EventOrder::EndFlag);
  return std::move(script.rows);
}

EventScript Tip(std::initializer_list<TextID> texts) {
  ScriptWriter script;
  script.TakeOver();
  script.Say(texts);
  script.HandBack(EventOrder::Save);
  return std::move(script.rows);
}

}  // namespace

const EventScript& EventDataSet::tutorialData() {
  static const EventScript script = MainTutorial();
  return script;
}

// The controller recognises this script by its address, so each call has to return the same
// object.
const EventScript& EventDataSet::tutorialDataResumeAfter() {
  static const EventScript script = AfterResume();
  return script;
}

// The entries follow the order of AdviceID, so the Session tip with its two messages is at index
// 2. The array's size is deduced from the list, so a tip added without raising kAdviceCount does
// not compile.
const std::array<EventScript, kAdviceCount>& EventDataSet::adviceDataList() {
  static const std::array tips{
      Tip({TextID::Shoutai}),       Tip({TextID::Ensou}),     Tip({TextID::Session1, TextID::Session2}),
      Tip({TextID::SuzumeCommand}), Tip({TextID::BgmChange}), Tip({TextID::Instrument1, TextID::Instrument2})};
  return tips;
}

}  // namespace Qb::Kivo

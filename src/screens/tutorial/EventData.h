// The scripts of the tutorial and the tips: lists of rows, each an order with its
// operands. EventController runs them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screens/tutorial/TutorialIds.h"

namespace Qb::Kivo {

// What a row does. "Seconds" is its Float[0]; the other operands are its Int, in order, and a switch is on at 1.
enum class EventOrder {
  Pause = 0,      // seconds
  Jump = 1,       // to the row after the one with this label
  Fade = 2,       // a FadeOrder; seconds
  MusicFade = 3,  // a track, or below 0 for silence; whole seconds
  Sound = 4,      // a sound effect
  Music = 5,      // a track

  Message = 100,       // a text; the backdrop's switch
  Mask = 101,          // a target; unused; a MaskSync; where its Text[0] goes
  TutorialMode = 102,  // a switch
  EndFlag = 103,       // a switch
  Save = 104,
  StartWait = 110,     // a waiting type
  WaitWithMask = 111,  // as Wait, keeping the spotlight on its target
  AskName = 113,       // a text; a waiting type
  Wait = 114,          // repeats until the wait has ended
  Screen = 115,        // a ScreenAction
  Reward = 120,
  Overlay = 200,     // a switch
  Panels = 201,      // a switch
  ResumeSkip = 300,  // a switch: coming back from the background leaves the café as it is
};

// Adding kFadeWhite to one of the others fades in white.
enum FadeOrder { kFadeDefaultColor = -1, kFadeUncover = 0, kFadeCover = 1, kFadeWhite = 10 };
// The last two do nothing.
enum ScreenAction { kReturnToCafe = 0, kUpdateCafe = 4, kAfterOpening = 6, kBeforeOpening = 7 };

struct EventData {
  int Label = 0;
  EventOrder Order = EventOrder::Pause;
  std::vector<int> Int;
  std::vector<float> Float;
  std::vector<std::string> Text;
};

using EventScript = std::vector<EventData>;

class EventDataSet {
 public:
  // Up to the point where the player has to leave the game, and from their return on.
  static const EventScript& tutorialData();
  static const EventScript& tutorialDataResumeAfter();
  static const std::array<EventScript, kAdviceCount>& adviceDataList();
};

}  // namespace Qb::Kivo

/*
 * Plays at random through a Player. Each turn first declines a quit question, then draws one
 * weighted action, then usually lets some frames pass. Taps favour the nodes tapped least, by a
 * count per node path that lasts as long as the Monkey, so several calls of Play build on one
 * another. Every draw comes from one generator, so adding or reordering a draw shifts the play
 * that follows for a given seed.
 */
#include "drive/Monkey.h"

#include "engine/widgets/Inspect.h"
#include "framework/locale/LocaleTextNames.h"

namespace drive {
namespace {

using engine::Vec2;

enum class Action { TapControl, TapAnywhere, Drag, HoldAndDrag, Pinch, Wheel, Back, Away };

// In percent.
constexpr std::pair<Action, int> kWeights[] = {{Action::TapControl, 67}, {Action::TapAnywhere, 12}, {Action::Drag, 9},
                                               {Action::HoldAndDrag, 3}, {Action::Pinch, 2},        {Action::Wheel, 3},
                                               {Action::Back, 3},        {Action::Away, 1}};

constexpr std::string_view kTypings[] = {
    "Momo", "abcd", "すずめ♪", " ", "<color=red>", "\b\b\b", "\n", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "🐦é"};
constexpr double kAwaySeconds[] = {1, 60, 301, 1800, 7200, 30'000, 90'000, -600};

constexpr double kHoldSeconds = 1.2;
constexpr double kDialogSeconds = 1;
// Mostly it waits as a person would; now and then the next input follows at once.
constexpr int kHastyPercent = 25;
constexpr int kLongestPauseFrames = 60;
// It looks at this many other controls and takes the one it knows least, which leads it away from the back buttons and
// into the deeper windows.
constexpr int kGlances = 2;

template <class List>
const auto& Pick(engine::Random& random, const List& list) {
  // The list must hold something, and the result refers into it, so the list must outlive the
  // reference.
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace

void Monkey::Play(int inputs) {
  for (int i = 0; i < inputs; ++i) {
    DeclineToQuit();
    Act();
    if (random.Range(0, 100) >= kHastyPercent) player.Step(random.Range(1, kLongestPauseFrames));
  }
  DeclineToQuit();
}

void Monkey::DeclineToQuit() {
  using Qb::Kivo::LocaleTextNames, Qb::Kivo::TextId;
  const std::string question(LocaleTextNames::GetLocaleText(TextId::kQuitQuestion));
  if (!player.Sees(question)) return;
  player.Wait(kDialogSeconds);  // it may be on its way in or out
  // A question on its way out is gone by now, and Back would act on what lay beneath it.
  if (!player.Sees(question)) return;
  player.Back();
  player.Wait(kDialogSeconds);
}

void Monkey::Act() {
  if (player.IsTyping() && random.Range(0, 2) == 0) return Type();
  int roll = random.Range(0, 100);
  // Subtracts weights until the roll falls below zero: 70 becomes 3 after TapControl and -9 after
  // TapAnywhere, which is taken. The weights add up to 100; with less, a high roll would find no
  // entry to dereference.
  const Action action =
      std::ranges::find_if(kWeights, [&](const auto& entry) { return (roll -= entry.second) < 0; })->first;
  switch (action) {
    case Action::TapControl:
      return player.Tap(SomethingTappable());
    case Action::TapAnywhere:
      return player.Tap(Anywhere());
    case Action::Drag:
    case Action::HoldAndDrag:
      return Drag(action == Action::HoldAndDrag);
    case Action::Pinch:
      return Pinch();
    case Action::Wheel:
      return player.Wheel(static_cast<float>(random.Range(-5, 6)));
    case Action::Back:
      return player.Back();
    case Action::Away:
      return GoAway();
  }
}

Vec2 Monkey::Anywhere() { return Vec2{random.Value(), random.Value()} * engine::Screen::kSize; }

Vec2 Monkey::SomethingTappable() {
  const std::vector<engine::Tappable> targets = engine::TappableNodes();
  if (targets.empty()) return Anywhere();
  const engine::Tappable* choice = &Pick(random, targets);
  for (int glance = 0; glance < kGlances; ++glance) {
    const engine::Tappable& other = Pick(random, targets);
    // A path not yet in the map counts as 0, so new nodes win; a tie keeps the earlier choice.
    if (taps[other.node->Path()] < taps[choice->node->Path()]) choice = &other;
  }
  ++taps[choice->node->Path()];
  return choice->position;
}

void Monkey::Drag(bool holdFirst) {
  player.Press(holdFirst ? SomethingTappable() : Anywhere());
  if (holdFirst) player.Wait(kHoldSeconds);
  const Vec2 to = Anywhere();
  player.Move(to, random.Value());
  player.Release();
}

void Monkey::Pinch() {
  // The second finger stays where it landed while Drag presses, moves and lifts the first, so the
  // distance between them changes.
  player.Press(Anywhere(), Finger::Second);
  Drag(false);
  player.Release(Finger::Second);
}

void Monkey::Type() { player.Type(Pick(random, kTypings)); }
void Monkey::GoAway() { player.Away(Pick(random, kAwaySeconds)); }

}  // namespace drive

// Random play, to shake out crashes and dead ends. It has its own chance, so it does not disturb the game's, and it
// says no when asked whether to quit.
#pragma once

#include <map>

#include "drive/Player.h"
#include "engine/Random.h"

namespace drive {

class Monkey {
 public:
  Monkey(Player& player, int64_t seed) : player(player), random(seed) {}

  void Play(int inputs);
  void DeclineToQuit();
  engine::Vec2 SomethingTappable();

 private:
  void Act();
  engine::Vec2 Anywhere();
  void Drag(bool holdFirst);
  void Pinch();
  void Type();
  void GoAway();

  Player& player;
  engine::Random random;
  std::map<std::string, int> taps;  // by node path
};

}  // namespace drive

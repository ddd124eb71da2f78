// The design of one kind of particle: when it is sent out, how it flies and how
// it looks. Lengths are in the units of the system's space, times in seconds and
// angles in degrees, anticlockwise from the right.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// Each particle draws its own value from the interval.
struct Interval {
  float min = 0.f;
  float max = min;
};

struct Emitter {
  // `count` particles over `duration`, from `delay` after Play. A duration of 0 is a burst.
  float delay = 0.f;
  int count = 1;
  float duration = 0.f;
  bool loops = false;  // goes on at the same rate for ever; needs a duration

  Vec2 offset{0.f};   // from the node
  Vec2 scatter{0.f};  // half the size of the box in which particles start
  Interval direction{0.f, 360.f};
  bool evenlySpread = false;  // directions in equal steps instead of by chance
  // When not empty, particle i flies along entry i (times its speed) instead, so that a burst opens into this figure.
  std::vector<Vec2> figure;
  Interval speed;
  float drag = 0.f;          // the share of its speed that a particle would lose in a second at the present rate
  float gravityScale = 0.f;  // of the world's gravity
  Interval sway;             // how far it drifts from side to side

  Interval lifetime{1.f};
  Interval size{1.f};  // of the sprite's longer side
  Interval rotation;
  Interval spin;            // degrees a second, either way round
  Interval flutter;         // turns a second about its own long axis, like falling paper
  float growSeconds = 0.f;  // from nothing to full size
  float fadeSeconds = 0.f;  // at the end of its life
  float twinkle = 0.f;      // the share by which its size pulses

  std::vector<Sprite> sprites;  // one is picked; without any it is a plain square
  std::vector<Color> colors;    // one is picked; without any it is white
};

}  // namespace engine

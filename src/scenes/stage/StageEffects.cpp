/*
 * Describes the stage effects as lists of emitters and wraps each list in a template that adds a
 * playing node to a parent. Small builders make the shared parts, such as the flash, the glitter,
 * paper scraps and the upward cone, and Cracker and Firework join these into whole designs. The
 * figures of the fireworks are outlines sampled from functions of an angle. A design is worked out
 * anew each time its template is called, and Shape needs the interface assets to be loaded by
 * then.
 */
#include "scenes/stage/StageEffects.h"

#include <numbers>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/assets/ParticleAtlas.h"

namespace Qb::Kivo {
namespace {

using Design = std::vector<Emitter>;
using Colors = std::vector<Color>;

constexpr int kEffectOrder = 1;  // over every figure
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

constexpr Color kCoral = Color::Hex(0xFF6F6A);
constexpr Color kRose = Color::Hex(0xFF4F8B);
constexpr Color kPink = Color::Hex(0xFF9EC0);
constexpr Color kOrange = Color::Hex(0xFF9A2E);
constexpr Color kGold = Color::Hex(0xFFC81F);
constexpr Color kLemon = Color::Hex(0xFFEE7A);
constexpr Color kMint = Color::Hex(0x6FE8A8);
constexpr Color kLeaf = Color::Hex(0x1FB866);
constexpr Color kSkyBlue = Color::Hex(0x45B8F0);
constexpr Color kViolet = Color::Hex(0xA381F2);

Colors Party() { return {kCoral, kPink, kOrange, kGold, kMint, kSkyBlue, kViolet, kWhite}; }
Colors Hearts() { return {kRose, kCoral, kPink}; }
Colors Stars() { return {kGold, kOrange, kLemon}; }

Sprite Shape(std::string_view name) {
  // The position in kParticleShapes is also the cell in the atlas, so the names must keep the
  // order of the cells. A name that is not found gives the size of the list and throws, instead of
  // cutting out a wrong cell.
  const auto cell = std::ranges::find(kParticleShapes, name) - kParticleShapes.begin();
  if (cell == std::ssize(kParticleShapes)) throw std::logic_error(fmt::format("no particle is called {}", name));
  Sprite sprite = Assets::Current().InterfaceSprite(kParticleAtlas);
  // The cells lie in one row. The region starts one margin inside its cell, which keeps the
  // neighbouring shapes out of the picture.
  sprite.region = Rect{static_cast<float>(cell * kParticleCellPixels + kParticleMargin), kParticleMargin,
                       kParticlePixels, kParticlePixels};
  return sprite;
}

// --- Figures that a firework opens into, about one unit in radius

std::vector<Vec2> Outline(int count, Vec2 (*pointAt)(float angle)) {
  std::vector<Vec2> points;
  // Dividing by `count` leaves out the full turn, which would repeat the first point. With 4
  // points the angles are 0, 90, 180 and 270 degrees.
  for (int i = 0; i < count; ++i) points.push_back(pointAt(kTurn * i / count));
  return points;
}

// Angle 0 is straight up and a quarter turn is to the right, so figures start at their top and run
// clockwise.
Vec2 FromTop(float angle) { return {std::sin(angle), std::cos(angle)}; }

Vec2 HeartPoint(float angle) {
  // The curve slows down at its two tips; the bend evens the spacing out.
  const float t = angle + 0.3f * std::sin(2 * angle);
  // The sine keeps its sign when cubed, which gives the two halves. Dividing by 16 makes the width
  // run from -1 to 1. The + 2 centres the height: the notch is at 7 / 16, about 0.44, and the
  // lower tip at -15 / 16, about -0.94.
  return Vec2(16 * std::pow(std::sin(t), 3.f),
              13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t) + 2) /
         16.f;
}

// The radius is 1.1 at the four quarter turns and falls to 0.3 halfway between them, which gives
// four leaves. The square root makes the leaves broad and the gaps narrow.
Vec2 CloverPoint(float angle) { return FromTop(angle) * (0.3f + 0.8f * std::sqrt(std::abs(std::cos(2 * angle)))); }

Vec2 StarPoint(float angle) {
  constexpr int kCorners = 10;
  // Even corners are the five tips at 1.1, odd ones the notches at 0.5. Index 10 is a full turn
  // and so the first tip again, which closes the last edge.
  const auto corner = [](int index) { return FromTop(kTurn * index / kCorners) * (index % 2 == 0 ? 1.1f : 0.5f); };
  const float along = angle / kTurn * kCorners;
  const int index = static_cast<int>(along);
  // An eighth of a turn gives 1.25 along, so the point lies a quarter of the way from notch 1 to
  // tip 2. A count of 40 puts four points on each edge and one on every corner; a count that is
  // not a multiple of 10 would miss some tips.
  return Lerp(corner(index), corner(index + 1), along - index);
}

// --- Parts that several effects share

Emitter Flash(float size) {
  // Growing for 0.08 and fading for 0.17 seconds fill the lifetime of 0.25 exactly.
  return {.lifetime = {0.25f},
          .size = {size},
          .growSeconds = 0.08f,
          .fadeSeconds = 0.17f,
          .sprites = {Shape("spark")},
          .colors = {kLemon}};
}

Emitter Glitter(float speed, float lifetime) {
  // The wide range of speeds spreads the sparks through the inside of the burst: a speed of 13
  // gives 3.25 to 13.
  return {.count = 22,
          .speed = {speed * 0.25f, speed},
          .drag = 3.5f,
          .gravityScale = 0.12f,
          .lifetime = {lifetime * 0.6f, lifetime},
          .size = {0.25f, 0.45f},
          .fadeSeconds = 0.5f,
          .twinkle = 0.45f,
          .sprites = {Shape("spark")},
          .colors = {kWhite, kLemon}};
}

// Makes an emitter's particles scraps of coloured paper.
Emitter AsPaper(Emitter emitter) {
  // Only the look and the tumbling are replaced. Count, direction, speed and lifetime stay as the
  // caller set them.
  emitter.sway = {0.1f, 0.45f};
  emitter.size = {0.3f, 0.46f};
  emitter.rotation = {0, 360};
  emitter.spin = {30, 160};
  emitter.flutter = {0.5f, 1.3f};
  emitter.sprites = {Shape("paper")};
  emitter.colors = Party();
  return emitter;
}

// A cone shot upwards that slows and then drifts down.
Emitter Pop(int count, std::string_view shape, Colors colors, Interval size) {
  // Directions are in degrees with 90 straight up, so the cone opens 38 degrees to either side.
  return {.count = count,
          .duration = 0.08f,
          .direction = {52, 128},
          .speed = {4, 19},
          .drag = 3,
          .gravityScale = 0.36f,
          .sway = {0.05f, 0.3f},
          .lifetime = {2.6f, 3.3f},
          .size = size,
          .rotation = {-25, 25},
          .spin = {5, 45},
          .growSeconds = 0.12f,
          .fadeSeconds = 0.6f,
          .sprites = {Shape(shape)},
          .colors = std::move(colors)};
}

Design Cracker(Emitter filling, Colors ribbons) {
  // None of the three parts sets a delay, so flash, ribbons and filling go off together.
  return {Flash(2), Pop(7, "ribbon", std::move(ribbons), {0.8f, 1.15f}), std::move(filling)};
}

// Two outlines of a figure, one inside the other, made of small copies of it.
Design Firework(Vec2 (*figure)(float), int count, std::string_view shape, Colors colors, float lifetime) {
  // One speed for all particles, instead of a range, keeps the outline in shape while it opens.
  const Emitter outer{.count = count,
                      .figure = Outline(count, figure),
                      .speed = {9.5f},
                      .drag = 3.5f,
                      .gravityScale = 0.09f,
                      .lifetime = {lifetime - 0.3f, lifetime},
                      .size = {0.52f, 0.62f},
                      .rotation = {-15, 15},
                      .spin = {0, 12},
                      .growSeconds = 0.25f,
                      .fadeSeconds = 0.6f,
                      .twinkle = 0.08f,
                      .sprites = {Shape(shape)},
                      .colors = std::move(colors)};
  // Copied from `outer` because the colours have been moved into it; the parameter must not be
  // read again.
  Emitter inner = outer;
  inner.delay = 0.12f;
  inner.count = count / 2;
  // The outline is sampled again for the halved count, so the smaller figure is still complete: a
  // heart of 28 gets an inner one of 14 points.
  inner.figure = Outline(inner.count, figure);
  inner.speed = {5};
  inner.size = {0.34f, 0.42f};
  inner.colors.push_back(kWhite);
  return {Flash(3.5f), Glitter(13, lifetime), inner, outer};
}

// --- The effects

// It falls from above the picture, across its whole width, for as long as the scene lasts.
Design Confetti() {
  // 20 scraps a second that live 12 seconds make about 240 in the air. Even the slowest start at
  // 2.3 units a second, about 27 units in a lifetime.
  return {AsPaper({.count = 20,
                   .duration = 1,
                   .loops = true,
                   .scatter = {10.5f, 0.2f},
                   .direction = {-97, -83},
                   .speed = {2.3f, 3.4f},
                   .lifetime = {12},
                   .fadeSeconds = 0.5f})};
}

Design HeartCracker() { return Cracker(Pop(26, "heart", Hearts(), {0.38f, 0.7f}), {kPink, kWhite}); }
// The empty colours and size are placeholders that AsPaper overwrites; the cone and the lifetime
// of Pop remain.
Design ConfettiCracker() { return Cracker(AsPaper(Pop(70, "paper", {}, {})), Party()); }
Design StarCracker() { return Cracker(Pop(28, "star", Stars(), {0.38f, 0.7f}), {kSkyBlue, kWhite}); }

Design ConfettiFirework() {
  const auto ring = [](int count, float speed) {
    return AsPaper({.count = count,
                    .evenlySpread = true,
                    .speed = {speed * 0.92f, speed},
                    .drag = 5,
                    .gravityScale = 0.4f,
                    .lifetime = {2, 2.7f},
                    .fadeSeconds = 0.6f});
  };
  // The counts grow about as fast as the speeds, 12 to 6, 24 to 11 and 36 to 16, so the scraps are
  // spaced much alike in all three rings.
  return {Flash(3.5f), Glitter(12, 1.8f), ring(12, 6), ring(24, 11), ring(36, 16)};
}

Design HeartFirework() { return Firework(HeartPoint, 28, "heart", Hearts(), 3.6f); }
Design CloverFirework() { return Firework(CloverPoint, 40, "clover", {kLeaf, kMint}, 2.8f); }
Design StarFirework() { return Firework(StarPoint, 40, "star", Stars(), 2.8f); }

}  // namespace

std::vector<Template> StageEffectTemplates() {
  std::vector<Template> templates;
  // The position here is the effect ID, from 0 for Confetti to 7 for StarFirework. Add new designs
  // at the end, or the existing IDs shift.
  for (const auto design : {Confetti, HeartCracker, ConfettiCracker, StarCracker, ConfettiFirework, HeartFirework,
                            CloverFirework, StarFirework}) {
    // The seed is the size of the list before this template goes in, so it equals the effect ID.
    // An effect gets the same seed each time it is made.
    templates.push_back([design, seed = static_cast<int>(templates.size())](Node& parent) -> Node& {
      Node& node = parent.AddChild("Effect");
      node.Add<ParticleSystem>(design(), seed).SetSortOrder(kEffectOrder);
      return node;
    });
  }
  return templates;
}

}  // namespace Qb::Kivo

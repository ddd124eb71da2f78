#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <numbers>
#include <tuple>

#include "engine/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwaysPerSecond = 0.4f;
constexpr float kTwinklesPerSecond = 3.5f;
constexpr float kThinnestFlutter = 0.15f;  // paper seen edge on keeps this much of its width

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// How far something has got under a constant acceleration and a drag in proportion to its speed.
Vec2 Travel(Vec2 velocity, Vec2 acceleration, float drag, float age) {
  if (drag <= 0.f) return velocity * age + acceleration * (age * age / 2);
  const Vec2 terminal = acceleration / drag;
  return terminal * age + (velocity - terminal) * ((1.f - std::exp(-drag * age)) / drag);
}

// Beyond the last pixel with any colour, for the reach of filtering in the smaller mipmap levels, in texels.
constexpr int kTrimMargin = 8;

// The part of the sprite's region around every pixel that has any colour, widened by kTrimMargin, as two triangles
// over a square of side 1 centred on the origin. Drawing it instead of the whole square leaves out what would blend
// in nothing. Empty when the pixels cannot be read.
std::vector<Vertex> Trimmed(const Sprite& sprite) {
  const Pixels pixels = sprite.texture->ReadPixels();
  if (pixels.width != sprite.texture->Width() || pixels.height != sprite.texture->Height()) return {};
  const PixelRect region{static_cast<int>(sprite.region.x), static_cast<int>(sprite.region.y),
                         static_cast<int>(sprite.region.width), static_cast<int>(sprite.region.height)};
  glm::ivec2 low(region.width, region.height), high(0);
  for (int y = 0; y < region.height; ++y) {
    const Color32* row = &pixels.colors[(pixels.height - 1 - region.y - y) * pixels.width + region.x];
    for (int x = 0; x < region.width; ++x) {
      if (row[x].a == 0) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x + 1, y + 1));
    }
  }
  if (low.x >= high.x) return {};
  const Vec2 size(region.width, region.height);
  const Vec2 from = glm::max(Vec2(low - kTrimMargin), Vec2(0.f)) / size;
  const Vec2 to = glm::min(Vec2(high + kTrimMargin), size) / size;
  const Rect uv = sprite.Uv();
  std::vector<Vertex> quad;
  AppendQuad(
      quad, Rect::Between(from - 0.5f, to - 0.5f),
      {uv.x + from.x * uv.width, uv.y + from.y * uv.height, (to.x - from.x) * uv.width, (to.y - from.y) * uv.height});
  return quad;
}

// By texture and region. Pictures do not change, so each is looked at once.
const std::vector<Vertex>& TrimmedOf(const Sprite& sprite) {
  static std::map<std::tuple<uint64_t, float, float, float, float>, std::vector<Vertex>> trimmed;
  const Rect region = sprite.region;
  const auto key = std::tuple(sprite.texture->Serial(), region.x, region.y, region.width, region.height);
  auto found = trimmed.find(key);
  if (found == trimmed.end()) found = trimmed.emplace(key, Trimmed(sprite)).first;
  return found->second;
}

template <class T>
const T* PickFrom(const std::vector<T>& choices, Random& random) {
  return choices.empty() ? nullptr : &choices[random.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

ParticleSystem::ParticleSystem(std::vector<Emitter> emitters, int seed)
    : emitters(std::move(emitters)), seed(seed), random(seed) {}

void ParticleSystem::Play() {
  frozen = false;
  for (size_t i = 0; i < emitters.size(); ++i) {
    if (emitters[i].loops && std::ranges::count(flows, i, &Flow::emitter) > 0) continue;
    flows.push_back({i, Vec2(GetNode().WorldPosition()), now + emitters[i].delay});
  }
}

void ParticleSystem::Simulate(float seconds) {
  Stop();
  Clear();
  random.Seed(seed);
  now = 0;
  Play();
  Advance(seconds);
  frozen = true;
}

void ParticleSystem::OnUpdate() {
  if (IsPlaying()) Advance(Time::Delta());
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Advance(double seconds) {
  now += seconds;
  size_t kept = 0;
  for (Flow& flow : flows) {
    if (Emit(flow)) flows[kept++] = flow;
  }
  flows.erase(flows.begin() + kept, flows.end());
  std::erase_if(particles, [&](const Particle& particle) { return now - particle.birthTime >= particle.lifetime; });
}

bool ParticleSystem::Emit(Flow& flow) {
  const Emitter& emitter = emitters[flow.emitter];
  const bool endless = emitter.loops && emitter.duration > 0.f && emitter.count > 0;
  for (; endless || flow.sent < emitter.count; ++flow.sent) {
    const double due = flow.startTime + double{emitter.duration} * flow.sent / emitter.count;
    if (due > now) return true;
    Spawn(flow, due);
  }
  return false;
}

void ParticleSystem::Spawn(const Flow& flow, double birthTime) {
  const Emitter& emitter = emitters[flow.emitter];
  const float share = static_cast<float>(flow.sent % emitter.count) / emitter.count;
  const float direction =
      emitter.evenlySpread ? Lerp(emitter.direction.min, emitter.direction.max, share) : Pick(emitter.direction);
  const Vec2 heading = emitter.figure.empty() ? Heading(direction) : emitter.figure[flow.sent % emitter.figure.size()];
  const Color* color = PickFrom(emitter.colors, random);
  // Braces fix the order in which the values are drawn.
  particles.push_back({
      .emitter = &emitter,
      .sprite = PickFrom(emitter.sprites, random),
      .birthTime = birthTime,
      .color = color ? *color : kWhite,
      .origin = flow.origin + emitter.offset + emitter.scatter * Vec2{Pick({-1, 1}), Pick({-1, 1})},
      .velocity = heading * Pick(emitter.speed),
      .acceleration = Vec2(World::Current().gravity) * emitter.gravityScale,
      .lifetime = Pick(emitter.lifetime),
      .size = Pick(emitter.size),
      .rotation = Pick(emitter.rotation),
      .spin = Pick(emitter.spin),
      .flutter = Pick(emitter.flutter),
      .sway = Pick(emitter.sway),
      .phase = Pick({0, kTurn}),
  });
  if (random.Range(0, 2) == 0) particles.back().spin *= -1;
}

Mat4 ParticleSystem::Placement(const Particle& particle, float age) {
  const Emitter& emitter = *particle.emitter;
  Vec2 position = particle.origin + Travel(particle.velocity, particle.acceleration, emitter.drag, age);
  position.x += particle.sway * Clamp01(age) * std::sin(particle.phase + kTurn * kSwaysPerSecond * age);

  float size = particle.size * (1.f + emitter.twinkle * std::sin(particle.phase + kTurn * kTwinklesPerSecond * age));
  if (age < emitter.growSeconds) size *= std::sin(age / emitter.growSeconds * kTurn / 4);
  float width = size;
  if (particle.flutter > 0.f) {
    width *= std::max(kThinnestFlutter, std::abs(std::cos(particle.phase + kTurn * particle.flutter * age)));
  }

  const Vec2 right = Heading(particle.rotation + particle.spin * age);
  Mat4 placement(1.f);
  placement[0] = Vec4(right * width, 0, 0);
  placement[1] = Vec4(Vec2(-right.y, right.x) * size, 0, 0);
  placement[3] = Vec4(position, 0, 1);
  return placement;
}

void ParticleSystem::Draw(Batch& batch) {
  static const Sprite kSquare;
  for (const Particle& particle : particles) {
    const float age = static_cast<float>(now - particle.birthTime);
    const float fade = particle.emitter->fadeSeconds;
    const float alpha = fade > 0.f ? Clamp01((particle.lifetime - age) / fade) : 1.f;
    const Sprite& sprite = particle.sprite ? *particle.sprite : kSquare;
    const Vec2 shape = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1.f);
    const DrawState state{.texture = sprite.texture.get(),
                          .transform = Placement(particle, age) * glm::scale(Mat4(1.f), Vec3(shape, 1.f)),
                          .tint = particle.color.WithAlpha(particle.color.a * alpha)};
    const std::vector<Vertex>* trimmed = sprite ? &TrimmedOf(sprite) : nullptr;
    if (trimmed && !trimmed->empty()) {
      batch.Add(*trimmed, state);
    } else {
      batch.AddQuad(Rect::Between(Vec2(-0.5f), Vec2(0.5f)), sprite.Uv(), state);
    }
  }
}

}  // namespace engine

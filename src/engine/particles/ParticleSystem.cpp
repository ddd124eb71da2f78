#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <numbers>
#include <tuple>

#include "engine/Time.h"
#include "engine/render/PictureTexture.h"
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

// Turns a premultiplied colour into a straight one that gives it back exactly when it is multiplied again.
Color32 Straight(Color32 c) {
  if (c.a == 0) return {0, 0, 0, 0};
  const auto channel = [&](uint8_t premultiplied) {
    int straight = std::min(255, (premultiplied * 255 + c.a / 2) / c.a);
    while (straight > 0 && MultiplyBytes(static_cast<uint8_t>(straight), c.a) > premultiplied) --straight;
    while (straight < 255 && MultiplyBytes(static_cast<uint8_t>(straight), c.a) < premultiplied) ++straight;
    return static_cast<uint8_t>(straight);
  };
  return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

}  // namespace

// A picture's mipmap levels side by side in one texture that has no levels of its own, each level with a border that
// repeats its edge as the device does. A particle is drawn from the level that the device would take for it, which on
// a software device costs far less than letting it choose a level for every few pixels, and looks the same.
class LevelStrip {
 public:
  // Null when the picture has no levels or its pixels cannot be read.
  static std::shared_ptr<LevelStrip> Of(const Texture& texture);

  // The level that the device takes for the sprite when a unit square is mapped onto the parallelogram of `across`
  // and `up`, in pixels.
  int LevelFor(const Sprite& sprite, Vec2 across, Vec2 up) const;
  // Two triangles over the square of side 1 centred on the origin: the part of the sprite that has any colour at
  // that level, with the reach of filtering. Empty when it has none.
  const std::vector<Vertex>& Trimmed(const Sprite& sprite, int level);
  const Texture* GetTexture() const { return texture.get(); }

 private:
  struct Level {
    PixelSize size;
    glm::ivec2 corner;           // of its pixels in the strip, from the bottom left
    std::vector<uint8_t> inked;  // a texel a byte, bottom row first
  };

  std::shared_ptr<Texture> texture;
  Vec2 stripSize{0.f};
  std::vector<Level> levels;
  std::map<std::tuple<float, float, float, float, int>, std::vector<Vertex>> trimmed;
};

std::shared_ptr<LevelStrip> LevelStrip::Of(const Texture& texture) {
  const auto* picture = dynamic_cast<const PictureTexture*>(&texture);
  if (!picture || picture->filter != Filter::Smooth || !picture->mipmaps) return nullptr;
  const MipRange range = picture->LevelsFrom(0);
  if (range.last == 0) return nullptr;
  const Pixels pixels = texture.ReadPixels();
  if (pixels.width != texture.Width() || pixels.height != texture.Height()) return nullptr;
  const MipChain chain = MipChain::Of(pixels, range);

  // Level 0 at the bottom, the others in a row above it.
  auto strip = std::make_shared<LevelStrip>();
  glm::ivec2 next(1, 1), size(0);
  for (const Pixels& level : chain.levels) {
    strip->levels.push_back({{level.width, level.height}, next, {}});
    size = glm::max(size, next + glm::ivec2(level.width, level.height) + 1);
    next = strip->levels.size() == 1 ? glm::ivec2(1, level.height + 3) : next + glm::ivec2(level.width + 2, 0);
  }
  Pixels drawn(size.x, size.y);
  std::ranges::fill(drawn.colors, Color32{0, 0, 0, 0});
  for (size_t i = 0; i < chain.levels.size(); ++i) {
    const Pixels& level = chain.levels[i];  // premultiplied, bottom row first
    Level& placed = strip->levels[i];
    placed.inked.resize(level.colors.size());
    for (int y = -1; y <= level.height; ++y) {
      for (int x = -1; x <= level.width; ++x) {
        const Color32 c = level.At(std::clamp(x, 0, level.width - 1), std::clamp(y, 0, level.height - 1));
        const glm::ivec2 at = placed.corner + glm::ivec2(x, y);
        drawn.At(at.x, size.y - 1 - at.y) =
            i == 0 ? pixels.At(std::clamp(x, 0, level.width - 1), level.height - 1 - std::clamp(y, 0, level.height - 1))
                   : Straight(c);
        if (x >= 0 && y >= 0 && x < level.width && y < level.height) placed.inked[y * level.width + x] = c.a != 0;
      }
    }
  }
  strip->stripSize = Vec2(size);
  strip->texture = Texture::FromPng(EncodePng(drawn));
  if (!strip->texture) return nullptr;
  strip->texture->mipmaps = false;
  return strip;
}

int LevelStrip::LevelFor(const Sprite& sprite, Vec2 across, Vec2 up) const {
  const glm::mat2 pixels(across, up);
  if (glm::determinant(pixels) == 0.f) return 0;
  const glm::mat2 texelsPerPixel = glm::mat2(sprite.Size().x, 0, 0, sprite.Size().y) * glm::inverse(pixels);
  const float most = std::max(glm::length(texelsPerPixel[0]), glm::length(texelsPerPixel[1]));
  // A software device takes the logarithm as the exponent plus the mantissa's excess over 1, straight between powers
  // of two. Going by the same estimate picks its level; another device may take the next one for a particle that is
  // right between two.
  int exponent = 0;
  const float mantissa = std::frexp(most, &exponent);
  const float detail = static_cast<float>(exponent - 1) + (2.f * mantissa - 1.f) + kMipBias;
  const int last = static_cast<int>(levels.size()) - 1;
  if (!(detail > 0.5f)) return 0;
  return std::isfinite(detail) ? std::min(last, static_cast<int>(std::ceil(detail + 0.5f)) - 1) : last;
}

const std::vector<Vertex>& LevelStrip::Trimmed(const Sprite& sprite, int level) {
  const Rect region = sprite.region;
  const auto key = std::tuple(region.x, region.y, region.width, region.height, level);
  if (const auto found = trimmed.find(key); found != trimmed.end()) return found->second;
  std::vector<Vertex>& quad = trimmed[key];

  // The region in the level's texels, and the texels of the level that have any colour within it.
  const Level& at = levels[level];
  const Vec2 scale = Vec2(at.size.width, at.size.height) / sprite.texture->Size();
  const Vec2 from = Vec2(region.x, region.y) * scale,
             to = Vec2(region.x + region.width, region.y + region.height) * scale;
  const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(from)) - 1, 0);
  const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(to)) + 1, glm::ivec2(at.size.width, at.size.height));
  glm::ivec2 low(std::numeric_limits<int>::max()), high(std::numeric_limits<int>::min());
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      if (!at.inked[y * at.size.width + x]) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  if (low.x > high.x) return quad;
  // Filtering reads a texel for points less than a texel from its centre.
  const Vec2 inkFrom = glm::max(Vec2(low) - 0.5f, from), inkTo = glm::min(Vec2(high) + 1.5f, to);
  if (inkFrom.x >= inkTo.x || inkFrom.y >= inkTo.y) return quad;
  const Vec2 corner(at.corner);
  AppendQuad(quad, Rect::Between((inkFrom - from) / (to - from) - 0.5f, (inkTo - from) / (to - from) - 0.5f),
             Rect::Between((corner + inkFrom) / stripSize, (corner + inkTo) / stripSize));
  return quad;
}

namespace {

// Shared by every system that draws from the same picture, for as long as one does.
std::shared_ptr<LevelStrip> StripOf(const Texture& texture) {
  static std::map<uint64_t, std::weak_ptr<LevelStrip>> made;
  std::weak_ptr<LevelStrip>& known = made[texture.Serial()];
  auto strip = known.lock();
  if (!strip) known = strip = LevelStrip::Of(texture);
  return strip;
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

LevelStrip* ParticleSystem::Strip(const Texture& texture) {
  auto known = strips.find(&texture);
  if (known == strips.end()) known = strips.emplace(&texture, StripOf(texture)).first;
  return known->second.get();
}

void ParticleSystem::Draw(Batch& batch) {
  static const Sprite kSquare;
  const std::optional<Vec2> pixelsPerUnit = batch.PixelsPerUnit();
  for (const Particle& particle : particles) {
    const float age = static_cast<float>(now - particle.birthTime);
    const float fade = particle.emitter->fadeSeconds;
    const float alpha = fade > 0.f ? Clamp01((particle.lifetime - age) / fade) : 1.f;
    const Sprite& sprite = particle.sprite ? *particle.sprite : kSquare;
    const Vec2 shape = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1.f);
    DrawState state{.texture = sprite.texture.get(),
                    .transform = Placement(particle, age) * glm::scale(Mat4(1.f), Vec3(shape, 1.f)),
                    .tint = particle.color.WithAlpha(particle.color.a * alpha)};
    if (LevelStrip* strip = sprite && pixelsPerUnit ? Strip(*sprite.texture) : nullptr) {
      const Vec2 across = Vec2(state.transform[0]) * *pixelsPerUnit, up = Vec2(state.transform[1]) * *pixelsPerUnit;
      state.texture = strip->GetTexture();
      batch.Add(strip->Trimmed(sprite, strip->LevelFor(sprite, across, up)), state);
      continue;
    }
    const std::vector<Vertex>* trimmed = sprite ? &TrimmedOf(sprite) : nullptr;
    if (trimmed && !trimmed->empty()) {
      batch.Add(*trimmed, state);
    } else {
      batch.AddQuad(Rect::Between(Vec2(-0.5f), Vec2(0.5f)), sprite.Uv(), state);
    }
  }
}

}  // namespace engine

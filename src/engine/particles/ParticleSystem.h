// Sends out and draws the particles of its emitters. A particle's flight is a
// formula of its age and starts where the node stood, so moving the node leaves
// earlier bursts alone and a simulated still is the same every time.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Drawable.h"

namespace engine {

class LevelStrip;

class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(std::vector<Emitter> emitters = {}, int seed = 0);

  // Sets the emitters off from where the node is now. Particles in flight fly on, and so do emitters that loop.
  void Play();
  // Sends out no more; what is in flight flies on.
  void Stop() { flows.clear(); }
  void Clear() { particles.clear(); }
  // Restarts from the seed, advances by `seconds` and freezes until the next Play.
  void Simulate(float seconds);

  bool IsPlaying() const { return !frozen && (!flows.empty() || !particles.empty()); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void OnUpdate() override;
  void OnDisable() override;
  void Draw(Batch& batch) override;

 private:
  // One emitter's run since one Play.
  struct Flow {
    size_t emitter;
    Vec2 origin;
    double startTime;
    int64_t sent = 0;
  };
  struct Particle {
    const Emitter* emitter;
    const Sprite* sprite;
    double birthTime;
    Color color;
    Vec2 origin, velocity, acceleration;
    float lifetime, size, rotation, spin, flutter, sway, phase;
  };

  void Advance(double seconds);
  bool Emit(Flow& flow);  // false once the flow has run out
  void Spawn(const Flow& flow, double birthTime);
  float Pick(Interval interval) { return random.Range(interval.min, interval.max); }
  static Mat4 Placement(const Particle& particle, float age);
  LevelStrip* Strip(const Texture& texture);  // null when its pictures are drawn as they are

  const std::vector<Emitter> emitters;
  const int seed;
  Random random;
  std::vector<Flow> flows;
  std::vector<Particle> particles;
  std::map<const Texture*, std::shared_ptr<LevelStrip>> strips;
  double now = 0;
  bool frozen = false;
};

}  // namespace engine

/*
 * Works out which pictures a drawing samples and at which mip level, then decodes the lacking ones
 * on several threads. Repeated uses of a picture merge into one need, and each need that is
 * neither held nor offered becomes a job. Decode must finish before Offer, which hands its results
 * to the textures.
 */
#include "engine/render/TextureNeeds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

constexpr size_t kDecodingThreads = 4;
// The shaders' bias makes the device take a level from 0.1 below it on; this stays on the safe side of that.
constexpr float kLevelSlack = 0.05f;

float DoubleArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

// The device goes by the direction in which a triangle is shrunk most, so going by areas never gives too coarse a
// level.
int FinestLevel(std::span<const Vertex> triangles, Vec2 textureSize, float pixelsPerUnit) {
  float level = kDeepestMipLevel;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vertex &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
    const float pixels = DoubleArea(a.position, b.position, c.position) * pixelsPerUnit * pixelsPerUnit;
    const float texels = DoubleArea(a.uv, b.uv, c.uv) * textureSize.x * textureSize.y;
    // A level quarters the area, so half the logarithm counts levels: 160000 texels on 10000
    // pixels give log2(16) / 2 + 0.05 = 2.05, hence level 2. Triangles without area on screen are
    // skipped.
    if (pixels > 0) level = std::min(level, std::log2(texels / pixels) / 2 + kLevelSlack);
  }
  // Enlarged pictures give a negative level and end at 0; the cast drops the fraction, towards the
  // finer level.
  return static_cast<int>(std::max(level, 0.f));
}

}  // namespace

void TextureNeeds::AddInFull(const Batch& batch) {
  for (const Batch::Run& run : batch.Runs()) Add(run.texture, 0);
}

void TextureNeeds::AddAtScale(const Batch& batch, float pixelsPerUnit) {
  for (const Batch::Run& run : batch.Runs()) {
    if (!run.texture) continue;
    Add(run.texture, FinestLevel(batch.Vertices().subspan(run.first, run.count), run.texture->Size(), pixelsPerUnit));
  }
}

bool TextureNeeds::Contains(const Texture& texture) const {
  return std::ranges::any_of(needs, [&](const Need& need) { return need.texture == &texture; });
}

void TextureNeeds::Add(const Texture* texture, int level) {
  // Null and textures of other kinds, such as render targets, have nothing to decode and drop out
  // here.
  const auto* picture = dynamic_cast<const PictureTexture*>(texture);
  if (!picture) return;
  const auto known = std::ranges::find(needs, picture, &Need::texture);
  if (known == needs.end()) return needs.push_back({picture, level});
  known->level = std::min(known->level, level);
}

TextureLoad::TextureLoad(const TextureNeeds& needs) {
  for (const auto& [texture, level] : needs.All()) {
    if (texture->Holds(level) || texture->IsOffered(level)) continue;
    jobs.push_back({texture->shared_from_this(), texture->LevelsFrom(level)});
  }
  // The largest first, so that the threads finish together.
  std::ranges::sort(jobs, std::greater(), [](const Job& job) { return job.texture->Width() * job.texture->Height(); });
  done = jobs.empty();
}

std::shared_ptr<const TextureLoad> TextureLoad::InBackground(const TextureNeeds& needs) {
  const auto load = std::make_shared<TextureLoad>(needs);
  // Both functions hold the load, so it outlives a caller that lets go of it early.
  if (!load->done) Assets::Current().RunInBackground([load] { load->Decode(); }, [load] { load->Offer(); });
  return load;
}

void TextureLoad::Decode() {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each index goes to one thread, so results need no lock.
    for (size_t index; (index = next++) < jobs.size();) {
      Job& job = jobs[index];
      job.result = std::make_shared<MipChain>(job.texture->Decode(job.range));
    }
  };
  std::vector<std::future<void>> others;
  // The calling thread works too: three jobs start two others, ten start three.
  while (others.size() + 1 < std::min(kDecodingThreads, jobs.size())) {
    others.push_back(std::async(std::launch::async, work));
  }
  work();
  for (auto& other : others) other.get();
}

void TextureLoad::Offer() {
  for (const Job& job : jobs) job.texture->Offer(job.result);
  done = true;
}

}  // namespace engine

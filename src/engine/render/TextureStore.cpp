#include "engine/render/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/Memory.h"

namespace engine {
namespace {

// What was drawn this recently is on screen, and stays whatever the budget says.
constexpr uint64_t kOnScreenSteps = 30;
// More than any picture but a place's background.
constexpr size_t kHugeBytes = size_t{16} << 20;

size_t MissingBytes(const TextureNeeds::Need& need) {
  const PictureTexture& texture = *need.texture;
  if (texture.Holds(need.level)) return 0;
  return MipChain::BytesOf({texture.Width(), texture.Height()}, texture.LevelsFrom(need.level));
}

}  // namespace

TextureStore::~TextureStore() {
  while (!resident.empty()) Evict(*resident.back());
}

template <class Predicate>
const Texture* TextureStore::Stalest(const Predicate& spares) const {
  const Texture* stalest = nullptr;
  for (const Texture* texture : resident) {
    if (texture->traits.pinned || (stalest && texture->lastUsedStep >= stalest->lastUsedStep)) continue;
    if (!spares(*texture)) stalest = texture;
  }
  return stalest;
}

void TextureStore::Provide(const TextureNeeds& needs, bool forScreen) {
  if (forScreen) {
    onScreen.clear();
    for (const auto& need : needs.All()) onScreen.push_back(need.texture);
  }
  if (std::ranges::all_of(needs.All(), [](const auto& need) { return need.texture->Holds(need.level); })) return;
  MakeRoom(needs);
  // A picture is in memory twice while it is uploaded, so a huge one goes before the others are decoded.
  for (const auto& need : needs.All()) {
    if (MissingBytes(need) < kHugeBytes) continue;
    platform::ReturnFreeMemory();
    Bind(*need.texture);
  }
  TextureLoad load(needs);
  load.Run();
  for (const auto& need : needs.All()) Bind(*need.texture);
}

void TextureStore::MakeRoom(const TextureNeeds& needs) {
  size_t incoming = 0;
  for (const auto& need : needs.All()) {
    const size_t missing = MissingBytes(need);
    if (missing > 0 && need.texture->store) need.texture->store->Evict(*need.texture);  // it is too coarse
    incoming += missing;
  }
  const auto isInUse = [&](const Texture& texture) {
    return needs.Contains(texture) || std::ranges::count(onScreen, &texture) > 0;
  };
  while (evictableBytes + incoming > kBudgetBytes) {
    const Texture* stalest = Stalest(isInUse);
    if (!stalest) return;
    Evict(*stalest);
  }
}

TextureStore::Binding TextureStore::Bind(const Texture& texture) {
  if (texture.store != this) {
    Admit(texture);
  } else {
    glBindTexture(GL_TEXTURE_2D, texture.name);
    if (texture.IsStale()) texture.Refresh();
  }
  texture.lastUsedStep = step;
  return {texture.name, texture.traits.opaque, texture.traits.distanceField};
}

void TextureStore::Admit(const Texture& texture) {
  if (texture.store) texture.store->Evict(texture);
  glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  texture.traits = texture.Upload();

  const GLint magnify = texture.filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  // The nearest level takes half the time of blending two on a software device.
  const GLint minify = texture.traits.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  texture.store = this;
  resident.push_back(&texture);
  evictableBytes += BytesOf(texture);
}

void TextureStore::Evict(const Texture& texture) {
  glDeleteTextures(1, &texture.name);
  texture.store = nullptr;
  std::erase(resident, &texture);
  evictableBytes -= BytesOf(texture);
}

void TextureStore::Age() {
  ++step;
  while (true) {
    const Texture* stalest = Stalest([](const Texture&) { return false; });
    const uint64_t allowedSteps = evictableBytes > kBudgetBytes ? kOnScreenSteps : kIdleSteps;
    if (!stalest || step - stalest->lastUsedStep <= allowedSteps) return;
    Evict(*stalest);
  }
}

size_t TextureStore::BytesOf(const Texture& texture) {
  const auto* picture = dynamic_cast<const PictureTexture*>(&texture);
  return picture ? picture->ResidentBytes() : 0;
}

Framebuffer::Framebuffer(unsigned textureName) {
  glGenFramebuffers(1, &name);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
}

Framebuffer::~Framebuffer() { glDeleteFramebuffers(1, &name); }

}  // namespace engine

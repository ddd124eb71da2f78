#include "engine/render/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/Memory.h"

namespace engine {
namespace {

// What was drawn this recently is on screen, and stays whatever the budget says.
constexpr uint64_t kOnScreenSteps = 30;
// About three atlases: more than a page of the menu brings in, and less than a place's background.
constexpr size_t kLoadBytes = size_t{20} << 20;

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

void TextureStore::ProvideForScreen(const TextureNeeds& shown, const TextureNeeds& hidden) {
  onScreen.clear();
  for (const auto& need : shown.All()) onScreen.push_back(need.texture);
  // A picture that stays as it is is not drawn again, and is in use all the same.
  for (const auto* needs : {&shown, &hidden}) {
    for (const auto& need : needs->All()) need.texture->lastUsedStep = step;
  }
  const size_t incoming = MakeRoom(shown, hidden, kBudgetBytes);
  if (incoming == 0) return;

  // So much means another scene, which comes behind a cover.
  const bool isNewScene = incoming > kLoadBytes;
  if (isNewScene) platform::ReturnFreeMemory();
  Load(shown);
  if (isNewScene) platform::ReturnFreeMemory();
}

void TextureStore::ProvideForTarget(const TextureNeeds& needs) {
  // What was decoded ahead is in main memory all at once, and needs its room too.
  if (MakeRoom(needs, {}, kBudgetBytes - kLoadBytes) > 0) Load(needs);
}

// A picture is in memory twice until it has been uploaded, so they go a few at a time, the largest first.
void TextureStore::Load(const TextureNeeds& needs) {
  std::vector<TextureNeeds::Need> missing = needs.All();
  std::erase_if(missing, [](const auto& need) { return MissingBytes(need) == 0; });
  std::ranges::sort(missing, std::greater(), MissingBytes);
  for (auto next = missing.begin(); next != missing.end();) {
    TextureNeeds few;
    for (size_t bytes = 0; next != missing.end() && bytes < kLoadBytes; bytes += MissingBytes(*next++)) {
      few.Add(next->texture, next->level);
    }
    TextureLoad load(few);
    load.Run();
    for (const auto& need : few.All()) Bind(*need.texture);
  }
}

size_t TextureStore::MakeRoom(const TextureNeeds& needs, const TextureNeeds& alsoKept, size_t budget) {
  size_t incoming = 0;
  for (const auto& need : needs.All()) {
    const size_t missing = MissingBytes(need);
    if (missing > 0 && need.texture->store) need.texture->store->Evict(*need.texture);  // it is too coarse
    incoming += missing;
  }
  const auto isInUse = [&](const Texture& texture) {
    return needs.Contains(texture) || alsoKept.Contains(texture) || std::ranges::count(onScreen, &texture) > 0;
  };
  while (incoming > 0 && evictableBytes + incoming > budget) {
    const Texture* stalest = Stalest(isInUse);
    if (!stalest) break;
    Evict(*stalest);
  }
  return incoming;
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

void TextureStore::KeepUsedSince(uint64_t since) {
  for (const Texture* texture : resident) {
    if (texture->lastUsedStep >= since) texture->lastUsedStep = step;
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

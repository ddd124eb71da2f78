#include "engine/render/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

// Deeper levels would mix neighbouring pictures of an atlas.
constexpr int kDeepestMipLevel = 3;
// What was drawn this recently is on screen, and stays whatever the budget says.
constexpr uint64_t kOnScreenSteps = 30;

}  // namespace

TextureStore::~TextureStore() {
  while (!resident.empty()) Evict(*resident.back());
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
  GLint minify = magnify;
  if (texture.traits.mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    minify = GL_LINEAR_MIPMAP_NEAREST;  // half the cost of blending two levels on a software device
  }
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
    const Texture* stalest = nullptr;
    for (const Texture* texture : resident) {
      if (!texture->traits.pinned && (!stalest || texture->lastUsedStep < stalest->lastUsedStep)) stalest = texture;
    }
    const uint64_t allowedSteps = evictableBytes > kBudgetBytes ? kOnScreenSteps : kIdleSteps;
    if (!stalest || step - stalest->lastUsedStep <= allowedSteps) return;
    Evict(*stalest);
  }
}

size_t TextureStore::BytesOf(const Texture& texture) {
  if (texture.traits.pinned) return 0;
  const size_t bytes = sizeof(Color32) * texture.Width() * texture.Height();
  return texture.traits.mipmapped ? bytes * 4 / 3 : bytes;
}

Framebuffer::Framebuffer(unsigned textureName) {
  glGenFramebuffers(1, &name);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
}

Framebuffer::~Framebuffer() { glDeleteFramebuffers(1, &name); }

}  // namespace engine

#include "engine/render/PictureTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

MipRange PictureTexture::LevelsFrom(int finest) const {
  if (filter == Filter::Point || !mipmaps) return {};
  const int halvings = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({Width(), Height(), 1})))) - 1;
  const int last = std::min(halvings, kDeepestMipLevel);
  return {std::min(finest, last), last};
}

std::shared_ptr<const std::vector<uint8_t>> PictureTexture::Encoded() const {
  const std::scoped_lock lock(encoding);
  return encoded;
}

void PictureTexture::SetEncoded(std::vector<uint8_t> png) {
  {
    const std::scoped_lock lock(encoding);
    encoded = std::make_shared<const std::vector<uint8_t>>(std::move(png));
  }
  OnEncoded();
}

bool PictureTexture::IsOffered(int level) const {
  const auto chain = offer.lock();
  return chain && chain->firstLevel <= LevelsFrom(level).first;
}

Texture::Traits PictureTexture::Upload() const {
  const auto offered = std::exchange(offer, {}).lock();
  MipChain chain = offered ? std::move(*offered) : Decode(LevelsFrom(0));
  const int count = static_cast<int>(chain.levels.size());
  held = {chain.firstLevel, chain.firstLevel + count - 1};
  glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, chain.levels[0].width, chain.levels[0].height);
  for (int level = 0; level < count; ++level) {
    const Pixels pixels = std::move(chain.levels[level]);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.colors.data());
  }
  return {.opaque = chain.opaque, .mipmapped = count > 1};
}

}  // namespace engine

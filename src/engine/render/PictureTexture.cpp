/*
 * Puts a picture into graphics memory, from the finest wanted level down to the deepest allowed
 * one. Upload takes an offered chain if its owner still holds it, and otherwise streams bands into
 * storage that Reserve sets aside. Both ways note the levels in `held`, from which Holds and
 * ResidentBytes answer.
 */
#include "engine/render/PictureTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

MipRange PictureTexture::LevelsFrom(int finest) const {
  if (filter == Filter::Point || !mipmaps) return {};
  // A side of 5 has a bit width of 3, which gives 2 halvings: 5, 2, 1.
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
  // Called after the lock is released, since an override that calls Encoded would otherwise lock
  // the same mutex twice.
  OnEncoded();
}

bool PictureTexture::IsOffered(int level) const {
  const auto chain = offer.lock();
  return chain && chain->firstLevel <= LevelsFrom(level).first;
}

MipRange PictureTexture::Reserve(int finest) const {
  held = LevelsFrom(finest);
  const PixelSize finestSize = {std::max(Width() >> held.first, 1), std::max(Height() >> held.first, 1)};
  glTexStorage2D(GL_TEXTURE_2D, held.last - held.first + 1, GL_RGBA8, finestSize.width, finestSize.height);
  return held;
}

void PictureTexture::Fill(const MipBand& band, MipRange reserved) {
  // The device counts from the first reserved level: with levels 1 to 3 reserved, a band of level
  // 2 goes to device level 1.
  glTexSubImage2D(GL_TEXTURE_2D, band.level - reserved.first, 0, band.firstRow, band.rows.width, band.rows.height,
                  GL_RGBA, GL_UNSIGNED_BYTE, band.rows.colors.data());
}

// Without a chain decoded ahead, the picture goes to the device band by band as it is decoded.
Texture::Traits PictureTexture::Upload() const {
  // An offer serves one upload at most, because the chain's pixels are moved out below.
  const auto offered = std::exchange(offer, {}).lock();
  if (!offered) {
    const MipRange range = Reserve(0);
    const bool opaque = Stream(range, [range](const MipBand& band) { Fill(band, range); });
    return {.opaque = opaque, .mipmapped = range.last > range.first};
  }
  MipChain chain = std::move(*offered);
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

// A texture whose picture can be produced again at any time and on any thread. It
// enters graphics memory only as finely as it is drawn: a photo of the whole café
// needs a quarter of the pixels that the screen does.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureTexture : public Texture, public std::enable_shared_from_this<PictureTexture> {
 public:
  // The levels from `finest` on, as far as it has any.
  MipRange LevelsFrom(int finest) const;
  virtual MipChain Decode(MipRange range) const = 0;

  // Whether it can be drawn at that level without decoding.
  bool Holds(int level) const { return IsResident() && held.first <= LevelsFrom(level).first; }
  bool IsOffered(int level) const;
  // The next upload takes these levels, if the caller still has them then, instead of decoding all.
  void Offer(const std::shared_ptr<MipChain>& chain) const { offer = chain; }

  size_t ResidentBytes() const { return MipChain::BytesOf({Width(), Height()}, held); }

  std::optional<std::vector<uint8_t>> encoded;  // its PNG file, once made for saving or sharing

 protected:
  using Texture::Texture;

 private:
  Traits Upload() const override;

  mutable MipRange held;
  mutable std::weak_ptr<MipChain> offer;
};

}  // namespace engine

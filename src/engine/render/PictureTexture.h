// A texture whose picture can be produced again at any time and on any thread. It
// enters graphics memory only as finely as it is drawn: a photo of the whole café
// needs a quarter of the pixels that the screen does.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureTexture : public Texture, public std::enable_shared_from_this<PictureTexture> {
 public:
  // The levels from `finest` on, as far as it has any.
  MipRange LevelsFrom(int finest) const;
  virtual MipChain Decode(MipRange range) const = 0;
  // The same levels band by band; gives whether the picture is opaque.
  virtual bool Stream(MipRange range, const MipChain::BandSink& take) const = 0;

  // For uploading bands as they are decoded: sets aside the levels from `finest` on in the bound texture, which
  // Fill then fills. Gives those levels.
  MipRange Reserve(int finest) const;
  static void Fill(const MipBand& band, MipRange reserved);

  // Whether it can be drawn at that level without decoding.
  bool Holds(int level) const { return IsResident() && held.first <= LevelsFrom(level).first; }
  bool IsOffered(int level) const;
  // The next upload takes these levels, if the caller still has them then, instead of decoding all.
  void Offer(const std::shared_ptr<MipChain>& chain) const { offer = chain; }

  size_t ResidentBytes() const { return MipChain::BytesOf({Width(), Height()}, held); }

  // Its PNG file, once made for saving or sharing; null before. Both may be called on any thread.
  std::shared_ptr<const std::vector<uint8_t>> Encoded() const;
  // A picture that lies in main memory lets its pixels go then, and is decoded from the file when needed again.
  void SetEncoded(std::vector<uint8_t> png);

 protected:
  using Texture::Texture;
  virtual void OnEncoded() {}

 private:
  Traits Upload() const override;

  mutable std::mutex encoding;
  std::shared_ptr<const std::vector<uint8_t>> encoded;
  mutable MipRange held;
  mutable std::weak_ptr<MipChain> offer;
};

}  // namespace engine

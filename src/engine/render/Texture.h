// A picture that can be drawn. Making one needs no graphics context and decodes
// nothing: the first draw does, and the renderer takes textures that have not
// been drawn for a while out of graphics memory again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/render/Pixels.h"

namespace engine {

class TextureStore;

enum class Filter { Smooth, Point };

// How many texels to either side of an outline a distance field reaches; 128 is the outline itself.
inline constexpr int kDistanceFieldSpread = 4;

class Texture {
 public:
  // Gives the PNG file of a picture whenever it is decoded, on any thread.
  using PngSource = std::function<std::vector<uint8_t>()>;

  // Null when the bytes do not start like a PNG; damage further in draws as nothing.
  static std::shared_ptr<Texture> FromPng(std::vector<uint8_t> png);
  // A picture of `size` whose file is read only when it is decoded; a source that gives nothing draws as nothing.
  static std::shared_ptr<Texture> FromPng(PixelSize size, PngSource source);
  static std::shared_ptr<Texture> FromPixels(Pixels pixels);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int Width() const { return size.width; }
  int Height() const { return size.height; }
  Vec2 Size() const { return Vec2(size.width, size.height); }

  // A copy of the picture; decodes or reads back as needed.
  virtual Pixels ReadPixels() const = 0;

  // Whether the texture takes up graphics memory right now.
  bool IsResident() const { return store != nullptr; }
  // Tells this texture from every other, also from a later one at the same address.
  uint64_t Serial() const { return serial; }
  // How often its pixels have gone into graphics memory. What it draws may differ slightly between two uploads, as when
  // its levels were made from a finer one the second time.
  uint64_t Uploads() const { return uploads; }

  // Both are read when the texture enters graphics memory. Without mipmaps, a smooth picture is drawn from its own
  // pixels alone however small it is drawn.
  Filter filter = Filter::Smooth;
  bool mipmaps = true;

 protected:
  struct Traits {
    bool opaque = false;  // can be drawn without blending
    bool mipmapped = false;
    bool distanceField = false;  // one channel that holds the distance to an outline
    bool pinned = false;         // its contents exist only in graphics memory, or are slow to make again
  };

  explicit Texture(PixelSize size);
  // For contents that grow; the next Refresh must give the graphics memory the new size.
  void Resize(PixelSize newSize) { size = newSize; }

  // Fills the bound, empty texture with premultiplied colours, bottom row first.
  virtual Traits Upload() const = 0;
  // For contents that grow while resident; Refresh is called with the texture bound.
  virtual bool IsStale() const { return false; }
  virtual void Refresh() const {}

  unsigned GraphicsName() const { return name; }

 private:
  friend class TextureStore;

  PixelSize size;
  uint64_t serial;
  mutable TextureStore* store = nullptr;
  mutable unsigned name = 0;
  mutable Traits traits;
  mutable uint64_t lastUsedStep = 0;
  mutable uint64_t uploads = 0;
};

// What a camera draws into when it does not draw to the screen. Its pixels are
// transparent until then.
class RenderTarget final : public Texture {
 public:
  RenderTarget(int width, int height) : Texture({width, height}) {}

  Pixels ReadPixels() const override;

 private:
  Traits Upload() const override;
};

}  // namespace engine

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <atomic>

#include "engine/render/PictureTexture.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

class PngTexture final : public PictureTexture {
 public:
  PngTexture(PixelSize size, std::span<const uint8_t> png, std::shared_ptr<const void> owner)
      : PictureTexture(size), png(png), owner(std::move(owner)) {}

  Pixels ReadPixels() const override {
    auto pixels = DecodePng(png);
    return pixels ? std::move(*pixels) : Pixels(Width(), Height());
  }
  MipChain Decode(MipRange range) const override { return MipChain::OfPng(png, {Width(), Height()}, range); }

 private:
  std::span<const uint8_t> png;
  std::shared_ptr<const void> owner;
};

class PixelTexture final : public PictureTexture {
 public:
  explicit PixelTexture(Pixels pixels) : PictureTexture({pixels.width, pixels.height}), pixels(std::move(pixels)) {}

  Pixels ReadPixels() const override { return pixels; }
  MipChain Decode(MipRange range) const override { return MipChain::Of(pixels, range); }

 private:
  Pixels pixels;
};

}  // namespace

Texture::Texture(PixelSize size) : size(size) {
  static std::atomic<uint64_t> made = 0;
  serial = ++made;
}

std::shared_ptr<Texture> Texture::FromPng(std::span<const uint8_t> png, std::shared_ptr<const void> owner) {
  const auto size = ReadPngSize(png);
  if (!size) return nullptr;
  return std::make_shared<PngTexture>(*size, png, std::move(owner));
}

std::shared_ptr<Texture> Texture::FromPng(std::vector<uint8_t> png) {
  const auto owner = std::make_shared<const std::vector<uint8_t>>(std::move(png));
  return FromPng(*owner, owner);
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels) {
  return std::make_shared<PixelTexture>(std::move(pixels));
}

Texture::~Texture() {
  if (store) store->Evict(*this);
}

Pixels RenderTarget::ReadPixels() const {
  Pixels pixels(Width(), Height());
  if (!IsResident()) return pixels;
  const Framebuffer framebuffer(GraphicsName());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data());
  pixels.FlipRows();
  for (Color32& c : pixels.colors) {
    if (c.a == 0 || c.a == 255) continue;
    const auto straight = [&](uint8_t channel) { return uint8_t(std::min(255, (channel * 255 + c.a / 2) / c.a)); };
    c = {straight(c.r), straight(c.g), straight(c.b), c.a};
  }
  return pixels;
}

Texture::Traits RenderTarget::Upload() const {
  const Pixels clear(Width(), Height());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.colors.data());
  return {.pinned = true};
}

}  // namespace engine

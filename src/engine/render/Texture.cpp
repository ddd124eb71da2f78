/*
 * Gives textures their pixels from PNG files, from raw pixels or from what has been drawn into
 * them. The factories wrap a source in one of two picture kinds, which decode a range of mip
 * levels on request or stream it in bands. A render target works the other way round: it starts
 * out clear in graphics memory and is read back through a temporary framebuffer. Uploading and
 * reading back need a current graphics context, while making a texture does not.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>

#include "engine/render/PictureTexture.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

class PngTexture final : public PictureTexture {
 public:
  PngTexture(PixelSize size, PngSource source) : PictureTexture(size), source(std::move(source)) {}

  Pixels ReadPixels() const override {
    auto pixels = DecodePng(source());
    // The source may give a broken file or one of another size; callers still get Width() by
    // Height() pixels.
    return pixels && pixels->width == Width() && pixels->height == Height() ? std::move(*pixels)
                                                                            : Pixels(Width(), Height());
  }
  MipChain Decode(MipRange range) const override { return MipChain::OfPng(source(), {Width(), Height()}, range); }
  bool Stream(MipRange range, const MipChain::BandSink& take) const override {
    return MipChain::StreamOfPng(source(), {Width(), Height()}, range, take);
  }

 private:
  PngSource source;
};

// Its pixels stay in main memory until it has been encoded.
class PixelTexture final : public PictureTexture {
 public:
  // The base is initialised first, so the size is read from the parameter before its pixels are
  // moved away.
  explicit PixelTexture(Pixels pixels)
      : PictureTexture({pixels.width, pixels.height}), pixels(std::make_shared<const Pixels>(std::move(pixels))) {}

  Pixels ReadPixels() const override {
    if (const auto held = Held()) return *held;
    // Only OnEncoded drops the pixels, so finding none held means that the encoded form has taken
    // over.
    const auto png = Encoded();
    auto decoded = png ? DecodePng(*png) : std::nullopt;
    return decoded && decoded->width == Width() && decoded->height == Height() ? std::move(*decoded)
                                                                               : Pixels(Width(), Height());
  }
  MipChain Decode(MipRange range) const override {
    if (const auto held = Held()) return MipChain::Of(*held, range);
    const auto png = Encoded();
    return MipChain::OfPng(png ? *png : std::vector<uint8_t>(), {Width(), Height()}, range);
  }
  bool Stream(MipRange range, const MipChain::BandSink& take) const override {
    if (const auto held = Held()) return MipChain::StreamOf(*held, range, take);
    const auto png = Encoded();
    return MipChain::StreamOfPng(png ? *png : std::vector<uint8_t>(), {Width(), Height()}, range, take);
  }

 private:
  // A reader on another thread keeps what it took.
  std::shared_ptr<const Pixels> Held() const {
    // Covers just the copying of the pointer, so a long decode does not hold up OnEncoded.
    const std::scoped_lock lock(holding);
    return pixels;
  }
  void OnEncoded() override {
    const std::scoped_lock lock(holding);
    pixels.reset();
  }

  mutable std::mutex holding;
  std::shared_ptr<const Pixels> pixels;
};

// A software device leaves triangles that cross the edges of a target whole, and sets them up and draws them faster,
// only where the target's channels lie blue, green, red, alpha in memory. Where a device cannot draw into such a
// texture, targets keep the usual order.
constexpr GLenum kBlueFirst = 0x80E1;  // GL_BGRA_EXT

// Looks once, and leaves the bindings as they were.
bool DrawsIntoBlueFirst() {
  static const bool draws = [] {
    GLint boundTexture = 0, boundFramebuffer = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    // Clears errors left by earlier calls, which would otherwise count against the probe below.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint probe = 0;
    glGenTextures(1, &probe);
    glBindTexture(GL_TEXTURE_2D, probe);
    const Color32 pixel{0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, kBlueFirst, 1, 1, 0, kBlueFirst, GL_UNSIGNED_BYTE, &pixel);
    bool complete = glGetError() == GL_NO_ERROR;
    if (complete) {
      const Framebuffer framebuffer(probe);
      complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glDeleteTextures(1, &probe);
    glBindTexture(GL_TEXTURE_2D, boundTexture);
    // Deleting a bound framebuffer binds 0 instead, so the earlier one has to be bound again by
    // hand.
    glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer);
    return complete;
  }();
  return draws;
}

}  // namespace

Texture::Texture(PixelSize size) : size(size) {
  static std::atomic<uint64_t> made = 0;
  // Counting up before taking the value means no serial is 0, and the atomic keeps serials
  // distinct when threads make textures at once.
  serial = ++made;
}

std::shared_ptr<Texture> Texture::FromPng(std::vector<uint8_t> png) {
  const auto size = ReadPngSize(png);
  if (!size) return nullptr;
  // Copies of the function share one file in memory; each call hands out its own copy of the
  // bytes.
  return FromPng(*size, [png = std::make_shared<const std::vector<uint8_t>>(std::move(png))] { return *png; });
}

std::shared_ptr<Texture> Texture::FromPng(PixelSize size, PngSource source) {
  return std::make_shared<PngTexture>(size, std::move(source));
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels) {
  return std::make_shared<PixelTexture>(std::move(pixels));
}

Texture::~Texture() {
  // The store lists resident textures by plain pointer, so a destroyed one must leave that list.
  if (store) store->Evict(*this);
}

Pixels RenderTarget::ReadPixels() const {
  Pixels pixels(Width(), Height());
  if (!IsResident()) return pixels;
  const Framebuffer framebuffer(GraphicsName());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data());
  // The device gives the bottom row first.
  pixels.FlipRows();
  for (Color32& c : pixels.colors) {
    if (c.a == 0 || c.a == 255) continue;
    // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128
    // = 128. A channel above its alpha would pass 255, hence the limit. Alpha 0 is skipped above,
    // as it would divide by zero.
    const auto straight = [&](uint8_t channel) { return uint8_t(std::min(255, (channel * 255 + c.a / 2) / c.a)); };
    c = {straight(c.r), straight(c.g), straight(c.b), c.a};
  }
  return pixels;
}

Texture::Traits RenderTarget::Upload() const {
  const Pixels clear(Width(), Height());
  if (DrawsIntoBlueFirst()) {
    glTexImage2D(GL_TEXTURE_2D, 0, kBlueFirst, Width(), Height(), 0, kBlueFirst, GL_UNSIGNED_BYTE, clear.colors.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.colors.data());
  }
  // Stalest passes over pinned textures, so neither age nor the budget evicts a target and loses
  // its drawing.
  return {.pinned = true};
}

}  // namespace engine

#include "engine/render/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <optional>

#include "platform/Memory.h"

namespace engine {
namespace {

// What was drawn this recently is on screen, and stays whatever the budget says.
constexpr uint64_t kOnScreenSteps = 30;
// About three atlases: more than a page of the menu brings in, and less than a place's background.
constexpr size_t kLoadBytes = size_t{20} << 20;

constexpr size_t kDecodingThreads = 4;
// What the decoding threads may get ahead of the uploads.
constexpr size_t kQueuedBytes = size_t{4} << 20;

size_t MissingBytes(const TextureNeeds::Need& need) {
  const PictureTexture& texture = *need.texture;
  if (texture.Holds(need.level)) return 0;
  return MipChain::BytesOf({texture.Width(), texture.Height()}, texture.LevelsFrom(need.level));
}

// The bands of some pictures, on their way from the threads that decode them to the one that uploads them. A
// picture's bands come in order, and then word that it is complete.
class BandQueue {
 public:
  struct Arrival {
    size_t picture;
    std::optional<MipBand> band;  // none when the picture is complete
    bool opaque = false;
  };

  // Waits while the queue is full.
  void Put(size_t picture, MipBand band) {
    std::unique_lock lock(mutex);
    taken.wait(lock, [&] { return queuedBytes < kQueuedBytes; });
    queuedBytes += band.rows.colors.size() * sizeof(Color32);
    arrivals.push_back({picture, std::move(band)});
    put.notify_one();
  }

  void Complete(size_t picture, bool opaque) {
    const std::scoped_lock lock(mutex);
    arrivals.push_back({picture, std::nullopt, opaque});
    put.notify_one();
  }

  Arrival Take() {
    std::unique_lock lock(mutex);
    put.wait(lock, [&] { return !arrivals.empty(); });
    Arrival next = std::move(arrivals.front());
    arrivals.pop_front();
    if (next.band) queuedBytes -= next.band->rows.colors.size() * sizeof(Color32);
    taken.notify_all();
    return next;
  }

 private:
  std::mutex mutex;
  std::condition_variable put, taken;
  std::deque<Arrival> arrivals;
  size_t queuedBytes = 0;
};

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
  if (isNewScene) ReturnFreeMemory();
  Load(shown);
  if (isNewScene) platform::ReturnFreeMemory();
}

void TextureStore::ProvideForTarget(const TextureNeeds& needs) {
  // What was decoded ahead is in main memory all at once, and needs its room too.
  if (MakeRoom(needs, {}, kBudgetBytes - kLoadBytes) == 0) return;
  // Mostly a photo of another scene: what the last one decoded, and the pictures that made room, leave for good.
  ReturnFreeMemory();
  Load(needs);
}

// The device lets go of deleted textures only once it has finished drawing with something else, so it clears a
// pixel of its own first.
void TextureStore::ReturnFreeMemory() {
  GLuint pixel = 0;
  glGenTextures(1, &pixel);
  glBindTexture(GL_TEXTURE_2D, pixel);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
  {
    const Framebuffer framebuffer(pixel);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
  }
  glDeleteTextures(1, &pixel);
  platform::ReturnFreeMemory();
}

// The pictures are decoded on a few threads, and this one uploads their bands as they come, so that none is in main
// memory whole beside the device's copy. Those decoded ahead go up as they are.
void TextureStore::Load(const TextureNeeds& needs) {
  struct Decoding {
    const PictureTexture* texture;
    MipRange range;
  };
  std::vector<TextureNeeds::Need> missing = needs.All();
  std::erase_if(missing, [](const auto& need) { return MissingBytes(need) == 0; });
  // The largest first, so that the threads finish together.
  std::ranges::sort(missing, std::greater(), MissingBytes);
  std::vector<Decoding> decodings;
  for (const auto& [texture, level] : missing) {
    if (texture->IsOffered(level)) {
      Bind(*texture);
      continue;
    }
    MipRange range;
    Admit(*texture, [&] {
      range = texture->Reserve(level);
      return Texture::Traits{.mipmapped = range.last > range.first};
    });
    texture->lastUsedStep = step;
    decodings.push_back({texture, range});
  }
  if (decodings.empty()) return;

  BandQueue queue;
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failing;
  const auto decode = [&] {
    for (size_t index; (index = next++) < decodings.size();) {
      const Decoding& decoding = decodings[index];
      bool opaque = false;
      try {
        opaque = decoding.texture->Stream(decoding.range, [&](MipBand band) { queue.Put(index, std::move(band)); });
      } catch (...) {
        const std::scoped_lock lock(failing);
        failure = std::current_exception();
      }
      queue.Complete(index, opaque);
    }
  };
  std::vector<std::future<void>> decoders;
  while (decoders.size() < std::min(kDecodingThreads, decodings.size())) {
    decoders.push_back(std::async(std::launch::async, decode));
  }
  for (size_t complete = 0; complete < decodings.size();) {
    BandQueue::Arrival arrival = queue.Take();
    const Decoding& decoding = decodings[arrival.picture];
    if (arrival.band) {
      glBindTexture(GL_TEXTURE_2D, decoding.texture->name);
      PictureTexture::Fill(*arrival.band, decoding.range);
    } else {
      decoding.texture->traits.opaque = arrival.opaque;
      ++complete;
    }
  }
  for (auto& decoder : decoders) decoder.get();
  if (failure) std::rethrow_exception(failure);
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
    if (texture.IsStale()) {
      texture.Refresh();
      ++texture.uploads;
    }
  }
  texture.lastUsedStep = step;
  return {texture.name, texture.traits.opaque, texture.traits.distanceField};
}

void TextureStore::Admit(const Texture& texture) {
  Admit(texture, [&] { return texture.Upload(); });
}

template <class Upload>
void TextureStore::Admit(const Texture& texture, const Upload& upload) {
  if (texture.store) texture.store->Evict(texture);
  ++texture.uploads;
  glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  texture.traits = upload();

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

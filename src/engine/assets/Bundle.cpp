/*
 * Opens bundles and loads assets from them by name. Opening reads just the index; the bytes of an
 * asset are fetched from the source, a memory block or an open file, when asked for. Textures take
 * their size from the head of the PNG and read the rest through a callback, while audio is decoded
 * in the background and shared by name as long as a clip lives.
 */
#include "engine/assets/Bundle.h"

#include <fstream>
#include <mutex>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class MemorySource final : public Bundle::Source {
 public:
  explicit MemorySource(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
  uint64_t Size() const override { return bytes.size(); }
  std::vector<uint8_t> Read(uint64_t offset, size_t size) const override {
    if (offset >= bytes.size()) return {};
    const auto first = bytes.begin() + static_cast<ptrdiff_t>(offset);
    // Cut at the end: 20 bytes from offset 90 of 100 gives 10.
    return {first, first + static_cast<ptrdiff_t>(std::min<uint64_t>(size, bytes.size() - offset))};
  }

 private:
  std::vector<uint8_t> bytes;
};

// The file stays open, and each read takes only the bytes asked for.
class FileSource final : public Bundle::Source {
 public:
  FileSource(std::ifstream file, uint64_t size, Unscramble unscramble)
      : file(std::move(file)), size(size), unscramble(std::move(unscramble)) {}
  uint64_t Size() const override { return size; }
  std::vector<uint8_t> Read(uint64_t offset, size_t count) const override {
    if (offset >= size) return {};
    std::vector<uint8_t> bytes(std::min<uint64_t>(count, size - offset));
    {
      // Reads share one stream position, so seek and read must not be interleaved with those of
      // another thread.
      const std::scoped_lock lock(reading);
      // A short read leaves the stream in a failed state, in which the next one would fail too.
      file.clear();
      file.seekg(static_cast<std::streamoff>(offset));
      file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      // After a short read only the bytes that arrived are kept, so callers can tell by the size.
      bytes.resize(file ? bytes.size() : static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    }
    // Outside the lock, so calls for different reads may overlap. It gets the offset because the
    // bytes may start anywhere in the file.
    if (unscramble) unscramble(bytes, offset, size);
    return bytes;
  }

 private:
  mutable std::mutex reading;
  mutable std::ifstream file;
  uint64_t size;
  Unscramble unscramble;
};

// Enough for the index of any bundle the baker writes; a longer one is read again whole.
constexpr size_t kIndexGuess = 64 * 1024;

// The first bytes of a PNG that tell its size, unless other chunks come before its pixels.
constexpr size_t kPngHeadGuess = 4096;

}  // namespace

std::shared_ptr<Texture> AssetTraits<Texture>::Load(Bundle& bundle, std::string_view name) {
  auto head = bundle.Bytes(name, AssetKind::Texture, kPngHeadGuess);
  // A shorter head is already the whole picture, so reading again would bring nothing new.
  if (head.size() == kPngHeadGuess && !ReadPngSize(head)) head = bundle.Bytes(name, AssetKind::Texture);
  const auto size = ReadPngSize(head);
  if (!size) return nullptr;
  // Holds the bundle and its own copy of the name, since the callback may run after the caller's
  // are gone.
  return Texture::FromPng(*size, [bundle = bundle.shared_from_this(), name = std::string(name)] {
    return bundle->Bytes(name, AssetKind::Texture);
  });
}

std::shared_ptr<Bundle> Bundle::Open(std::vector<uint8_t> bytes) {
  // Has to come before the bytes are moved into the source.
  auto index = Archive::ParseIndex(bytes, bytes.size());
  if (!index) return nullptr;
  return std::make_shared<Bundle>(std::move(*index), std::make_unique<MemorySource>(std::move(bytes)));
}

std::shared_ptr<Bundle> Bundle::OpenFile(const std::filesystem::path& file, Unscramble unscramble) {
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return nullptr;
  auto source = std::make_unique<FileSource>(std::move(in), size, std::move(unscramble));
  // A file of 200,000 bytes is tried with 65,536 and then whole; one of 10,000 is read whole at
  // once and tried only that time.
  for (uint64_t guess = std::min<uint64_t>(kIndexGuess, size);; guess = size) {
    const auto head = source->Read(0, guess);
    if (head.size() != guess) return nullptr;
    // Failure on a partial head may only mean that the index is longer, so it is final only once
    // the whole file was read.
    if (auto index = Archive::ParseIndex(head, size))
      return std::make_shared<Bundle>(std::move(*index), std::move(source));
    if (guess == size) return nullptr;
  }
}

// Empty for an unknown name, another kind or a short read, so a caller never gets fewer bytes than
// the entry and `most` call for.
std::vector<uint8_t> Bundle::Bytes(std::string_view name, AssetKind kind, size_t most) const {
  const auto found = index.find(name);
  if (found == index.end() || found->second.kind != kind) return {};
  const Archive::Entry& entry = found->second;
  auto bytes = source->Read(entry.offset, std::min<size_t>(entry.size, most));
  if (bytes.size() != std::min<size_t>(entry.size, most)) return {};
  return bytes;
}

void Bundle::Later(std::function<void()> work) { World::Current().Post(std::move(work)); }

void Bundle::DecodeLater(std::string name, AssetCallback<AudioClip> done) {
  // Even a clip at hand is delivered through Later, not from within this call.
  if (auto known = Living<AudioClip>(name)) return Later([known, done] { done(known); });
  auto clip = std::make_shared<std::shared_ptr<AudioClip>>();
  // Keeps the bundle alive until the work and its callback are through.
  const auto self = shared_from_this();
  Assets::Current().RunInBackground([=] { *clip = AudioClip::Load(*self, name); },
                                    [=] {
                                      // Another request for the same name may have finished first.
                                      auto known = self->Living<AudioClip>(name);
                                      // Of two overlapping requests for a name, both may decode,
                                      // but the second hands out the first one's clip if it still
                                      // lives.
                                      done(known ? known : self->Remember(name, *clip));
                                    });
}

}  // namespace engine

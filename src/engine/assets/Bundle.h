// An open bundle: it makes assets from its archive by name. An asset exists once
// for as long as someone holds it. An entry is read from the file only when an
// asset needs its bytes, so a bundle holds its index and little else.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/assets/Archive.h"

namespace engine {

class AudioClip;
class Bundle;
class Texture;

// How an asset is made. A type of the game's own has `static std::shared_ptr<T> Load(Bundle&, std::string_view name)`,
// which gives null for a missing or damaged entry.
template <class T>
struct AssetTraits {
  static std::shared_ptr<T> Load(Bundle& bundle, std::string_view name) { return T::Load(bundle, name); }
};

template <>
struct AssetTraits<Texture> {
  static std::shared_ptr<Texture> Load(Bundle& bundle, std::string_view name);
};

template <class T>
using AssetCallback = std::function<void(std::shared_ptr<T>)>;

// Undoes what was done to the stretch of a file that starts at `offset`, in place.
using Unscramble = std::function<void(std::span<uint8_t> bytes, uint64_t offset, uint64_t fileSize)>;

class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  // Where the stored bytes of an archive come from. Read may be called on any thread; it gives fewer bytes than
  // asked for when the file has become shorter.
  class Source {
   public:
    virtual ~Source() = default;
    virtual uint64_t Size() const = 0;
    virtual std::vector<uint8_t> Read(uint64_t offset, size_t size) const = 0;
  };

  // Null when the bytes are not an archive.
  static std::shared_ptr<Bundle> Open(std::vector<uint8_t> bytes);
  // Reads the index at once and the entries when asked. Null when the file cannot be read or holds no archive.
  static std::shared_ptr<Bundle> OpenFile(const std::filesystem::path& file, Unscramble unscramble = {});
  Bundle(Archive::Index index, std::unique_ptr<const Source> source)
      : index(std::move(index)), source(std::move(source)) {}

  const Archive::Index& Entries() const { return index; }
  // A copy of an entry's bytes, read now, on any thread; empty when there is no entry of that name and kind or it
  // cannot be read. With `most`, only its first bytes.
  std::vector<uint8_t> Bytes(std::string_view name, AssetKind kind, size_t most = SIZE_MAX) const;

  // Null when there is no such asset of this type.
  template <class T>
  std::shared_ptr<T> Get(std::string_view name) {
    if (auto known = Living<T>(name)) return known;
    return Remember(name, AssetTraits<T>::Load(*this, name));
  }

  // The same, but always answered in a later frame. Sound is decoded in the background.
  template <class T>
  void GetLater(std::string name, AssetCallback<T> done) {
    if constexpr (std::is_same_v<T, AudioClip>) {
      DecodeLater(std::move(name), std::move(done));
    } else {
      Later([self = shared_from_this(), name = std::move(name), done = std::move(done)] { done(self->Get<T>(name)); });
    }
  }

 private:
  using Key = std::pair<std::string, std::type_index>;

  template <class T>
  std::shared_ptr<T> Living(std::string_view name) const {
    const auto found = living.find(Key(name, typeid(T*)));
    return found == living.end() ? nullptr : std::static_pointer_cast<T>(found->second.lock());
  }
  template <class T>
  std::shared_ptr<T> Remember(std::string_view name, std::shared_ptr<T> asset) {
    if (asset) living.insert_or_assign(Key(name, typeid(T*)), asset);
    return asset;
  }

  static void Later(std::function<void()> work);
  void DecodeLater(std::string name, AssetCallback<AudioClip> done);

  Archive::Index index;
  std::unique_ptr<const Source> source;
  std::map<Key, std::weak_ptr<void>> living;
};

}  // namespace engine

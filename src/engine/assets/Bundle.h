// An open bundle: it makes assets from its archive by name. An asset exists once
// for as long as someone holds it.
#pragma once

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

class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  // Null when the bytes are not an archive.
  static std::shared_ptr<Bundle> Open(std::vector<uint8_t> bytes);
  explicit Bundle(Archive archive) : archive(std::move(archive)) {}

  const Archive::Index& Entries() const { return archive.Entries(); }
  // Empty when there is no entry of that name and kind. The bytes live as long as the bundle.
  std::span<const uint8_t> Bytes(std::string_view name, AssetKind kind) const;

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

  Archive archive;
  std::map<Key, std::weak_ptr<void>> living;
};

}  // namespace engine

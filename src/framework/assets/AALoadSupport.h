// One owner's cache of assets by name. Screens share the one in
// TextureCacheManager; it outlives them, so they wrap their callbacks in Guard.
// The asset type is a texture unless it is named: Add<AudioClip>(name, callback).
#pragma once

#include <map>
#include <type_traits>
#include <typeindex>

#include "engine/render/Sprite.h"
#include "framework/assets/Addressables_Porting.h"

namespace Qb::Kivo {

class AALoadSupport final : public Tracked {
 public:
  // The callback runs at once for a cached asset and otherwise in a later frame, with none when the load failed.
  // An empty name is ignored.
  template <class T = Texture>
  void Add(const std::string& name, std::type_identity_t<AssetCallback<T>> callback = {}) {
    if (name.empty()) return;
    if (m_dic[name].asset) {
      if (callback) callback(Object<T>(name));
      return;
    }
    Addressables_Porting::LoadAsset<T>(name)->Completed.push_back(
        Guard([this, name, callback = std::move(callback)](const IAsyncOperationDummy<T>& load) {
          if (load.Result()) {
            m_dic[name] = {load.Result(), typeid(T*)};
          } else {
            m_dic.erase(name);
          }
          if (callback) callback(load.Result());
        }));
  }

  // None while it is absent or loading, and for an asset of another type.
  template <class T = Texture>
  std::shared_ptr<T> Object(std::string_view name) const {
    const auto found = m_dic.find(name);
    if (found == m_dic.end() || found->second.type != typeid(T*)) return nullptr;
    return std::static_pointer_cast<T>(found->second.asset);
  }

  // No sprite while the texture is absent.
  Sprite GetSprite3D(std::string_view name, float pivotX, float pivotY) const;
  Sprite GetSprite(std::string_view name, float pivotX, float pivotY) const {
    return GetSprite3D(name, pivotX, pivotY);
  }
  static Sprite CreateSprite(std::shared_ptr<Texture> texture, float pivotX = 0.5f, float pivotY = 0.5f);

  bool isLoadWaiting() const;
  void Init() { m_dic.clear(); }
  // The game writes no log, and an asset leaves memory with its last user, so these have nothing to do.
  void isLoadWaitingLog() const {}
  void ReleaseAsset() {}

 private:
  struct Entry {
    std::shared_ptr<void> asset;  // none while it loads
    std::type_index type = typeid(void);
  };

  std::map<std::string, Entry, std::less<>> m_dic;
};

}  // namespace Qb::Kivo

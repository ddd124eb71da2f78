// The asset loader. It opens the six fixed bundles as soon as it is created and a
// song's bundle when that song is needed, and finds any asset by its name alone.
// Every request is answered, always in a later frame, with none when it failed.
#pragma once

#include "engine/assets/Bundle.h"
#include "framework/assets/BundleFiles.h"
#include "framework/managers/SingletonComponent.h"

namespace Qb::Kivo {

class Add_PortingDev_Asset : public SingletonComponent<Add_PortingDev_Asset> {
 public:
  enum class LoadStatus { NotYet = 0, NowLoading = 1, Already = 2 };

  static int GetAssetBundleLength();

  // Song bundles do not count.
  bool IsAllAssetBundleLoaded() const;
  // The file of a fixed bundle that could not be opened, or empty. The game cannot go on without it.
  const std::string& UnreadableBundle() const { return unreadableBundle; }
  LoadStatus StatusOf(int index) const { return loadStatus.at(index); }

  // Opens a song's bundle ahead of its first use.
  void PreLoadBGM(int bgmIndex);

  template <class T>
  void LoadAssetAsync(std::string name, AssetCallback<T> callback) {
    const int index = GetAssetBundleIndex(name);
    if (index >= ASSET_AUDIO_BGM_START && IsBundleIndex(index)) lastLoadBgm = index;
    OpenAssetBundleAsync(
        index, [name, callback](std::shared_ptr<Bundle> bundle) { LoadAssetAsync<T>(bundle.get(), name, callback); });
  }

  template <class T>
  static void LoadAssetAsync(Bundle* bundle, std::string name, AssetCallback<T> callback) {
    if (bundle) return bundle->GetLater<T>(std::move(name), std::move(callback));
    World::Current().Post([callback = std::move(callback)] { callback(nullptr); });
  }

  // The callback runs at once for an open bundle and for an index without one.
  void OpenAssetBundleAsync(int index, AssetCallback<Bundle> callback = {});
  void OpenAssetBundleAsyncAll();
  // Assets that are still in use stay with their users.
  void UnloadAsset(int index);
  // Closes the open song bundles but the one used last.
  void LowMemory();
  // Assets come from bundles only, so no loose file is ever found.
  static bool ReadFile(std::string_view /*path*/, std::vector<uint8_t>& /*bytes*/) { return false; }

  void OnCreate() override;
  void OnLowMemory() override { LowMemory(); }

 private:
  static bool IsBundleIndex(int index) { return index >= 0 && index < GetAssetBundleLength(); }
  void FinishOpening(int index, std::shared_ptr<Bundle> bundle);

  std::vector<std::shared_ptr<Bundle>> m_assetBundle{static_cast<size_t>(GetAssetBundleLength())};
  std::vector<LoadStatus> loadStatus{m_assetBundle.size(), LoadStatus::NotYet};
  std::vector<std::vector<AssetCallback<Bundle>>> loadActions{m_assetBundle.size()};
  int lastLoadBgm = -1;
  std::string unreadableBundle;
};

}  // namespace Qb::Kivo

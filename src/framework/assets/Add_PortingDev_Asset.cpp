/*
 * Tracks each bundle by index: a request is answered at once, joins the load under way or starts
 * one. FinishOpening ends a load by storing the result and answering those who waited. A failed
 * load puts the index back to NotYet, so a later request tries again.
 */
#include "framework/assets/Add_PortingDev_Asset.h"

#include "data/DataSet.h"
#include "engine/assets/Assets.h"

namespace Qb::Kivo {

// Songs follow the fixed bundles: with 40 songs the length is 46, and song 3 has index 9. The
// member vectors take this length at construction, so the song list must be filled by then.
int Add_PortingDev_Asset::GetAssetBundleLength() { return ASSET_AUDIO_BGM_START + DataSet::Music.Count(); }

void Add_PortingDev_Asset::OnCreate() {
  if (CheckInstance()) OpenAssetBundleAsyncAll();
}

bool Add_PortingDev_Asset::IsAllAssetBundleLoaded() const {
  return std::ranges::all_of(std::span(loadStatus).first(ASSET_AUDIO_BGM_START),
                             [](LoadStatus status) { return status == LoadStatus::Already; });
}

void Add_PortingDev_Asset::PreLoadBGM(int bgmIndex) {
  if (DataSet::Music.Contains(bgmIndex)) OpenAssetBundleAsync(ASSET_AUDIO_BGM_START + bgmIndex);
}

void Add_PortingDev_Asset::OpenAssetBundleAsyncAll() {
  for (int index = 0; index < ASSET_AUDIO_BGM_START; ++index) OpenAssetBundleAsync(index);
}

void Add_PortingDev_Asset::OpenAssetBundleAsync(int index, AssetCallback<Bundle> callback) {
  if (!IsBundleIndex(index) || loadStatus[index] == LoadStatus::Already) {
    if (callback) callback(IsBundleIndex(index) ? m_assetBundle[index] : nullptr);
    return;
  }
  if (callback) loadActions[index].push_back(std::move(callback));
  // The exchange marks the load and tells the old state: the first request goes on, a later one
  // only leaves its callback in the list.
  if (std::exchange(loadStatus[index], LoadStatus::NowLoading) == LoadStatus::NowLoading) return;

  // The desktop has no asset-pack delivery, so the bundle always comes from its file.
  const auto descramble = [](std::span<uint8_t> bytes, uint64_t offset, uint64_t fileSize) {
    DescrambleBundleBytes(bytes, offset, fileSize);
  };
  Assets::Current().OpenBundle(GetAssetBundleFileName(index), descramble,
                               Guard([this, index](std::shared_ptr<Bundle> bundle) { FinishOpening(index, bundle); }));
}

void Add_PortingDev_Asset::FinishOpening(int index, std::shared_ptr<Bundle> bundle) {
  m_assetBundle[index] = bundle;
  loadStatus[index] = bundle ? LoadStatus::Already : LoadStatus::NotYet;
  if (!bundle && index < ASSET_AUDIO_BGM_START && unreadableBundle.empty()) {
    unreadableBundle = (Assets::Current().Folder() / GetAssetBundleFileName(index)).string();
  }
  // The status is set and the list emptied before the calls, so a callback may request the same
  // bundle again.
  for (const auto& callback : std::exchange(loadActions[index], {})) callback(bundle);
}

void Add_PortingDev_Asset::UnloadAsset(int index) {
  if (!IsBundleIndex(index)) return;
  m_assetBundle[index].reset();
  loadStatus[index] = LoadStatus::NotYet;
}

void Add_PortingDev_Asset::LowMemory() {
  for (int index = ASSET_AUDIO_BGM_START; index < GetAssetBundleLength(); ++index) {
    // A song that is still loading keeps its status, and one opened only by PreLoadBGM does not
    // count as used last.
    if (index != lastLoadBgm && loadStatus[index] == LoadStatus::Already) UnloadAsset(index);
  }
}

}  // namespace Qb::Kivo

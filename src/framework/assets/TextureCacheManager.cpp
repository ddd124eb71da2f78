/*
 * Requests the named textures in batches, with fullLoadedIndex keeping the place between calls:
 * names 0 to 49 first, then 50 to 99.
 */
#include "framework/assets/TextureCacheManager.h"

#include "data/names/Texture_Names.h"

namespace Qb::Kivo {

void TextureCacheManager::OnUpdate() {
  const auto* loader = Add_PortingDev_Asset::Instance();
  if (loader && loader->IsAllAssetBundleLoaded()) FullLoad();
}

bool TextureCacheManager::FullLoad() {
  constexpr int kRequestsPerFrame = 50;
  if (isFullLoaded) return false;
  for (int requested = 0; requested < kRequestsPerFrame; ++requested, ++fullLoadedIndex) {
    const std::string name = Texture_Names::GetFileName(fullLoadedIndex);
    // An empty name marks the table's end; the assignment also supplies the return value.
    if (name.empty()) return isFullLoaded = true;
    aaLoadSupportTexture.Add(name);
  }
  return false;
}

}  // namespace Qb::Kivo

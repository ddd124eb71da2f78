#include "framework/managers/SettingsAssetList.h"

namespace Qb::Kivo {

std::vector<std::shared_ptr<const DataAsset>> DataAssetLibrary::LoadAll(std::string_view folder) const {
  const std::string prefix = std::string(folder) + "/";
  std::vector<std::shared_ptr<const DataAsset>> found;
  for (const auto& [path, asset] : assets) {
    if (path.starts_with(prefix)) found.push_back(asset);
  }
  return found;
}

void SettingsAssetList::LoadData() {
  const auto* library = DataAssetLibrary::Instance();
  if (!library) return;
  if (auto loaded = library->LoadAll(kFolder); !loaded.empty()) ObjectList = std::move(loaded);
}

}  // namespace Qb::Kivo

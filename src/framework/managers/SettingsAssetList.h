// The designers' settings. Each is a plain data asset that the app files under a
// folder and a name; SettingsAssetList gathers those of the settings folder for
// the managers that are added by code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/managers/SingletonComponent.h"

namespace Qb::Kivo {

struct DataAsset {
  virtual ~DataAsset() = default;
};

// Data assets by slash path. It lives beside the managers, and scenes add theirs as they are built.
class DataAssetLibrary : public SingletonComponent<DataAssetLibrary> {
 public:
  // Replaces whatever had that path.
  void Add(std::string path, std::shared_ptr<const DataAsset> asset) { assets[std::move(path)] = std::move(asset); }

  // None when the path is unknown or holds another type.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) const {
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : std::dynamic_pointer_cast<const T>(found->second);
  }

  // In path order.
  std::vector<std::shared_ptr<const DataAsset>> LoadAll(std::string_view folder) const;

 private:
  std::map<std::string, std::shared_ptr<const DataAsset>, std::less<>> assets;
};

class SettingsAssetList : public Component {
 public:
  static constexpr std::string_view kFolder = "ScriptableObjects";
  static constexpr std::string_view kTag = "SettingsAssetList";  // of the node that carries the list

  std::vector<std::shared_ptr<const DataAsset>> ObjectList;

  // An empty folder leaves the list as it was.
  void LoadData();

  template <class T>
  const T* GetData() const {
    for (const auto& asset : ObjectList) {
      if (const auto* found = dynamic_cast<const T*>(asset.get())) return found;
    }
    return nullptr;
  }
};

}  // namespace Qb::Kivo

// Numbers the sprite animations, so that a photo stores two bytes instead of a
// name. Stored photos depend on the order, so the list may only grow at its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/managers/SettingsAssetList.h"

namespace Qb::Kivo {

struct PhotoXmlAnimFileListInfo {
  static constexpr char FolderName[] = "PhotoXmlAnimFileListScObject";
  static constexpr char FileBaseName[] = "photo_xmlanim_filelist_data";
};

struct PhotoXmlAnimFileListScObject : DataAsset {
  PhotoXmlAnimFileListScObject();  // holds the game's own list

  std::vector<std::string> stringList;  // names without the asset prefix
};

class PhotoXmlAnimFileListManager : public SingletonComponent<PhotoXmlAnimFileListManager> {
 public:
  // The data asset filed under PhotoXmlAnimFileListInfo's path, or null.
  const PhotoXmlAnimFileListScObject* scObject();

  // Both go by the game's own list unless there is a manager with such an asset.
  static int GetXmlNo(std::string_view fileName);  // -1 when it is not listed
  static std::string GetXmlName(int no);           // empty outside the list

 private:
  static const std::vector<std::string>& List();

  std::shared_ptr<const PhotoXmlAnimFileListScObject> loaded;
};

}  // namespace Qb::Kivo

/*
 * Translates between an animation's name and its position in a list. Both lookups get the list
 * from one place, which prefers the loaded data asset and falls back to the names built into the
 * program.
 */
#include "game/photo/PhotoXmlAnimFileListManager.h"

#include "data/names/XmlAnim_Kivora_Names.h"

namespace Qb::Kivo {

PhotoXmlAnimFileListScObject::PhotoXmlAnimFileListScObject()
    : stringList(XmlAnim_Kivora_Names::PhotoFileList.begin(), XmlAnim_Kivora_Names::PhotoFileList.end()) {}

const PhotoXmlAnimFileListScObject* PhotoXmlAnimFileListManager::scObject() {
  // A successful load is kept; after one that gave null, the next call tries again.
  if (const auto* library = DataAssetLibrary::Instance(); library && !loaded) {
    using Info = PhotoXmlAnimFileListInfo;
    loaded = library->Load<PhotoXmlAnimFileListScObject>(std::string(Info::FolderName) + "/" + Info::FileBaseName);
  }
  return loaded.get();
}

const std::vector<std::string>& PhotoXmlAnimFileListManager::List() {
  // Built on first use and kept, so the returned reference stays valid without a manager.
  static const PhotoXmlAnimFileListScObject kOwn;
  const auto* filed = Instance() ? Instance()->scObject() : nullptr;
  return (filed ? *filed : kOwn).stringList;
}

int PhotoXmlAnimFileListManager::GetXmlNo(std::string_view fileName) {
  const auto& list = List();
  const auto found = std::ranges::find(list, fileName);
  // If a name is listed twice, the first position counts.
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string PhotoXmlAnimFileListManager::GetXmlName(int no) {
  const auto& list = List();
  return no >= 0 && no < std::ssize(list) ? list[no] : std::string();
}

}  // namespace Qb::Kivo

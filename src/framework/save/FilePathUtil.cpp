/*
 * Builds paths by joining a file name to a folder: the private one, the caller's, or the default.
 */
#include "framework/save/FilePathUtil.h"

#include "platform/Platform.h"

namespace QbLib::DataTransfer {

namespace fs = std::filesystem;

fs::path FilePathUtil::GetPrivateRoot() { return platform::Platform::Get().GetFolders().data; }

fs::path FilePathUtil::GetDefaultRoot() {
  return defaultDataPath.empty() ? platform::Platform::Get().GetFolders().publicData : defaultDataPath;
}

fs::path FilePathUtil::GetFilePath(std::string_view fileName, const fs::path& dirPath) {
  // relative_path() strips a leading root, since joining an absolute path would discard the
  // folder: "/a.sav" in "/data" gives "/data/a.sav".
  return (dirPath.empty() ? GetDefaultRoot() : dirPath) / fs::path(fileName).relative_path();
}

fs::path FilePathUtil::GetPrivateFilePath(std::string_view fileName) { return GetFilePath(fileName, GetPrivateRoot()); }

fs::path FilePathUtil::GetDefaultFilePath(std::string_view fileName) { return GetFilePath(fileName, {}); }

}  // namespace QbLib::DataTransfer

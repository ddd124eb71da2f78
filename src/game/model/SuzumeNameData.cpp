/*
 * Stores the name as the entire content of one private text file and reads it back from disk on
 * each request, without a leading byte order mark.
 */
#include "game/model/SuzumeNameData.h"

#include "framework/save/BytePacking.h"
#include "framework/save/DataFiles.h"
#include "framework/save/FilePathUtil.h"

namespace Qb::Kivo {

std::filesystem::path SuzumeNameData::path() { return QbLib::DataTransfer::FilePathUtil::GetPrivateFilePath(FileName); }

std::string SuzumeNameData::Name() {
  constexpr std::string_view kByteOrderMark = "\uFEFF";  // some editors put one in front
  const std::string name = Util::EncodingByteToString(platform::ReadFile(path()).bytes);
  return name.starts_with(kByteOrderMark) ? name.substr(kByteOrderMark.size()) : name;
}

bool SuzumeNameData::SetName(std::string_view name) {
  // Reports success although nothing is written, so true does not prove that the name changed.
  if (name.empty()) return true;
  Util::WaitForWritesBeside();
  return platform::WriteFile(path(), AsBytes(name)).Ok();
}

}  // namespace Qb::Kivo

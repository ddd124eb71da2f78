#include "framework/save/RecordFile.h"

#include "framework/save/DataFiles.h"

namespace Qb::Kivo {

bool SaveLoadRecordFile(bool save, std::string_view fileName, int size,
                        const std::function<void(RecordPacker&)>& layout) {
  Bytes buffer(size);
  const bool loaded = !save && Util::LoadDataFile(fileName, buffer);
  RecordPacker record(!loaded, buffer, 0);
  layout(record);
  if (loaded) return true;
  return (save || platform::KeepAsBad(Util::GetDataFileName(fileName))) && Util::SaveDataFile(fileName, buffer);
}

}  // namespace Qb::Kivo

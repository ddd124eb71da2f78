#include "framework/save/RecordFile.h"

#include "framework/save/DataFiles.h"

namespace Qb::Kivo {
namespace {

Util::BadFileKeeper badFiles;

Bytes LaidOut(int size, const std::function<void(RecordPacker&)>& layout) {
  Bytes buffer(size);
  RecordPacker record(true, buffer, 0);
  layout(record);
  return buffer;
}

}  // namespace

platform::WriteResult SaveLoadRecordFile(bool save, std::string_view fileName, int size,
                                         const std::function<void(RecordPacker&)>& layout) {
  const std::filesystem::path path = Util::GetDataFileName(fileName);
  Bytes file;
  if (!save && Util::LoadDataFile(fileName, file)) {
    Bytes buffer = file;
    buffer.resize(size);
    RecordPacker record(false, buffer, 0);
    layout(record);
    // A file of another length, or one whose values the read had to change, is not what the game wrote.
    static_cast<void>(badFiles.Settle(path, file, LaidOut(size, layout)));  // written again with the next save
    return {};
  }
  if (!save) badFiles.Keep(path);  // a file that is there but cannot be read
  return badFiles.Write(path, LaidOut(size, layout));
}

}  // namespace Qb::Kivo

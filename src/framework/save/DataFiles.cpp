#include "framework/save/DataFiles.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "platform/Platform.h"

namespace Qb::Kivo::Util {

namespace fs = std::filesystem;

namespace {

std::shared_future<platform::WriteResult> lastWriteBeside;  // of the main thread

}  // namespace

std::shared_future<platform::WriteResult> WriteBeside(std::function<platform::WriteResult()> write) {
  auto promise = std::make_shared<std::promise<platform::WriteResult>>();
  const std::shared_future<platform::WriteResult> before =
      std::exchange(lastWriteBeside, promise->get_future().share());
  const auto work = [promise, before, write = std::move(write)] {
    // The writes begin in the order asked, so the one before is under way or over.
    if (before.valid()) before.wait();
    try {
      promise->set_value(write());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  };
  if (engine::Assets::IsRunning()) {
    engine::Assets::Current().RunInBackground(work, [] {});
  } else {
    work();
  }
  return lastWriteBeside;
}

void WaitForWritesBeside() {
  if (lastWriteBeside.valid()) lastWriteBeside.wait();
}

fs::path GetDataFileName(std::string_view _file_name, std::string_view _file_extension, bool isPublicPath) {
  const platform::Folders& folders = platform::Platform::Get().GetFolders();
  return (isPublicPath ? folders.publicData : folders.data) / std::string(_file_name).append(_file_extension);
}

bool CheckDataFileExists(std::string_view _file_name) {
  return CheckDataFileExistsSetExtension(_file_name, m_FileExtension);
}

bool CheckDataFileExistsSetExtension(std::string_view _file_name, std::string_view _file_extension) {
  return platform::FileExists(GetDataFileName(_file_name, _file_extension));
}

platform::WriteResult SaveDataFile(std::string_view _file_name, ByteView _buffer) {
  return SaveDataFileSetExtension(_file_name, m_FileExtension, _buffer);
}

platform::WriteResult SaveDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension,
                                               ByteView _buffer) {
  WaitForWritesBeside();
  return platform::WriteFile(GetDataFileName(_file_name, _file_extension), _buffer);
}

platform::WriteResult SaveDataFileSetExtensionPublicPath(std::string_view _file_name, std::string_view _file_extension,
                                                         ByteView _buffer) {
  WaitForWritesBeside();
  return platform::WriteFile(GetDataFileName(_file_name, _file_extension, true), _buffer);
}

bool LoadDataFile(std::string_view _file_name, Bytes& _buffer, bool _doCreate) {
  return LoadDataFileSetExtension(_file_name, m_FileExtension, _buffer, _doCreate);
}

bool LoadDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension, Bytes& _buffer,
                              bool _doCreate) {
  const fs::path path = GetDataFileName(_file_name, _file_extension);
  if (LoadFile(path, _buffer)) return true;
  WaitForWritesBeside();
  return _doCreate && platform::KeepAsBad(path) && platform::WriteFile(path, _buffer);
}

bool LoadFile(const fs::path& path, Bytes& _buffer) {
  platform::ReadResult file = platform::ReadFile(path);
  if (!file.Found()) return false;
  if (_buffer.empty()) {
    _buffer = std::move(file.bytes);
  } else {
    std::copy_n(file.bytes.begin(), std::min(file.bytes.size(), _buffer.size()), _buffer.begin());
  }
  return true;
}

bool DeleteDataFile(std::string_view _file_name) { return DeleteDataFileSetExtension(_file_name, m_FileExtension); }

bool DeleteDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension) {
  WaitForWritesBeside();
  return platform::RemoveFile(GetDataFileName(_file_name, _file_extension));
}

bool CopyDirectory(const fs::path& sourceDirName, const fs::path& destDirName) {
  std::error_code error;
  fs::copy(sourceDirName, destDirName, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  return !error;
}

void BadFileKeeper::Keep(const fs::path& file) {
  unkept.insert(file);
  static_cast<void>(MayReplace(file));  // a copy that cannot be made yet is made before the next write
}

platform::WriteResult BadFileKeeper::Settle(const fs::path& file, ByteView read, ByteView again) {
  if (std::ranges::equal(read, again)) return {};
  Keep(file);
  return Write(file, again);
}

platform::WriteResult BadFileKeeper::Write(const fs::path& file, ByteView bytes) {
  WaitForWritesBeside();
  const platform::WriteResult kept = MayReplace(file);
  return kept ? platform::WriteFile(file, bytes) : kept;
}

platform::WriteResult BadFileKeeper::MayReplace(const fs::path& file) {
  const auto found = unkept.find(file);
  if (found == unkept.end()) return {};
  WaitForWritesBeside();
  const platform::WriteResult kept = platform::KeepAsBad(file);
  if (kept) unkept.erase(found);
  return kept;
}

}  // namespace Qb::Kivo::Util

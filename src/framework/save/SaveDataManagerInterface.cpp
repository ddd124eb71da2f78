#include "framework/save/SaveDataManagerInterface.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "framework/save/SaveProtection.h"

namespace Qb::Kivo {
namespace {

template <class T>
int PackArray(bool isSave, std::span<T> array, int count, ByteSpan buffer, int pos) {
  RecordPacker record(isSave, buffer, pos);
  auto elements = Util::FieldAt(array, 0, count);
  record.Field(elements);
  return record.Position();
}

// A stretch of a file that was wiped to one value deciphers to one block over and over, so its copies agree although
// they hold nothing.
bool IsWiped(ByteView payload) {
  constexpr size_t kBlock = codec::kRc2BlockSize;
  return payload.size() > kBlock && std::ranges::any_of(payload, std::identity()) &&
         std::equal(payload.begin() + kBlock, payload.end(), payload.begin());
}

}  // namespace

SaveFiles::~SaveFiles() {
  for (const Writing& job : writing) job.result.wait();
}

bool SaveFiles::SaveLoadProc(bool save, int fileNumber, bool _writeCanselMode) {
  const int size = GetSaveDataSize(save, fileNumber);
  if (size <= 0) return false;
  const std::string name = CreateSaveDataFileName(fileNumber);
  if (!save) WaitForWrites();

  if (!save && pendingPayloads.contains(fileNumber)) {
    DataReadWrite(false, fileNumber, pendingPayloads[fileNumber]);
    return true;
  }
  if (!save && CheckSaveDataExists(fileNumber)) {
    const std::filesystem::path path = Util::GetDataFileName(name);
    Bytes file;
    const bool read = Util::LoadDataFile(name, file);
    auto payload = read ? ReadPayload(fileNumber, size, file) : std::nullopt;
    if (!payload) {
      // A file cut short may still hold two whole copies that agree, and the game goes on with them. Otherwise it
      // takes the defaults for a new game and starts over with this file.
      badFiles.Keep(path);
      if (read) payload = ReadWholeCopies(size, file);
      // Written whole again, it is told of at this start only.
      if (payload) static_cast<void>(badFiles.Settle(path, file, Util::EncodeProtectBytes(*payload)));
    }
    if (payload) {
      DataReadWrite(false, fileNumber, *payload);
      return true;
    }
    if (fileNumber != kSharedFile) return false;
    // A new game deletes the private files too, and a mended shared file would want them back.
    for (int slot = kFirstPrivateFile; slot <= kLastPrivateFile; ++slot) {
      badFiles.Keep(Util::GetDataFileName(CreateSaveDataFileName(slot)));
    }
    return false;
  }

  Bytes buffer(size);
  DataReadWrite(true, fileNumber, buffer);
  m_last_save_fileNumber = fileNumber;
  m_last_save_filename = name;
  if (_writeCanselMode) {
    m_last_save_buf = std::move(buffer);
    return true;
  }
  ++generations[fileNumber];
  // Enciphering a file takes a few milliseconds, and its flushes wait for the disk: not a frame's work.
  if (save) return WriteBeside(fileNumber, std::move(buffer));
  // A load of a missing file writes it at once. Should that fail, nothing waits to be written again: the file would
  // hold no progress, and written late it could replace one that a transfer brought. Saves that wait hold off as well.
  pendingPayloads.erase(fileNumber);
  const platform::WriteResult written = Write(fileNumber, buffer);
  if (!written) retryTimer = Util::kSaveRetrySeconds;
  return written.Ok();
}

bool SaveFiles::WriteBeside(int fileNumber, Bytes payload) {
  const std::filesystem::path path = Util::GetDataFileName(CreateSaveDataFileName(fileNumber));
  if (const platform::WriteResult kept = badFiles.MayReplace(path); !kept) {
    Fail(fileNumber, std::move(payload), kept);
    return false;
  }
  auto shared = std::make_shared<const Bytes>(std::move(payload));
  const auto result = Util::WriteBeside(path.filename(), [path, key = Util::initAES(), shared] {
    return platform::WriteFile(path, Util::EncodeProtectBytes(key, *shared));
  });
  writing.push_back({fileNumber, generations[fileNumber], std::move(shared), result});
  return true;
}

void SaveFiles::TakeInWrites(bool wait) {
  while (!writing.empty()) {
    if (!wait && writing.front().result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const Writing done = std::move(writing.front());
    writing.pop_front();
    const platform::WriteResult written = done.result.get();
    // A later save of the file, or its deletion, decides what it holds.
    if (generations[done.fileNumber] != done.generation) continue;
    if (written) {
      pendingPayloads.erase(done.fileNumber);
    } else {
      Fail(done.fileNumber, *done.payload, written);
    }
  }
}

void SaveFiles::WaitForWrites() {
  Util::WaitForWritesBeside();
  TakeInWrites(true);
}

void SaveFiles::Fail(int fileNumber, Bytes payload, const platform::WriteResult& why) {
  pendingPayloads[fileNumber] = std::move(payload);
  pendingFailure = why;
  retryTimer = Util::kSaveRetrySeconds;
}

platform::WriteResult SaveFiles::Write(int fileNumber, ByteView payload) {
  return badFiles.Write(Util::GetDataFileName(CreateSaveDataFileName(fileNumber)), Util::EncodeProtectBytes(payload));
}

bool SaveFiles::FlushPendingSaves() {
  WaitForWrites();
  std::erase_if(pendingPayloads, [this](const auto& pending) {
    const platform::WriteResult written = Write(pending.first, pending.second);
    if (!written) pendingFailure = written;
    return written;
  });
  retryTimer = Util::kSaveRetrySeconds;
  return pendingPayloads.empty();
}

void SaveFiles::CountDownToRetry() {
  // A scripted run learns how a write went in the frame after it, as it does every other background work.
  TakeInWrites(engine::Assets::IsRunning() && engine::Assets::Current().IsLockstep());
  retryTimer -= Time::UnscaledDelta();
  // Only a save that waits is tried again, so that no frame waits for a write that is under way for nothing.
  if (retryTimer <= 0 && HasPendingSaves()) FlushPendingSaves();
}

std::optional<Bytes> SaveFiles::ReadPayload(int fileNumber, int size, ByteView file) {
  const auto copies = Util::bytesToAESEncodeBytes(file, false);
  auto payload = copies ? Util::getProtectSaveByte(*copies) : std::nullopt;
  if (!payload || payload->empty() || IsWiped(*payload)) return std::nullopt;
  const int length = static_cast<int>(payload->size());
  const auto earlier = GetEarlierSaveDataSizes(fileNumber);
  const bool isEarlier = length < size && std::ranges::find(earlier, length) != earlier.end();
  if (length != size && !(isEarlier && Util::AllCopiesAgree(*copies))) return std::nullopt;
  payload->resize(size);  // what an earlier, shorter layout lacks reads as 0
  return payload;
}

std::optional<Bytes> SaveFiles::ReadWholeCopies(int size, ByteView file) {
  // The copies of a longer file, as a later version may write, do not lie where this one's would.
  if (std::ssize(file) >= int64_t{size} * Util::protectSaveByteCount) return std::nullopt;
  auto payload = Util::AgreeingWholeCopies(file, size);
  if (!payload || IsWiped(*payload)) return std::nullopt;
  return payload;
}

bool SaveFiles::CheckLoadable(int fileNumber) {
  WaitForWrites();
  const int size = GetSaveDataSize(false, fileNumber);
  if (size <= 0 || pendingPayloads.contains(fileNumber) || !CheckSaveDataExists(fileNumber)) return true;
  const std::string name = CreateSaveDataFileName(fileNumber);
  const std::filesystem::path path = Util::GetDataFileName(name);
  Bytes file;
  const bool read = Util::LoadDataFile(name, file);
  if (read && ReadPayload(fileNumber, size, file)) return true;
  badFiles.Keep(path);
  const auto payload = read ? ReadWholeCopies(size, file) : std::nullopt;
  if (payload) static_cast<void>(badFiles.Settle(path, file, Util::EncodeProtectBytes(*payload)));
  return payload.has_value();
}

std::string SaveFiles::CreateSaveDataFileName(int fileNumber) {
  return fileNumber == kSharedFile ? "SD_SHARE" : "SD_PRIVATE_" + std::to_string(fileNumber);
}

bool SaveFiles::CheckSaveDataExists(int fileNumber) {
  return Util::CheckDataFileExists(CreateSaveDataFileName(fileNumber));
}

bool SaveFiles::DeleteSaveData(int fileNumber) {
  WaitForWrites();
  ++generations[fileNumber];
  pendingPayloads.erase(fileNumber);
  const std::string name = CreateSaveDataFileName(fileNumber);
  return badFiles.MayReplace(Util::GetDataFileName(name)) && Util::DeleteDataFile(name);
}

bool SaveFiles::DeleteSaveDataAll(bool _isShareDataDelete, bool _isPrivateDataDelete, bool _isPrivateDataAllDelete,
                                  int fileNumber) {
  bool deleted = !_isShareDataDelete || DeleteSaveData(kSharedFile);
  if (!_isPrivateDataDelete) return deleted;
  const int first = _isPrivateDataAllDelete ? kFirstPrivateFile : fileNumber;
  const int last = _isPrivateDataAllDelete ? kLastPrivateFile : fileNumber;
  for (int number = first; number <= last; ++number) deleted &= DeleteSaveData(number);
  return deleted;
}

int SaveFiles::SaveDataWriteReadLong(bool isSave, std::span<int64_t> array, int count, ByteSpan buffer, int pos) {
  return PackArray(isSave, array, count, buffer, pos);
}

int SaveFiles::SaveDataWriteReadInt(bool isSave, std::span<int32_t> array, int count, ByteSpan buffer, int pos) {
  return PackArray(isSave, array, count, buffer, pos);
}

int SaveFiles::SaveDataWriteReadShort(bool isSave, std::span<int16_t> array, int count, ByteSpan buffer, int pos) {
  return PackArray(isSave, array, count, buffer, pos);
}

int SaveFiles::SaveDataWriteReadByte(bool isSave, std::span<int8_t> array, int count, ByteSpan buffer, int pos) {
  return PackArray(isSave, array, count, buffer, pos);
}

int SaveFiles::SaveDataWriteReadString(bool isSave, std::span<std::string> array, int count, ByteSpan buffer, int pos) {
  return PackArray(isSave, array, count, buffer, pos);
}

}  // namespace Qb::Kivo

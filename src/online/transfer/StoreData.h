// The document that the store keeps under a transfer code: the sealed save files and who may receive them. Also the
// way from a folder's files to its `data` and back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "online/transfer/FileSwap.h"
#include "online/transfer/TransferState.h"

namespace QbLib::DataTransfer {

class StoreData {
 public:
  using Path = std::filesystem::path;
  using FileList = std::span<const std::string>;

  static constexpr std::string_view kCanceledData = "cancel";

  bool banFlag = false;  // set only by the store's operators
  std::string data;      // "cancel" once withdrawn, empty once received
  std::string dataTypeCode;
  bool delFlag = false;   // received
  int generateCount = 0;  // uploads under this code after the first
  std::string password;   // a salted hash
  int64_t time = 0;       // of the upload, in UTC ticks
  std::string type;       // the sending device, then "/" and the receiving one
  int version = 0;
  DateTime createDate;
  DateTime updateDate;

  StoreData() = default;
  // A document for a new code. Its `data` is empty when a file could not be read.
  StoreData(const Path& root, FileList fileList, const TransferState& state, std::string_view typedPassword,
            int dataVersion, DateTime currentTime);

  // Both give false, and leave `data` empty, when a file could not be read.
  bool SetData(const Path& root, FileList fileList);
  // For another upload under the same code: the ban, the count and the creation date stay.
  bool SetData(const Path& root, FileList fileList, const TransferState& state, std::string_view typedPassword,
               int dataVersion, DateTime currentTime);

  bool IsPassword(std::string_view typedPassword) const;
  void IncrementGenerateCount();
  void Cancel(DateTime currentTime);
  void Delete(DateTime currentTime);

  // The sealed pack of the listed files.
  static std::optional<Bytes> CreateData(const Path& root, FileList fileList);
  // Writes and deletes the files that a sealed pack names, all or none. Should the disk fail half way, the game quits
  // rather than run on a mixture, and its next start finishes the work.
  static bool Restore(const Path& root, ByteView bytes);
  bool Restore(const Path& root) const;
  // The same in two halves, for a receipt that has to be recorded before anything changes: the files are written
  // aside, and put in place by PutInPlace or forgotten with the swap. Null when they cannot be written aside, and then
  // `noRoom` tells whether the disk was full.
  std::unique_ptr<StagedSwap> Stage(const Path& root, bool* noRoom = nullptr) const;
  static SwapResult PutInPlace(StagedSwap& swap);

  std::string ToJson() const;
  // Missing fields keep their initial values; a field of the wrong type gives none.
  static std::optional<StoreData> FromJson(std::string_view text);
};

}  // namespace QbLib::DataTransfer

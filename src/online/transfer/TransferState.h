// This device's side of a transfer: its code, whether its saves are on offer under that code, and a lineage code that
// travels with the saves. It lives in "datacode.sav", which is never transferred itself.
#pragma once

#include <algorithm>
#include <string>

#include "online/transfer/Util.h"

namespace QbLib::DataTransfer {

class TransferState {
 public:
  enum class SerializeType { Serialize = 0, Deserialize = 1, CalcSize = 2 };

  static constexpr int LatestVersion = 1;
  static constexpr std::string_view SaveFileName = "datacode.sav";
  static constexpr int TransferCodeLength = 16;
  static constexpr int DataTypeCodeLength = 24;

  std::string TransferCode;
  std::string DataTypeCode;
  int64_t Time = 0;  // UTC ticks of the last upload under this code; 0 for none
  bool IsCanceled = false;
  // Device time in ms; 0 for never.
  int64_t lastLoadTime = 0;
  int64_t lastSaveTime = 0;

  // Without a usable file it makes a fresh record and saves it; false only when that fails.
  bool Load();
  // False, with the record unchanged, without a usable file.
  bool LoadSimply();
  [[nodiscard]] bool Save();
  static std::filesystem::path GetFilePath();

  // Returns the size in every mode. Throws Qb::Kivo::Util::PackingError when the buffer is too short.
  int Serialize(SerializeType type, ByteSpan buffer, int baseIndex);
  int CalcSerializationSize() { return Serialize(SerializeType::CalcSize, {}, 0); }
  Bytes CreateSerializationBuffer() { return Bytes(CalcSerializationSize()); }
  static int GuessVersion(ByteView buffer);

  // A new code with nothing uploaded under it; the lineage stays. Not saved.
  void RenewTransferCode();
  // The same with the lineage of received saves. One that is malformed is drawn anew.
  void InitAfterRestore(std::string newDataTypeCode);

  static std::string GenerateTransferCode();
  static std::string GenerateDataTypeCode();
  void GenerateDataTypeCodeIfEmpty();
  // Whether a text could be a transfer code, and so is safe as a document's name.
  static bool IsTransferCode(std::string_view text);
  // A code as it was typed or pasted: without the blanks around it, and in upper case, since the code's alphabet has
  // no two characters that differ only in case.
  static std::string AsTransferCode(std::string_view typed);

  void SetTransferCode(std::string_view code) { TransferCode = AsTransferCode(code); }
  void SetDataTypeCode(std::string code) { DataTypeCode = std::move(code); }
  void UpdateTime(DateTime utcNow) { Time = utcNow.Ticks; }
  void UpdateTime() { UpdateTime(Util::UtcNow()); }
  void SetTime(int64_t ticks) { Time = ticks; }
  void ClearTime() { Time = 0; }
  void Cancel() { IsCanceled = true; }
  void Uncancel() { IsCanceled = false; }

  // Whether the saves were uploaded under a code that is still on offer.
  bool IsBackupTransferred() const { return !TransferCode.empty() && Time != 0 && !IsCanceled; }
  DateTime UtcTime() const { return {Time}; }
  DateTime LocalTime() const;

  bool HasLoaded() const { return lastLoadTime != 0; }
  void UpdateLastLoadTime() { lastLoadTime = Util::currentTimeMillisLocalMachineTime(); }
  void UpdateLastSaveTime() { lastSaveTime = Util::currentTimeMillisLocalMachineTime(); }

  TransferState Clone() const { return *this; }

  static bool IsAllSameValue(const std::ranges::range auto& array, const auto& value) {
    return std::ranges::all_of(array, [&](const auto& element) { return element == value; });
  }
};

}  // namespace QbLib::DataTransfer

/*
 * Keeps the device's transfer code, lineage, time and cancel mark in a fixed-size record on disk.
 * Load takes the record over if it is long enough and its code is well formed; otherwise it starts
 * a new code and saves that. Serialize moves the members both ways, which lets LoadSimply write a
 * loaded record out again and pass both forms on, so that differences are noticed before the next
 * save.
 */
#include "online/transfer/TransferState.h"

#include "framework/save/DataFiles.h"
#include "framework/save/FilePathUtil.h"
#include "platform/Platform.h"

namespace QbLib::DataTransfer {
namespace {

// Without the letters and digits that are easily taken for one another.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXY3456789";
constexpr std::string_view kLineageAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The record is time, code, lineage and one cancel byte, end to end. Changing a length shifts all
// that follows it, and records already on disk would be misread.
constexpr int kTimeSize = 8;
constexpr int kCodeOffset = kTimeSize;
constexpr int kLineageOffset = kCodeOffset + TransferState::TransferCodeLength;
constexpr int kCanceledOffset = kLineageOffset + TransferState::DataTypeCodeLength;
constexpr int kRecordSize = kCanceledOffset + 1;
constexpr size_t kLongestFirstVersion = 43;

Qb::Kivo::Util::BadFileKeeper badFiles;

bool IsMadeOf(std::string_view text, size_t length, std::string_view alphabet) {
  return text.size() == length && text.find_first_not_of(alphabet) == text.npos;
}

std::string LineageOrNew(std::string_view text) {
  return IsMadeOf(text, TransferState::DataTypeCodeLength, kLineageAlphabet) ? std::string(text)
                                                                             : TransferState::GenerateDataTypeCode();
}

// Fills the field exactly: long text is cut, short text padded with zero bytes. An empty code is
// thus stored as zeros, which LoadSimply refuses.
void WriteText(std::string text, ByteSpan field) {
  text.resize(field.size());
  std::ranges::copy(text, field.begin());
}

}  // namespace

bool TransferState::Load() {
  if (LoadSimply()) return true;
  RenewTransferCode();
  // Has to come before Save, which writes to the same path.
  badFiles.Keep(GetFilePath());
  if (!Save()) return false;
  UpdateLastLoadTime();
  return true;
}

bool TransferState::LoadSimply() {
  Bytes file;
  if (!FileUtil::Load(GetFilePath(), file) || file.size() < kRecordSize) return false;
  // Checked before Serialize, so a refused file leaves the members untouched and Load can still
  // keep a lineage that this object already had.
  if (!IsTransferCode(platform::AsText(file).substr(kCodeOffset, TransferCodeLength))) return false;
  Serialize(SerializeType::Deserialize, file, 0);
  // What the record leaves unread or has to change would be gone with the next save.
  Bytes again = CreateSerializationBuffer();
  Serialize(SerializeType::Serialize, again, 0);
  static_cast<void>(badFiles.Settle(GetFilePath(), file, again));  // written again with the next save
  UpdateLastLoadTime();
  return true;
}

bool TransferState::Save() {
  Bytes file = CreateSerializationBuffer();
  Serialize(SerializeType::Serialize, file, 0);
  if (!badFiles.Write(GetFilePath(), file)) return false;
  UpdateLastSaveTime();
  return true;
}

std::filesystem::path TransferState::GetFilePath() { return FilePathUtil::GetPrivateFilePath(SaveFileName); }

int TransferState::Serialize(SerializeType type, ByteSpan buffer, int baseIndex) {
  if (type == SerializeType::CalcSize) return kRecordSize;
  const ByteSpan record = Qb::Kivo::Util::FieldAt(buffer, baseIndex, kRecordSize);
  const ByteSpan code = record.subspan(kCodeOffset, TransferCodeLength);
  const ByteSpan lineage = record.subspan(kLineageOffset, DataTypeCodeLength);
  if (type == SerializeType::Serialize) {
    Util::ConnectWriteL(Time, record, 0, kTimeSize);
    WriteText(TransferCode, code);
    WriteText(DataTypeCode, lineage);
    record[kCanceledOffset] = IsCanceled;
  } else {
    Time = Util::ConnectReadL(record, 0, kTimeSize);
    // Taken over unchecked. LoadSimply has tested it by then; another caller must do so itself.
    TransferCode = platform::AsText(code);
    DataTypeCode = LineageOrNew(platform::AsText(lineage));
    // A value other than 1 counts as not canceled: 2 reads as false and is next saved as 0.
    IsCanceled = record[kCanceledOffset] == 1;
  }
  return kRecordSize;
}

// Goes by size alone: 43 bytes give version 0, 44 give the latest.
int TransferState::GuessVersion(ByteView buffer) { return buffer.size() > kLongestFirstVersion ? LatestVersion : 0; }

// The lineage outlives the code, but the time and the cancel mark belonged to the old one and go
// with it.
void TransferState::RenewTransferCode() {
  TransferCode = GenerateTransferCode();
  GenerateDataTypeCodeIfEmpty();
  ClearTime();
  Uncancel();
}

void TransferState::InitAfterRestore(std::string newDataTypeCode) {
  // Set before RenewTransferCode, which makes up a lineage only when there is none. A malformed
  // one is replaced by a random one. The new state is not saved here.
  DataTypeCode = LineageOrNew(newDataTypeCode);
  RenewTransferCode();
  lastSaveTime = 0;
}

std::string TransferState::GenerateTransferCode() {
  return Util::GenerateRandomString(TransferCodeLength, kCodeAlphabet);
}
std::string TransferState::GenerateDataTypeCode() {
  return Util::GenerateRandomString(DataTypeCodeLength, kLineageAlphabet);
}

void TransferState::GenerateDataTypeCodeIfEmpty() {
  if (DataTypeCode.empty()) DataTypeCode = GenerateDataTypeCode();
}

bool TransferState::IsTransferCode(std::string_view text) { return IsMadeOf(text, TransferCodeLength, kCodeAlphabet); }

std::string TransferState::AsTransferCode(std::string_view typed) {
  static constexpr std::string_view kIdeographicSpace = "\u3000";
  // Each pass takes the ASCII spaces and at most one ideographic space off each end, until a pass
  // changes nothing. Given an ideographic space, a blank and ab3, the first pass drops the
  // ideographic space, the second the blank, and the third ends the loop; the result is AB3. It
  // may still be no valid code, which IsTransferCode tells.
  for (bool trimmed = true; trimmed;) {
    const size_t before = typed.size();
    while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.front()))) typed.remove_prefix(1);
    while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.back()))) typed.remove_suffix(1);
    if (typed.starts_with(kIdeographicSpace)) typed.remove_prefix(kIdeographicSpace.size());
    if (typed.ends_with(kIdeographicSpace)) typed.remove_suffix(kIdeographicSpace.size());
    trimmed = typed.size() != before;
  }
  std::string code(typed);
  for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return code;
}

DateTime TransferState::LocalTime() const {
  return DateTime::FromUnixMillis(platform::Platform::Get().GetClock().ToLocalMs(UtcTime().UnixMillis()));
}

}  // namespace QbLib::DataTransfer

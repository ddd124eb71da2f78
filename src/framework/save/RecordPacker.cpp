#include "framework/save/RecordPacker.h"

#include <bit>
#include <cstring>

namespace Qb::Kivo {

void RecordPacker::Field(bool& value) {
  uint8_t byte = value;
  Field(byte);
  value = byte == 1;
}

void RecordPacker::Field(float& value) {
  static_assert(std::endian::native == std::endian::little, "floats are copied as they lie in memory");
  if (IsWriting()) std::memcpy(Util::FieldAt(buffer_, pos_, sizeof value).data(), &value, sizeof value);
  if (IsReading()) std::memcpy(&value, Util::FieldAt(buffer_, pos_, sizeof value).data(), sizeof value);
  pos_ += sizeof value;
}

void RecordPacker::Field(std::string& value) {
  if (IsWriting()) Util::ConnectWriteString(value, buffer_, pos_);
  if (IsReading()) {
    value = Util::ConnectReadString(buffer_, pos_);
    // The stored count, since mending bad UTF-8 changes the text's length.
    pos_ += Util::kStringCountSize + Util::ConnectRead(buffer_, pos_, Util::kStringCountSize);
    return;
  }
  pos_ += Util::GetStringByteLength(value);
}

int RecordPacker::Count(size_t count, int max) {
  int32_t stored = measure_ ? max : static_cast<int32_t>(count);
  Field(stored);
  if (stored < 0 || stored > max) throw Util::PackingError("a list's length is outside its format");
  return stored;
}

void RecordPacker::StringSlot(std::string& value, int slotSize) {
  const int room = slotSize - Util::kStringCountSize;
  if (IsWriting()) Util::ConnectWriteString(Util::CutToBytes(value, room), buffer_, pos_);
  if (IsReading()) value = Util::ConnectReadString(buffer_, pos_, room);
  Skip(slotSize);
}

void RecordPacker::Skip(int count) {
  if (!measure_) Util::FieldAt(buffer_, pos_, count);
  pos_ += count;
}

}  // namespace Qb::Kivo

/*
 * Carries the fields that need more than a plain integer copy. Each call works at pos_ and then
 * moves it on, so a layout must visit its fields in one order for writing, reading and measuring.
 */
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
  const ByteSpan bytes = Take(sizeof value);
  if (IsWriting()) std::memcpy(bytes.data(), &value, sizeof value);
  if (IsReading()) std::memcpy(&value, bytes.data(), sizeof value);
}

void RecordPacker::Field(std::string& value) {
  if (IsWriting()) Util::ConnectWriteString(value, buffer_, pos_);
  if (IsReading()) {
    value = Util::ConnectReadString(buffer_, pos_);
    // The stored count, since mending bad UTF-8 changes the text's length.
    pos_ += Util::kStringCountSize + Util::ConnectRead(buffer_, pos_, Util::kStringCountSize);
    // pos_ is already past the string; going on would add its length twice.
    return;
  }
  pos_ += Util::GetStringByteLength(value);
}

int RecordPacker::Count(size_t count, int max) {
  int32_t stored = measure_ ? max : static_cast<int32_t>(count);
  Field(stored);
  // Stops a stored length such as -1 before a caller sizes a list by it.
  if (stored < 0 || stored > max) throw Util::PackingError("a list's length is outside its format");
  return stored;
}

void RecordPacker::StringSlot(std::string& value, int slotSize) {
  const int room = slotSize - Util::kStringCountSize;
  if (IsWriting()) Util::ConnectWriteString(Util::CutToBytes(value, room), buffer_, pos_);
  if (IsReading()) value = Util::ConnectReadString(buffer_, pos_, room);
  // Moves by the whole slot, however short the text, so later fields keep their place.
  Skip(slotSize);
}

ByteSpan RecordPacker::Take(int count) {
  // Measuring touches no buffer, so only pos_ moves.
  const ByteSpan bytes = measure_ ? ByteSpan() : Util::FieldAt(buffer_, pos_, count);
  pos_ += count;
  return bytes;
}

}  // namespace Qb::Kivo

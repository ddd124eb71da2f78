/*
 * Packs integers and strings into byte buffers at given positions and reads them back. Integers go
 * through the 64-bit versions, and a string is a two-byte count followed by its bytes.
 */
#include "framework/save/BytePacking.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <limits>
#include <ranges>

namespace Qb::Kivo::Util {

void ConnectWrite(int32_t _src, ByteSpan _buffer, int _pos, int _write_byte) {
  ConnectWriteL(_src, _buffer, _pos, _write_byte);
}

void ConnectWriteL(int64_t _src, ByteSpan _buffer, int _pos, int _write_byte) {
  if (_write_byte <= 0) return;
  // Filling from the end puts the lowest byte last: 2600 in two bytes becomes 0x0A, 0x28.
  for (uint8_t& byte : FieldAt(_buffer, _pos, _write_byte) | std::views::reverse) {
    byte = static_cast<uint8_t>(_src);
    _src >>= 8;
  }
}

int32_t ConnectRead(ByteView _buffer, int _pos, int _read_byte) {
  return static_cast<int32_t>(ConnectReadL(_buffer, _pos, _read_byte));
}

int64_t ConnectReadL(ByteView _buffer, int _pos, int _read_byte) {
  if (_read_byte <= 0) return 0;
  uint64_t value = 0;
  // Two bytes of 0xFF come back as 65535, not as -1.
  for (const uint8_t byte : FieldAt(_buffer, _pos, _read_byte)) value = value << 8 | byte;
  return static_cast<int64_t>(value);
}

int ConnectWriteString(std::string_view _str, ByteSpan _buffer, int _pos) {
  if (_str.size() > std::numeric_limits<uint16_t>::max()) throw PackingError("a string is too long for its count");
  // Checking the whole field first leaves the buffer unchanged when the text does not fit.
  const ByteSpan field = FieldAt(_buffer, _pos, GetStringByteLength(_str));
  ConnectWrite(static_cast<int32_t>(_str.size()), field, 0, kStringCountSize);
  std::ranges::copy(AsBytes(_str), field.begin() + kStringCountSize);
  return static_cast<int>(field.size());
}

std::string ConnectReadString(ByteView _buffer, int _pos, int _readLimitSize) {
  int count = ConnectRead(_buffer, _pos, kStringCountSize);
  // The limit shortens what is returned, not the field: the stored count still decides where the
  // next field starts.
  if (_readLimitSize > 0) count = std::min(count, _readLimitSize);
  return ByteConvertStringToUTF8(_buffer, _pos + kStringCountSize, count);
}

int GetStringByteLength(std::string_view _str) { return kStringCountSize + static_cast<int>(_str.size()); }

Bytes EncodingStringToByte(std::string_view _str) { return Bytes(_str.begin(), _str.end()); }

Bytes StringConvertByte(std::string_view _str) { return EncodingStringToByte(_str); }

std::string EncodingByteToString(ByteView _byte) {
  std::string text;
  // The detour through UTF-16 is what replaces malformed sequences; copying the bytes would keep
  // them.
  if (!_byte.empty()) icu::UnicodeString::fromUTF8(AsText(_byte)).toUTF8String(text);
  return text;
}

std::string ByteConvertStringToUTF8(ByteView _buf) { return EncodingByteToString(_buf); }

std::string ByteConvertStringToUTF8(ByteView _buffer, int _pos, int _read_count) {
  return EncodingByteToString(FieldAt(_buffer, _pos, _read_count));
}

std::string_view CutToBytes(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  auto end = static_cast<int32_t>(maxBytes);
  // Moves end back to the start of the character it falls in. Cutting a one-byte letter plus a
  // three-byte kana to 3 bytes moves end from 3 to 1 and leaves the letter.
  U8_SET_CP_START(AsBytes(text).data(), 0, end);
  return text.substr(0, end);
}

}  // namespace Qb::Kivo::Util

// The building blocks of every record the game writes: big-endian integers and
// counted UTF-8 strings at explicit positions. Integers are read back without
// sign extension. Nothing here touches memory outside the buffer it is given.
#pragma once

#include <stdexcept>
#include <string>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo::Util {

// A record does not fit its buffer, or holds what its format does not allow.
// Whoever reads or writes a whole file or link catches it and reports failure.
class PackingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kStringCountSize = 2;

// The `count` bytes at `pos`. Throws PackingError unless they all lie inside the buffer.
template <class Byte>
std::span<Byte> FieldAt(std::span<Byte> buffer, int pos, int count) {
  if (pos < 0 || count < 0 || int64_t{pos} + count > std::ssize(buffer)) {
    throw PackingError("a field lies outside its record's buffer");
  }
  return buffer.subspan(pos, count);
}

// Store the low `_write_byte` bytes of the value.
void ConnectWrite(int32_t _src, ByteSpan _buffer, int _pos, int _write_byte);
void ConnectWriteL(int64_t _src, ByteSpan _buffer, int _pos, int _write_byte);
int32_t ConnectRead(ByteView _buffer, int _pos, int _read_byte);
int64_t ConnectReadL(ByteView _buffer, int _pos, int _read_byte);

// Returns the bytes the field takes. A string of more than 65,535 bytes cannot be counted and throws.
int ConnectWriteString(std::string_view _str, ByteSpan _buffer, int _pos);
// Takes at most `_readLimitSize` bytes of the text when that is above 0. An absent string is an empty one.
std::string ConnectReadString(ByteView _buffer, int _pos, int _readLimitSize = 0);
int GetStringByteLength(std::string_view _str);

Bytes EncodingStringToByte(std::string_view _str);
Bytes StringConvertByte(std::string_view _str);
// These put U+FFFD in the place of each sequence that is not UTF-8.
std::string EncodingByteToString(ByteView _byte);
std::string ByteConvertStringToUTF8(ByteView _buf);
std::string ByteConvertStringToUTF8(ByteView _buffer, int _pos, int _read_count);

// The longest start of the text that ends on a whole character and has at most `maxBytes` bytes.
std::string_view CutToBytes(std::string_view text, size_t maxBytes);

}  // namespace Qb::Kivo::Util

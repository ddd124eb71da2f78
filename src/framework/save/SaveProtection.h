// The protected form of the two save files: the payload four times over,
// enciphered. A file is accepted when any two copies agree, so damage to a part
// of it loses nothing and an edited file is refused.
#pragma once

#include <concepts>
#include <optional>

#include "framework/codec/Ciphers.h"

namespace Qb::Kivo::Util {

inline constexpr int protectSaveByteCount = 4;
inline constexpr bool enableProtectByte = true;
inline constexpr bool enableAESEncode = true;
inline constexpr bool enableCompress = false;

// Only payloads of even length come back: padding shifts the copies of the others.
Bytes EncodeProtectBytes(ByteView _buf);
// With a key taken earlier, for a thread that must not read the settings.
Bytes EncodeProtectBytes(const codec::CipherKey& key, ByteView _buf);
std::optional<Bytes> DecodeProtectBytes(ByteView _buf);

// The first of the four copies that equals a later one.
template <std::invocable<int> CopyAt>
std::optional<std::invoke_result_t<CopyAt, int>> FirstAgreeingCopy(const CopyAt& copyAt) {
  for (int first = 0; first < protectSaveByteCount; ++first) {
    for (int second = first + 1; second < protectSaveByteCount; ++second) {
      if (copyAt(first) == copyAt(second)) return copyAt(first);
    }
  }
  return std::nullopt;
}

// The four copies, and the vote between them.
Bytes createProtectSaveByte(ByteView src);
std::optional<Bytes> getProtectSaveByte(ByteView src);
// Whether the four deciphered copies are all the same.
bool AllCopiesAgree(ByteView src);
// What a protected file that was cut short still holds: the first of the whole copies of `length` bytes from its
// start that equals a later one.
std::optional<Bytes> AgreeingWholeCopies(ByteView _buf, size_t length);

// Despite these two names the cipher is RC2 with a 48-bit key; stored files depend on it.
std::optional<Bytes> bytesToAESEncodeBytes(ByteView _src, bool encodeFlag);
// The key and IV that the settings' password and salt give. They are derived again only when those change.
const codec::CipherKey& initAES();

constexpr int convertProtectSaveLength(int _length) { return _length * protectSaveByteCount; }
constexpr int getProtectSaveScale() { return protectSaveByteCount; }

}  // namespace Qb::Kivo::Util

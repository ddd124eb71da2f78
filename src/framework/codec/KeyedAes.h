// AES-128 in CBC mode under the key and IV that `Secrets` gives in Base64. Invitation links and device transfers each
// have their own pair.
#pragma once

#include <climits>
#include <optional>
#include <string>

#include "framework/codec/Ciphers.h"
#include "framework/codec/Codec.h"
#include "framework/save/BytePacking.h"

namespace Qb::Kivo::codec {

template <class Secrets>
class KeyedAes {
 public:
  // In bits.
  static constexpr int BlockSize = 128;
  static constexpr int KeySize = 128;

  static Bytes Encrypt(ByteView bytes) { return AesEncrypt(CreateAesWithKey(), bytes); }
  static Bytes Encrypt(std::string_view text) { return Encrypt(AsBytes(text)); }

  // None for a wrong length or bad padding.
  static std::optional<Bytes> Decrypt(ByteView bytes) { return AesDecrypt(CreateAesWithKey(), bytes); }
  static std::optional<std::string> DecryptToString(ByteView bytes) {
    const auto plain = Decrypt(bytes);
    if (!plain) return std::nullopt;
    return Util::EncodingByteToString(*plain);
  }

  // A fresh random key and IV.
  static CipherKey CreateAes() {
    return {.key = SecureRandomBytes(KeySize / CHAR_BIT), .iv = SecureRandomBytes(BlockSize / CHAR_BIT)};
  }

  // Settings whose key or IV is not Base64 of 16 bytes stop the game at its start.
  static CipherKey CreateAesWithKey() {
    return {.key = FromBase64(Secrets::InitialAesKey()).value(), .iv = FromBase64(Secrets::InitialAesIV()).value()};
  }

  static Bytes GenerateAesKey() { return CreateAes().key; }
  static Bytes GenerateAesIV() { return CreateAes().iv; }
  // In Base64, as the settings take them.
  static std::string GenerateAesKeyString() { return ToBase64(GenerateAesKey()); }
  static std::string GenerateAesIVString() { return ToBase64(GenerateAesIV()); }
};

}  // namespace Qb::Kivo::codec

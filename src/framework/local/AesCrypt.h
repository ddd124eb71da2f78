// The cipher of invitation links: AES-128 in CBC mode under the link key and
// IV of the settings. Only games that share those can read each other's links.
#pragma once

#include <optional>
#include <string>

#include "framework/codec/Ciphers.h"

namespace Qb::Kivo::LocalApplication {

class AesCrypt {
 public:
  // In bits.
  static constexpr int BlockSize = 128;
  static constexpr int KeySize = 128;

  static Bytes Encrypt(ByteView bytes);
  static Bytes Encrypt(std::string_view text) { return Encrypt(AsBytes(text)); }
  // None for a wrong length or bad padding.
  static std::optional<Bytes> Decrypt(ByteView bytes);
  static std::optional<std::string> DecryptToString(ByteView bytes);

  // A fresh random key and IV.
  static codec::CipherKey CreateAes();
  // The link key and IV.
  static codec::CipherKey CreateAesWithKey();

  static Bytes GenerateAesKey() { return CreateAes().key; }
  static Bytes GenerateAesIV() { return CreateAes().iv; }
  // In Base64, as the settings take them.
  static std::string GenerateAesKeyString();
  static std::string GenerateAesIVString();
};

}  // namespace Qb::Kivo::LocalApplication

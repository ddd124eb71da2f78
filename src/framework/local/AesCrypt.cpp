/*
 * Encrypts and decrypts with the one key and IV that CreateAesWithKey decodes from SecretConst at
 * every call. The Generate functions make random values instead, in the form the settings hold.
 */
#include "framework/local/AesCrypt.h"

#include <climits>

#include "framework/codec/Codec.h"
#include "framework/local/SecretConst.h"
#include "framework/save/BytePacking.h"

namespace Qb::Kivo::LocalApplication {

Bytes AesCrypt::Encrypt(ByteView bytes) { return codec::AesEncrypt(CreateAesWithKey(), bytes); }

std::optional<Bytes> AesCrypt::Decrypt(ByteView bytes) { return codec::AesDecrypt(CreateAesWithKey(), bytes); }

std::optional<std::string> AesCrypt::DecryptToString(ByteView bytes) {
  const auto plain = Decrypt(bytes);
  // Passes a failed decryption on as none, so a caller can tell it from an empty text.
  if (!plain) return std::nullopt;
  return Util::EncodingByteToString(*plain);
}

codec::CipherKey AesCrypt::CreateAes() {
  // The sizes are in bits: 128 / 8 asks for 16 bytes each.
  return {.key = codec::SecureRandomBytes(KeySize / CHAR_BIT), .iv = codec::SecureRandomBytes(BlockSize / CHAR_BIT)};
}

codec::CipherKey AesCrypt::CreateAesWithKey() {
  // Settings whose key or IV is not Base64 of 16 bytes stop the game at its start.
  return {.key = codec::FromBase64(SecretConst::InitialAesKey()).value(),
          .iv = codec::FromBase64(SecretConst::InitialAesIV()).value()};
}

// 16 bytes become 24 characters, padding included.
std::string AesCrypt::GenerateAesKeyString() { return codec::ToBase64(GenerateAesKey()); }

std::string AesCrypt::GenerateAesIVString() { return codec::ToBase64(GenerateAesIV()); }

}  // namespace Qb::Kivo::LocalApplication

// The block ciphers of the game's formats: AES for links and transfers, RC2 for
// the save files. A key or IV of the wrong length is a mistake of the caller
// and throws; bad cipher text is outside input and gives none.
#pragma once

#include <optional>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo::codec {

inline constexpr size_t kAesBlockSize = 16;
inline constexpr size_t kRc2BlockSize = 8;

struct CipherKey {
  Bytes key;
  Bytes iv;
};

// AES-128 in CBC mode with PKCS#7 padding.
Bytes AesEncrypt(const CipherKey& key, ByteView bytes);
std::optional<Bytes> AesDecrypt(const CipherKey& key, ByteView bytes);

// RC2 in CBC mode, every bit of the key effective. The last block is filled with zeros, which deciphering leaves in.
Bytes Rc2Encrypt(const CipherKey& key, ByteView bytes);
std::optional<Bytes> Rc2Decrypt(const CipherKey& key, ByteView bytes);

// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t size);

// Unpredictable bytes for new keys; the game's own chance never comes from here.
Bytes SecureRandomBytes(size_t size);

}  // namespace Qb::Kivo::codec

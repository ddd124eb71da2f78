/*
 * Runs AES and RC2 through OpenSSL's EVP interface, and derives keys and draws random bytes with
 * the same library. Both ciphers go through Pass: its constructor fixes cipher and direction, and
 * Run supplies key and IV. RunRc2 sets its options between those two steps. A failed set-up
 * throws, while a message that cannot be processed gives an empty result.
 */
#include "framework/codec/Ciphers.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Qb::Kivo::codec {
namespace {

// The deleter is a stateless type that converts to the function Free, so no function pointer is
// stored.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// The values are those that EVP_CipherInit_ex2 takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(what);
}

// RC2 lives in the legacy provider. A library context of its own keeps the old ciphers away from HTTPS.
const EVP_CIPHER* Rc2Cbc() {
  // Started first, OpenSSL shuts down at exit only after the three below are freed.
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  // Statics are destroyed in reverse, so the cipher goes first, then the provider, then the
  // context both belong to. Keep this order.
  static const Owned<OSSL_LIB_CTX, &OSSL_LIB_CTX_free> library(OSSL_LIB_CTX_new());
  static const Owned<OSSL_PROVIDER, &OSSL_PROVIDER_unload> legacy(OSSL_PROVIDER_load(library.get(), "legacy"));
  static const Owned<EVP_CIPHER, &EVP_CIPHER_free> cipher(EVP_CIPHER_fetch(library.get(), "RC2-CBC", nullptr));
  // The statics are filled once, so a provider missing on the first call stays missing for the
  // whole run.
  Require(cipher != nullptr, "OpenSSL's legacy provider is missing; the save files need its RC2");
  return cipher.get();
}

// One pass of a cipher over one message.
class Pass {
 public:
  Pass(const EVP_CIPHER* cipher, Direction direction) : context_(EVP_CIPHER_CTX_new()) {
    // No key yet: RC2's key length has to be set before the key is handed over.
    Require(
        context_ && EVP_CipherInit_ex2(context_.get(), cipher, nullptr, nullptr, static_cast<int>(direction), nullptr),
        "OpenSSL could not start the cipher");
  }

  EVP_CIPHER_CTX* Context() { return context_.get(); }

  std::optional<Bytes> Run(const CipherKey& key, ByteView bytes) {
    // OpenSSL gets bare pointers and reads as many bytes as the cipher wants, so the lengths are
    // compared first. The -1 keeps the constructor's direction.
    Require(std::ssize(key.key) == EVP_CIPHER_CTX_get_key_length(Context()) &&
                std::ssize(key.iv) == EVP_CIPHER_CTX_get_iv_length(Context()) &&
                EVP_CipherInit_ex2(Context(), nullptr, key.key.data(), key.iv.data(), -1, nullptr),
            "the key or IV does not fit the cipher");
    // Padding can add a whole block: 16 bytes of plain text become 32 under AES.
    Bytes result(bytes.size() + kAesBlockSize);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(Context(), result.data(), &body, bytes.data(), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(Context(), result.data() + body, &tail)) {
      // Empties this thread's error queue, so that a later OpenSSL call is not blamed for this
      // failure.
      ERR_clear_error();
      return std::nullopt;
    }
    result.resize(body + tail);
    return result;
  }

 private:
  Owned<EVP_CIPHER_CTX, &EVP_CIPHER_CTX_free> context_;
};

std::optional<Bytes> RunRc2(Direction direction, const CipherKey& key, ByteView bytes) {
  Pass pass(Rc2Cbc(), direction);
  const int keyBytes = static_cast<int>(key.key.size());
  // The effective bits are set apart from the length: a key of 16 bytes gets 128. With padding
  // off, only whole blocks are accepted.
  Require(EVP_CIPHER_CTX_set_key_length(pass.Context(), keyBytes) > 0 &&
              EVP_CIPHER_CTX_ctrl(pass.Context(), EVP_CTRL_SET_RC2_KEY_BITS, keyBytes * 8, nullptr) > 0 &&
              EVP_CIPHER_CTX_set_padding(pass.Context(), 0),
          "RC2 does not take a key of this length");
  return pass.Run(key, bytes);
}

}  // namespace

Bytes AesEncrypt(const CipherKey& key, ByteView bytes) {
  return Pass(EVP_aes_128_cbc(), Direction::Encrypt).Run(key, bytes).value();
}

std::optional<Bytes> AesDecrypt(const CipherKey& key, ByteView bytes) {
  return Pass(EVP_aes_128_cbc(), Direction::Decrypt).Run(key, bytes);
}

Bytes Rc2Encrypt(const CipherKey& key, ByteView bytes) {
  // 13 bytes leave an excess of 5 and grow to 16. A whole number of blocks gets nothing added.
  const size_t excess = bytes.size() % kRc2BlockSize;
  if (excess == 0) return RunRc2(Direction::Encrypt, key, bytes).value();
  Bytes padded(bytes.begin(), bytes.end());
  padded.resize(bytes.size() + kRc2BlockSize - excess);
  return RunRc2(Direction::Encrypt, key, padded).value();
}

std::optional<Bytes> Rc2Decrypt(const CipherKey& key, ByteView bytes) { return RunRc2(Direction::Decrypt, key, bytes); }

Bytes DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t size) {
  Bytes derived(size);
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), AsBytes(salt).data(),
                                 static_cast<int>(salt.size()), iterations, static_cast<int>(size), derived.data()),
          "OpenSSL could not derive the key");
  return derived;
}

Bytes SecureRandomBytes(size_t size) {
  Bytes bytes(size);
  // RAND_bytes can also fail with -1, which would pass as true.
  Require(RAND_bytes(bytes.data(), static_cast<int>(size)) == 1, "the system has no random bytes");
  return bytes;
}

}  // namespace Qb::Kivo::codec

/*
 * Lays a payload out as four consecutive copies and enciphers them as one run; reading deciphers
 * first and then compares the copies. Calls that go through the settings share one cached key,
 * held inside initAES, while the encoder that is handed a key never consults that cache. For a
 * file cut short the caller supplies the copy length, because a quarter of what remains is no
 * longer one payload.
 */
#include "framework/save/SaveProtection.h"

#include <algorithm>

#include "platform/Platform.h"

namespace Qb::Kivo::Util {
namespace {

// Changing either number gives another key, and files already written no longer decipher.
constexpr int kIterations = 100;
constexpr size_t kKeySize = 6;

struct DerivedKey {
  platform::Settings::Save source;
  codec::CipherKey key;
};

// One derivation supplies both parts: with RC2's 8-byte block it yields 14 bytes, the first 6 for
// the key and the last 8 for the IV.
DerivedKey Derive(const platform::Settings::Save& source) {
  const Bytes bytes = codec::DeriveKey(source.password, source.salt, kIterations, kKeySize + codec::kRc2BlockSize);
  const auto ivStart = bytes.begin() + kKeySize;
  return {source, {.key = Bytes(bytes.begin(), ivStart), .iv = Bytes(ivStart, bytes.end())}};
}

}  // namespace

Bytes EncodeProtectBytes(ByteView _buf) { return bytesToAESEncodeBytes(createProtectSaveByte(_buf), true).value(); }

Bytes EncodeProtectBytes(const codec::CipherKey& key, ByteView _buf) {
  return codec::Rc2Encrypt(key, createProtectSaveByte(_buf));
}

std::optional<Bytes> DecodeProtectBytes(ByteView _buf) {
  const auto copies = bytesToAESEncodeBytes(_buf, false);
  return copies ? getProtectSaveByte(*copies) : std::nullopt;
}

Bytes createProtectSaveByte(ByteView src) {
  Bytes copies;
  copies.reserve(src.size() * protectSaveByteCount);
  for (int i = 0; i < protectSaveByteCount; ++i) copies.insert(copies.end(), src.begin(), src.end());
  return copies;
}

std::optional<Bytes> getProtectSaveByte(ByteView src) {
  if (src.size() < protectSaveByteCount) return Bytes(src.begin(), src.end());
  const size_t size = src.size() / protectSaveByteCount;
  const auto agreed = FirstAgreeingCopy([&](int copy) { return AsText(src.subspan(copy * size, size)); });
  if (!agreed) return std::nullopt;
  return Bytes(agreed->begin(), agreed->end());
}

bool AllCopiesAgree(ByteView src) {
  const size_t size = src.size() / protectSaveByteCount;
  for (int copy = 1; copy < protectSaveByteCount; ++copy) {
    if (!std::ranges::equal(src.subspan(copy * size, size), src.first(size))) return false;
  }
  return true;
}

std::optional<Bytes> AgreeingWholeCopies(ByteView _buf, size_t length) {
  // Deciphering goes block by block, so the start of a file deciphers without the rest.
  const auto copies = bytesToAESEncodeBytes(_buf.first(_buf.size() - _buf.size() % codec::kRc2BlockSize), false);
  if (!copies || length == 0) return std::nullopt;
  // For a length of 100, a file cut to 250 bytes gives 248 to decipher and so two whole copies to
  // compare; fewer than two yield nothing.
  const size_t whole = std::min<size_t>(copies->size() / length, protectSaveByteCount);
  const auto copy = [&](size_t index) { return ByteView(*copies).subspan(index * length, length); };
  for (size_t first = 0; first < whole; ++first) {
    for (size_t second = first + 1; second < whole; ++second) {
      if (std::ranges::equal(copy(first), copy(second))) return Bytes(copy(first).begin(), copy(first).end());
    }
  }
  return std::nullopt;
}

std::optional<Bytes> bytesToAESEncodeBytes(ByteView _src, bool encodeFlag) {
  return encodeFlag ? codec::Rc2Encrypt(initAES(), _src) : codec::Rc2Decrypt(initAES(), _src);
}

const codec::CipherKey& initAES() {
  const platform::Settings::Save& settings = platform::Platform::Get().GetSettings().save;
  static DerivedKey derived = Derive(settings);
  // Assigning to the static changes what references returned earlier point to, so a key that must
  // outlast a settings change has to be copied.
  if (derived.source.password != settings.password || derived.source.salt != settings.salt) derived = Derive(settings);
  return derived.key;
}

}  // namespace Qb::Kivo::Util

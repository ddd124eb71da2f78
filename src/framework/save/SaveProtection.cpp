#include "framework/save/SaveProtection.h"

#include <algorithm>

#include "platform/Platform.h"

namespace Qb::Kivo::Util {
namespace {

constexpr int kIterations = 100;
constexpr size_t kKeySize = 6;

struct DerivedKey {
  platform::Settings::Save source;
  codec::CipherKey key;
};

DerivedKey Derive(const platform::Settings::Save& source) {
  const Bytes bytes = codec::DeriveKey(source.password, source.salt, kIterations, kKeySize + codec::kRc2BlockSize);
  const auto ivStart = bytes.begin() + kKeySize;
  return {source, {.key = Bytes(bytes.begin(), ivStart), .iv = Bytes(ivStart, bytes.end())}};
}

}  // namespace

Bytes EncodeProtectBytes(ByteView _buf) { return bytesToAESEncodeBytes(createProtectSaveByte(_buf), true).value(); }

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

std::optional<Bytes> bytesToAESEncodeBytes(ByteView _src, bool encodeFlag) {
  return encodeFlag ? codec::Rc2Encrypt(initAES(), _src) : codec::Rc2Decrypt(initAES(), _src);
}

const codec::CipherKey& initAES() {
  const platform::Settings::Save& settings = platform::Platform::Get().GetSettings().save;
  static DerivedKey derived = Derive(settings);
  if (derived.source.password != settings.password || derived.source.salt != settings.salt) derived = Derive(settings);
  return derived.key;
}

}  // namespace Qb::Kivo::Util

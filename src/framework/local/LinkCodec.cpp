/*
 * Builds a link by passing the bytes through four layers and reads one by undoing them in reverse.
 * Compression comes before encryption because encrypted bytes hardly shrink, and the digest sits
 * inside the encryption, so a payload altered on the way fails its check.
 */
#include "framework/local/LinkCodec.h"

#include "framework/codec/Codec.h"
#include "framework/local/AesCrypt.h"
#include "platform/Platform.h"

namespace Qb::Kivo::Util {

using LocalApplication::AesCrypt;

std::string ConvertToUrlString(ByteView _urlBytes) {
  const Bytes sealed = AesCrypt::Encrypt(EncodeHashByets(convertByteCompress(_urlBytes)));
  return platform::Platform::Get().GetSettings().link.page + "?d=" + ConvertBytesToBase64String(sealed);
}

std::optional<Bytes> ConvertFromUrlString(std::string_view _urlString) {
  std::optional<Bytes> bytes = ConvertBase64StringToBytes(_urlString);
  // The order mirrors ConvertToUrlString. Once a layer gives none, the remaining ones are skipped
  // and none is returned.
  for (const auto peel : {AesCrypt::Decrypt, DecodeHashByets, convertByteDeCompress}) {
    if (bytes) bytes = peel(*bytes);
  }
  return bytes;
}

Bytes convertByteCompress(ByteView inbyte) { return codec::Deflate(inbyte); }
// The limit applies while unpacking, so a small payload cannot grow into more than 65536 bytes.
std::optional<Bytes> convertByteDeCompress(ByteView inbyte) { return codec::Inflate(inbyte, kMaxLinkBytes); }
Bytes EncodeHashByets(ByteView _srcBytes) { return codec::AppendMd5(_srcBytes); }
std::optional<Bytes> DecodeHashByets(ByteView _srcBytes) { return codec::StripMd5(_srcBytes); }
std::string ConvertBytesToBase64String(ByteView _bytes) { return codec::ToBase64Url(_bytes); }
std::optional<Bytes> ConvertBase64StringToBytes(std::string_view _str) { return codec::FromBase64Url(_str); }

}  // namespace Qb::Kivo::Util

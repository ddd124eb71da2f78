// Turns an invitation's bytes into a link and a link's payload back into the
// bytes. From the inside out: raw Deflate, an MD5 trailer, AES, URL-safe Base64.
#pragma once

#include <optional>
#include <string>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo::Util {

// Anyone who has the game can forge a link, so what one may unpack to is limited. An invitation is 614 bytes.
inline constexpr size_t kMaxLinkBytes = 64 * 1024;

// The whole link: the invitation page's address, "?d=" and the payload.
std::string ConvertToUrlString(ByteView _urlBytes);
// Takes the payload alone. None for anything that ConvertToUrlString did not make.
std::optional<Bytes> ConvertFromUrlString(std::string_view _urlString);

// The single layers.
Bytes convertByteCompress(ByteView inbyte);
std::optional<Bytes> convertByteDeCompress(ByteView inbyte);
Bytes EncodeHashByets(ByteView _srcBytes);
std::optional<Bytes> DecodeHashByets(ByteView _srcBytes);
std::string ConvertBytesToBase64String(ByteView _bytes);
std::optional<Bytes> ConvertBase64StringToBytes(std::string_view _str);

}  // namespace Qb::Kivo::Util

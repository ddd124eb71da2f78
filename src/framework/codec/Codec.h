// Digests, Base64 and raw Deflate, as invitation links and device transfers
// use them. Whatever decodes takes outside input and answers bad input with none.
#pragma once

#include <optional>
#include <string>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo::codec {

enum class Digest { Md5, Sha256 };
inline constexpr size_t kMd5Size = 16;

Bytes Hash(Digest digest, ByteView bytes);
// Lower case, two digits a byte.
std::string ToHex(ByteView bytes);

// The bytes followed by their MD5 digest.
Bytes AppendMd5(ByteView bytes);
// The bytes before the trailer, if the trailer is their digest.
std::optional<Bytes> StripMd5(ByteView bytes);

// RFC 4648 with padding.
std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);
// The URL-safe alphabet without padding. The reader also takes padding and the standard alphabet.
std::string ToBase64Url(ByteView bytes);
std::optional<Bytes> FromBase64Url(std::string_view text);

// RFC 1951 with no header or trailer, at zlib's default level.
Bytes Deflate(ByteView bytes);
// None for a malformed or unfinished stream, and for one that holds more than `limit` bytes.
std::optional<Bytes> Inflate(ByteView bytes, size_t limit);

}  // namespace Qb::Kivo::codec

/*
 * Turns byte buffers into other forms and back: digests, hex, Base64 in its standard and URL
 * alphabets, and headerless deflate data. The URL functions only translate characters and padding
 * around the standard ones. Decoders answer malformed input with nullopt, so callers have to check
 * before using the bytes.
 */
#include "framework/codec/Codec.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace Qb::Kivo::codec {
namespace {

constexpr int kRawWindowBits = -15;  // the minus sign asks zlib for no header
constexpr int kMemoryLevel = 8;
constexpr size_t kInflateChunk = 16 * 1024;
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

}  // namespace

Bytes Hash(Digest digest, ByteView bytes) {
  const EVP_MD* algorithm = digest == Digest::Md5 ? EVP_md5() : EVP_sha256();
  Bytes hash(EVP_MD_get_size(algorithm));
  if (!EVP_Digest(bytes.data(), bytes.size(), hash.data(), nullptr, algorithm, nullptr)) {
    throw std::runtime_error("OpenSSL does not offer the digest");
  }
  return hash;
}

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Bytes AppendMd5(ByteView bytes) {
  Bytes result = Hash(Digest::Md5, bytes);
  // The body goes in front, leaving the digest as the trailer that StripMd5 looks for.
  result.insert(result.begin(), bytes.begin(), bytes.end());
  return result;
}

std::optional<Bytes> StripMd5(ByteView bytes) {
  // Keeps the subtraction below from wrapping round. Input of exactly the digest's size counts as
  // an empty body and is still checked.
  if (bytes.size() < kMd5Size) return std::nullopt;
  const ByteView body = bytes.first(bytes.size() - kMd5Size);
  if (!std::ranges::equal(Hash(Digest::Md5, body), bytes.last(kMd5Size))) return std::nullopt;
  return Bytes(body.begin(), body.end());
}

std::string ToBase64(ByteView bytes) {
  // Each started group of 3 bytes takes 4 characters, so 4 bytes need 8. The extra byte is for the
  // terminating zero that EVP_EncodeBlock writes but leaves out of its count.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
  // OpenSSL takes "=" anywhere and decodes it as zero bits, so the shape is checked here.
  const size_t digits = std::min(text.find_first_not_of(kBase64Alphabet), text.size());
  const size_t padding = text.size() - digits;
  // From the first character outside the alphabet on, only "=" may follow, at most twice. "Zg=="
  // passes; "Zg=a" and "Z===" do not.
  if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', digits) != text.npos) return std::nullopt;

  Bytes bytes(text.size() / 4 * 3);
  if (text.empty()) return bytes;
  if (EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size())) < 0) return std::nullopt;
  // The decoder counts padding as zero bytes: "Zg==" fills 3 bytes, of which 1 is real.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToBase64Url(ByteView bytes) {
  std::string text = ToBase64(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::optional<Bytes> FromBase64Url(std::string_view text) {
  std::string standard(text);
  std::ranges::replace(standard, '-', '+');
  std::ranges::replace(standard, '_', '/');
  // Restores the dropped padding: 6 characters become 8. A length of 5 would need three "=", which
  // FromBase64 refuses. Text that still has its padding keeps its length.
  standard.resize((standard.size() + 3) / 4 * 4, '=');
  return FromBase64(standard);
}

Bytes Deflate(ByteView bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  // Created only after a successful init, it frees zlib's state on every way out, the throw
  // included.
  const StreamEnd end(&stream, deflateEnd);
  // deflateBound leaves room for the worst case, so a single call with Z_FINISH must reach the end
  // of the stream.
  Bytes packed(deflateBound(&stream, bytes.size()));
  stream.next_in = bytes.data();
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("zlib could not compress");
  packed.resize(stream.total_out);
  return packed;
}

// Unpacks chunk by chunk, since the data does not tell its unpacked size. Bytes after the end of
// the stream are ignored.
std::optional<Bytes> Inflate(ByteView bytes, size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return std::nullopt;
  const StreamEnd end(&stream, inflateEnd);
  stream.next_in = bytes.data();
  stream.avail_in = static_cast<uInt>(bytes.size());

  Bytes result;
  std::array<uint8_t, kInflateChunk> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that is cut short ends here too, as zlib reports Z_BUF_ERROR once it can make no
    // progress. The limit is tested before the chunk is appended, so the result never outgrows it;
    // exactly `limit` bytes are allowed.
    if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > limit) return std::nullopt;
    // avail_out is the unused tail of the chunk.
    result.insert(result.end(), chunk.begin(), chunk.end() - stream.avail_out);
  }
  return result;
}

}  // namespace Qb::Kivo::codec

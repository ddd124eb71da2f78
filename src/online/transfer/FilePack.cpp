/*
 * Turns a set of files into one sealed run of bytes and back. Reading from disk fills a pack;
 * sealing lays out the count, then the names, then the contents, and compresses, hashes and
 * enciphers the result. Opening undoes those steps in reverse order and parses what comes out,
 * where a failed step or a malformed layout ends as an empty optional rather than as part of a
 * pack.
 */
#include "online/transfer/FilePack.h"

#include "online/transfer/AesCrypt.h"
#include "online/transfer/Util.h"

namespace QbLib::DataTransfer {
namespace {

using Qb::Kivo::Util::PackingError;

// Stands where the length of a content would. An empty file has length 0, so the two stay apart.
constexpr int32_t kAbsent = -1;
constexpr int kIntegerSize = 4;  // little-endian, unlike the save files

void AppendInteger(Bytes& bytes, int32_t value) {
  for (int i = 0; i < kIntegerSize; ++i) bytes.push_back(static_cast<uint8_t>(value >> (CHAR_BIT * i)));
}

void AppendCounted(Bytes& bytes, ByteView content) {
  AppendInteger(bytes, static_cast<int32_t>(content.size()));
  bytes.insert(bytes.end(), content.begin(), content.end());
}

// Throws PackingError at the end of the bytes.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest(bytes) {}

  // The view points into the bytes the reader was made with, so they must outlive it. FieldAt
  // comes first because subspan does not check the count itself.
  ByteView Take(int count) {
    const ByteView taken = Qb::Kivo::Util::FieldAt(rest, 0, count);
    rest = rest.subspan(count);
    return taken;
  }

  int32_t Integer() {
    const ByteView bytes = Take(kIntegerSize);
    uint32_t value = 0;
    // The bytes 05 01 00 00 give 5 | 1 << 8 = 261. Widening to uint32_t first keeps the shift by
    // 24 clear of an int's sign bit.
    for (int i = 0; i < kIntegerSize; ++i) value |= uint32_t{bytes[i]} << (CHAR_BIT * i);
    return static_cast<int32_t>(value);
  }

 private:
  ByteView rest;
};

FilePack Unpack(ByteView bytes) {
  Reader reader(bytes);
  FilePack pack;
  const int32_t count = reader.Integer();
  if (count < 0) throw PackingError("the number of files is negative");
  // The count reserves no memory: one larger than the data can fill runs into the end of the bytes
  // and throws.
  for (int i = 0; i < count; ++i) {
    const std::string_view name = platform::AsText(reader.Take(reader.Integer()));
    if (!platform::IsPlainFileName(name)) throw PackingError("a name is not a plain file name");
    pack.push_back({std::string(name)});
  }
  // Contents are tied to names by order alone, so this loop must run as SealPack's second one
  // does.
  for (PackedFile& file : pack) {
    const int32_t size = reader.Integer();
    if (size < 0) continue;
    const ByteView content = reader.Take(size);
    file.content.emplace(content.begin(), content.end());
  }
  return pack;
}

}  // namespace

std::optional<FilePack> ReadPack(const std::filesystem::path& root, std::span<const std::string> names) {
  FilePack pack;
  for (const std::string& name : names) {
    platform::ReadResult file = platform::ReadFile(root / name);
    if (file.status == platform::ReadStatus::Failed) {
      platform::Report("cannot read " + (root / name).string());
      return std::nullopt;
    }
    pack.push_back({name});
    if (file.Found()) pack.back().content = std::move(file.bytes);
  }
  return pack;
}

// One file "a" of two bytes packs into 15: the count (4), the name's length (4), "a" (1), the
// content's length (4) and the content (2).
Bytes SealPack(const FilePack& pack) {
  Bytes bytes;
  AppendInteger(bytes, static_cast<int32_t>(pack.size()));
  for (const PackedFile& file : pack) AppendCounted(bytes, platform::AsBytes(file.name));
  for (const PackedFile& file : pack)
    file.content ? AppendCounted(bytes, *file.content) : AppendInteger(bytes, kAbsent);
  // The hash covers the compressed bytes, so that OpenPack can check it before it decompresses
  // anything.
  return AesCrypt::Encrypt(Util::EncodeHashBytes(Util::ConvertByteCompress(bytes)));
}

std::optional<FilePack> OpenPack(ByteView sealed) {
  std::optional<Bytes> bytes = AesCrypt::Decrypt(sealed);
  if (bytes) bytes = Util::DecodeHashBytes(*bytes);
  if (bytes) bytes = Util::ConvertByteDeCompress(*bytes);
  if (!bytes) return std::nullopt;
  try {
    return Unpack(*bytes);
  } catch (const PackingError&) {
    return std::nullopt;
  }
}

}  // namespace QbLib::DataTransfer

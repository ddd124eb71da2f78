/*
 * Packs items into one byte block and reads its index back. WriteArchive sizes the index first, so
 * each content offset is known before any content is written. ParseIndex needs only the leading
 * bytes and checks each entry against the size of the whole; Parse keeps the index together with
 * the bytes that its offsets refer to.
 */
#include "engine/assets/Archive.h"

#include <algorithm>
#include <unordered_map>

// Layout, with little-endian 32-bit numbers: magic, entry count, then for each entry its
// name's length, name, kind, offset from the start of the file and size; then the bytes.
namespace engine {
namespace {

constexpr uint32_t kMagic = 0x3142564B;  // "KVB1"
constexpr size_t kNumberSize = 4;
constexpr size_t kNumbersPerEntry = 4;

void Append(std::vector<uint8_t>& out, size_t number) {
  for (size_t i = 0; i < kNumberSize; ++i) out.push_back(static_cast<uint8_t>(number >> (8 * i)));
}

// A view without a copy, valid as long as the bytes are.
std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads from the front of a span. A take that is too long yields nothing and sets a flag that
// stays set, so callers can read several fields and check once.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : rest(bytes) {}
  bool Failed() const { return failed; }

  std::span<const uint8_t> Take(size_t count) {
    if (count > rest.size()) {
      failed = true;
      return {};
    }
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
  }

  uint32_t Number() {
    uint32_t number = 0;
    int shift = 0;
    // Lowest byte first: 02 01 00 00 gives 258.
    for (const uint32_t byte : Take(kNumberSize)) number |= byte << std::exchange(shift, shift + 8);
    return number;
  }

 private:
  std::span<const uint8_t> rest;
  bool failed = false;
};

}  // namespace

std::vector<uint8_t> WriteArchive(std::span<const ArchiveItem> items) {
  // Magic and count take 8 bytes; an item named "ab" then adds 2 + 16.
  size_t nextOffset = 2 * kNumberSize;
  for (const auto& item : items) nextOffset += item.name.size() + kNumbersPerEntry * kNumberSize;

  std::vector<uint8_t> out;
  std::vector<const ArchiveItem*> stored;
  std::unordered_map<std::string_view, size_t> offsetOfContent;
  Append(out, kMagic);
  Append(out, items.size());
  for (const auto& item : items) {
    // Equal bytes find the offset of their first copy, and only that copy is stored and moves the
    // next offset on.
    const auto [known, isNew] = offsetOfContent.try_emplace(AsText(item.bytes), nextOffset);
    if (isNew) {
      stored.push_back(&item);
      nextOffset += item.bytes.size();
    }
    Append(out, item.name.size());
    out.insert(out.end(), item.name.begin(), item.name.end());
    Append(out, static_cast<size_t>(item.kind));
    Append(out, known->second);
    Append(out, item.bytes.size());
  }
  // By now this is the size of the whole archive.
  out.reserve(nextOffset);
  // The same order in which the offsets were given out.
  for (const auto* item : stored) out.insert(out.end(), item->bytes.begin(), item->bytes.end());
  return out;
}

std::optional<Archive::Index> Archive::ParseIndex(std::span<const uint8_t> head, uint64_t wholeSize) {
  Reader reader(head);
  if (reader.Number() != kMagic) return std::nullopt;
  Index index;
  for (uint32_t left = reader.Number(); left > 0; --left) {
    const auto name = AsText(reader.Take(reader.Number()));
    // Braces evaluate from left to right, which matches the order of the fields in the file.
    const Entry entry{static_cast<AssetKind>(reader.Number()), reader.Number(), reader.Number()};
    // Added in 64 bits, since two large 32-bit numbers would wrap. Checking inside the loop also
    // ends it early when the count is larger than the data.
    if (reader.Failed() || uint64_t{entry.offset} + entry.size > wholeSize) return std::nullopt;
    index.emplace(name, entry);
  }
  // Catches a missing count, which reads as 0 and skips the loop.
  if (reader.Failed()) return std::nullopt;
  return index;
}

std::optional<Archive> Archive::Parse(std::vector<uint8_t> bytes) {
  auto index = ParseIndex(bytes, bytes.size());
  if (!index) return std::nullopt;
  Archive archive;
  archive.index = std::move(*index);
  archive.bytes = std::move(bytes);
  return archive;
}

const Archive::Entry* Archive::Find(std::string_view name) const {
  const auto found = index.find(name);
  return found == index.end() ? nullptr : &found->second;
}

}  // namespace engine

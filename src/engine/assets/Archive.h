// The bundle file format: one name-indexed archive of encoded assets. The baker
// writes it and the game reads it; entries with equal bytes are stored once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The file of the pictures that layouts use directly.
inline constexpr std::string_view kInterfaceBundle = "interface";

enum class AssetKind : uint8_t {
  Texture = 1,  // PNG, straight alpha
  Audio = 2,    // anything libsndfile reads; Vorbis in practice
  Data = 3,     // bytes that only the game understands
};

struct ArchiveItem {
  std::string name;
  AssetKind kind = AssetKind::Data;
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> WriteArchive(std::span<const ArchiveItem> items);

class Archive {
 public:
  struct Entry {
    AssetKind kind;
    uint32_t offset;
    uint32_t size;
  };
  using Index = std::map<std::string, Entry, std::less<>>;

  // None when the bytes are not a whole, well-formed archive.
  static std::optional<Archive> Parse(std::vector<uint8_t> bytes);
  // The index alone, from the first bytes of an archive of `wholeSize` bytes. None when they hold no whole,
  // well-formed index, which may only mean that the index reaches further.
  static std::optional<Index> ParseIndex(std::span<const uint8_t> head, uint64_t wholeSize);

  const Index& Entries() const { return index; }
  const Entry* Find(std::string_view name) const;
  std::span<const uint8_t> BytesOf(const Entry& entry) const { return {bytes.data() + entry.offset, entry.size}; }

 private:
  std::vector<uint8_t> bytes;
  Index index;
};

}  // namespace engine

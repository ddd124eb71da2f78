// Slots for packs of binary resources: a table of entries followed by their data.
#pragma once

#include <array>
#include <optional>

#include "framework/codec/Bytes.h"
#include "framework/managers/SettingsAssetList.h"

namespace Qb::Kivo {

// A pack as the data-asset library holds it.
struct BinaryAsset : DataAsset {
  Bytes bytes;
};

class ResourcePacks {
 public:
  static constexpr int RESDEV_MAX = 30;
  static constexpr std::string_view BIN_PATH = "Bin/";

  enum class TextureFormat { RGBA32 };
  enum class FilterMode { Nearest, Linear };

  std::array<Bytes, RESDEV_MAX> resData;
  std::array<int, RESDEV_MAX> resNumber{};
  std::array<std::vector<std::array<int32_t, 2>>, RESDEV_MAX> resPos;
  std::array<std::vector<std::string>, RESDEV_MAX> resName;
  std::array<int, RESDEV_MAX> resFileSize{};
  FilterMode loadFilterMode = FilterMode::Nearest;

  // Both are false for a pack that is missing or malformed.
  bool LoadResourceData(int slot, std::string_view fileName);
  bool SetResourceData(int slot, Bytes bytes);
  void ResFree(int slot);
  static std::optional<Bytes> GetLoadResourceBuffer(std::string_view fileName);

  static Bytes createDeepCloneBytes(const Bytes& bytes) { return bytes; }
  static TextureFormat GetTextureFormat() { return TextureFormat::RGBA32; }
  void TextureLoadFilterSettinjg(FilterMode filter) { loadFilterMode = filter; }
};

}  // namespace Qb::Kivo

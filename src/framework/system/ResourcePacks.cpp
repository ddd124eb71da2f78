/*
 * Fills numbered slots from packs: a data size and a 16-bit entry count come first, then the entry
 * table, and the remaining bytes are the data. A parse that fails leaves the slot empty, whereas a
 * file that is not found leaves the slot's old contents in place.
 */
#include "framework/system/ResourcePacks.h"

#include "framework/save/RecordPacker.h"

namespace Qb::Kivo {

bool ResourcePacks::LoadResourceData(int slot, std::string_view fileName) {
  auto bytes = GetLoadResourceBuffer(fileName);
  return bytes && SetResourceData(slot, std::move(*bytes));
}

bool ResourcePacks::SetResourceData(int slot, Bytes bytes) {
  ResFree(slot);
  RecordPacker pack(false, bytes, 0);
  try {
    pack.Field(resFileSize[slot]);
    pack.FieldAs<uint16_t>(resNumber[slot]);
    resPos[slot].resize(resNumber[slot]);
    pack.Field(resPos[slot]);
    // Only an excess is refused: with a size of 100 and 80 bytes left, the resize below pads the
    // other 20.
    if (std::ssize(bytes) - pack.Position() > resFileSize[slot]) throw Util::PackingError("a pack outgrows its size");
  } catch (const Util::PackingError&) {
    ResFree(slot);
    return false;
  }
  resData[slot].assign(bytes.begin() + pack.Position(), bytes.end());
  resData[slot].resize(resFileSize[slot]);
  return true;
}

void ResourcePacks::ResFree(int slot) {
  // The checked at() throws for a bad slot before any unchecked access, for SetResourceData too.
  resData.at(slot) = Bytes();
  resPos[slot].clear();
  resName[slot].clear();
  resNumber[slot] = 0;
  resFileSize[slot] = 0;
}

std::optional<Bytes> ResourcePacks::GetLoadResourceBuffer(std::string_view fileName) {
  const DataAssetLibrary* library = DataAssetLibrary::Instance();
  const auto asset = library ? library->Load<BinaryAsset>(std::string(BIN_PATH).append(fileName)) : nullptr;
  if (!asset) return std::nullopt;
  return asset->bytes;
}

}  // namespace Qb::Kivo

// A set of save files in one piece, as it travels between devices: packed, compressed, given an MD5 trailer and
// enciphered.
#pragma once

#include <optional>
#include <string>

#include "online/transfer/FileUtil.h"

namespace QbLib::DataTransfer {

struct PackedFile {
  std::string name;
  std::optional<Bytes> content;  // none: the receiver deletes its copy
};

using FilePack = std::vector<PackedFile>;

// None when a file exists but cannot be read, since sending it as absent would delete the receiver's.
std::optional<FilePack> ReadPack(const std::filesystem::path& root, std::span<const std::string> names);

Bytes SealPack(const FilePack& pack);
// None unless all of it is sound and every name is a plain file name.
std::optional<FilePack> OpenPack(ByteView sealed);

}  // namespace QbLib::DataTransfer

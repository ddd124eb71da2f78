// The byte buffers that files, links and ciphers hand to one another.
#pragma once

#include "platform/Files.h"

namespace Qb::Kivo {

using platform::AsBytes;
using platform::AsText;
using platform::Bytes;
using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

}  // namespace Qb::Kivo

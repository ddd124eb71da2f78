// Small unprotected data files of one fixed-length record.
#pragma once

#include <functional>
#include <string_view>

#include "framework/save/RecordPacker.h"
#include "platform/Files.h"

namespace Qb::Kivo {

// Writes or reads the `size` bytes that `layout` walks through. What a short file lacks reads as zeros, and a load
// that cannot read the file writes it from the present values. A file that cannot be read, or that is not laid out
// again as it was read (its length differs, or the layout had to change a value), is kept as NAME.sav.bad, and one
// that was read is then written again as it was understood. A load succeeds whenever it reads; a save fails when its
// write does.
platform::WriteResult SaveLoadRecordFile(bool save, std::string_view fileName, int size,
                                         const std::function<void(RecordPacker&)>& layout);

}  // namespace Qb::Kivo

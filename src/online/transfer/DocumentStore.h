// Where transfer documents wait between devices: one JSON file each, as COLLECTION/ID.json, in the folder or on the
// WebDAV server that the settings name. Every request answers once, in a later frame, and goes on when whoever made
// it is gone. Names must be plain file names.
#pragma once

#include <functional>
#include <string>

#include "platform/Files.h"

namespace QbLib::DataTransfer::DocumentStore {

enum class ReadStatus {
  Found,
  Missing,  // the store plainly holds no such document
  Unsure,   // none where it would be, but nor the folder for it, so that the folder may not be the store it went to
  Failed,
};

enum class WriteStatus {
  Written,
  Failed,
  Unanswered,  // it may have arrived, or may yet
};

using ReadCallback = std::function<void(ReadStatus status, std::string_view document)>;
using WriteCallback = std::function<void(WriteStatus status)>;

void Read(std::string_view collection, std::string_view id, ReadCallback done);
void Write(std::string_view collection, std::string_view id, std::string document, WriteCallback done);

}  // namespace QbLib::DataTransfer::DocumentStore

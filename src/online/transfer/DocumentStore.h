// Where transfer documents wait between devices: one JSON file each, as COLLECTION/ID.json, in the folder or on the
// WebDAV server that the settings name. Every request answers once, in a later frame, and goes on when whoever made
// it is gone. Names must be plain file names.
//
// A server shows that a collection is there by a document of the store's own beside the others, which every write
// leaves, since a wrong address answers a document that is not there as a collection that holds none would. Where
// that document is gone, the collection's folder tells, and the document is written again.
#pragma once

#include <functional>
#include <string>

#include "platform/Files.h"

namespace QbLib::DataTransfer::DocumentStore {

enum class ReadStatus {
  Found,
  Missing,  // the store plainly holds no such document
  Unsure,   // none where it would be, but nor the collection for it, so that the address may not be the store's
  Failed,
};

enum class WriteStatus {
  Written,
  Failed,      // refused (4xx), or never sent
  Unanswered,  // it may have arrived, or may yet: no answer, or an error of the server or of a gateway (5xx)
};

enum class ClaimStatus {
  Taken,       // by this receipt
  Refused,     // a receipt took the name first, which may be this one in an earlier try
  Failed,      // not taken: the request that takes it was never sent
  Unanswered,  // it may have been taken, or may yet be: every answer but a refusal (412) and success
};

using ReadCallback = std::function<void(ReadStatus status, std::string_view document)>;
using WriteCallback = std::function<void(WriteStatus status)>;
using ClaimCallback = std::function<void(ClaimStatus status)>;

void Read(std::string_view collection, std::string_view id, ReadCallback done);
void Write(std::string_view collection, std::string_view id, std::string document, WriteCallback done);

// Takes a name that can be taken once only, and then holds the receipt of whoever took it: among callers at the same
// moment one is given Taken and every other one Refused. The server must allow MOVE as well as PUT.
void Claim(std::string_view collection, std::string_view name, std::string receipt, ClaimCallback done);
// The receipt that holds the name: Missing while nobody has taken it.
void ReadClaim(std::string_view collection, std::string_view name, ReadCallback done);

}  // namespace QbLib::DataTransfer::DocumentStore

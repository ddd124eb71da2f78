#include "online/transfer/DocumentStore.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "framework/codec/Ciphers.h"
#include "framework/codec/Codec.h"
#include "platform/Address.h"
#include "platform/Platform.h"

namespace QbLib::DataTransfer::DocumentStore {
namespace {

namespace codec = Qb::Kivo::codec;
namespace fs = std::filesystem;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::Platform;

constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kPreconditionFailed = 412;
constexpr int kServerError = 500;

// Beside the documents of a collection on a server; no document id looks like it.
constexpr std::string_view kCollectionMark = "store.json";
// What holds a claim's receipt, inside the claimed name.
constexpr std::string_view kReceipt = "receipt";
constexpr size_t kAsideBytes = 12;

// An address or a path.
std::string Locate(std::string_view name) {
  const std::string& store = Platform::Get().GetSettings().transfer.store;
  return platform::JoinAddress(store.empty() ? Platform::Get().GetFolders().store.string() : store, name);
}

std::string Locate(std::string_view collection, std::string_view id) {
  return Locate(fmt::format("{}/{}.json", collection, id));
}

std::string LocateClaim(std::string_view collection, std::string_view name) {
  return Locate(fmt::format("{}/{}", collection, name));
}

// A folder that is not there, or cannot be listed, may be a drive or a share that is not mounted.
ReadStatus StatusOf(platform::ReadStatus status, const fs::path& place) {
  if (status == platform::ReadStatus::Found) return ReadStatus::Found;
  if (status == platform::ReadStatus::Failed) return ReadStatus::Failed;
  std::error_code unreadable;
  fs::directory_iterator(place.parent_path(), unreadable);
  return unreadable ? ReadStatus::Unsure : ReadStatus::Missing;
}

bool IsOnServer() { return platform::IsWebAddress(Platform::Get().GetSettings().transfer.store); }

// A connection that ends before its answer may have carried the whole request.
bool Unanswered(const HttpResponse& response) { return response.timedOut || response.status == 0; }

WriteStatus StatusOf(const HttpResponse& response) {
  return response.Ok() ? WriteStatus::Written : Unanswered(response) ? WriteStatus::Unanswered : WriteStatus::Failed;
}

// The first document finds no collection to go into, which servers report in different ways.
void Put(const HttpRequest& put, const std::string& collectionUrl, const WriteCallback& done) {
  platform::Http& http = Platform::Get().GetHttp();
  http.Send(put, [&http, put, collectionUrl, done](const HttpResponse& first) {
    if (first.status != kConflict && first.status != kNotFound && first.status != kServerError)
      return done(StatusOf(first));
    http.Send({.url = collectionUrl, .method = "MKCOL"}, [&http, put, done](const HttpResponse& made) {
      if (!made.Ok()) return done(Unanswered(made) ? WriteStatus::Unanswered : WriteStatus::Failed);
      http.Send(put, [done](const HttpResponse& second) { done(StatusOf(second)); });
    });
  });
}

HttpRequest PutOf(std::string url, std::string body) {
  return {
      .url = std::move(url), .method = "PUT", .headers = {"Content-Type: application/json"}, .body = std::move(body)};
}

void Get(std::string url, std::function<void(const HttpResponse&)> done) {
  Platform::Get().GetHttp().Send({.url = std::move(url), .headers = {"Cache-Control: no-cache"}}, std::move(done));
}

void Answer(const ReadCallback& done, ReadStatus status, std::string text) {
  engine::World::Current().Post([done, status, text = std::move(text)] { done(status, text); });
}

void ReadFromServer(std::string_view collection, std::string url, ReadCallback done) {
  Get(std::move(url), [done,
                       mark = Locate(fmt::format("{}/{}", collection, kCollectionMark))](const HttpResponse& got) {
    if (got.Ok()) return done(ReadStatus::Found, got.body);
    if (got.status != kNotFound) return done(ReadStatus::Failed, {});
    Get(mark, [done](const HttpResponse& marked) { done(marked.Ok() ? ReadStatus::Missing : ReadStatus::Unsure, {}); });
  });
}

// Each claimant writes its receipt under a name of its own and moves it to the claimed one, which a server does for
// the first only.
void ClaimOnServer(std::string_view collection, std::string_view name, std::string receipt, ClaimCallback done) {
  const std::string claimed = LocateClaim(collection, name) + "/";
  const std::string aside =
      fmt::format("{}.{}/", LocateClaim(collection, name), codec::ToBase64Url(codec::SecureRandomBytes(kAsideBytes)));
  Put(PutOf(aside + std::string(kReceipt), std::move(receipt)), aside, [aside, claimed, done](WriteStatus written) {
    if (written != WriteStatus::Written) {
      return done(written == WriteStatus::Unanswered ? ClaimStatus::Unanswered : ClaimStatus::Failed);
    }
    const HttpRequest move{.url = aside, .method = "MOVE", .headers = {"Destination: " + claimed, "Overwrite: F"}};
    Platform::Get().GetHttp().Send(move, [done](const HttpResponse& moved) {
      done(moved.Ok()                            ? ClaimStatus::Taken
           : moved.status == kPreconditionFailed ? ClaimStatus::Refused
           : Unanswered(moved)                   ? ClaimStatus::Unanswered
                                                 : ClaimStatus::Failed);
    });
  });
}

// A folder cannot be renamed over one that holds something, so the same goes for a folder store.
ClaimStatus ClaimInFolder(const fs::path& claimed, std::string_view receipt) {
  const fs::path aside = claimed.string() + "." + codec::ToBase64Url(codec::SecureRandomBytes(kAsideBytes));
  std::error_code error;
  const bool written = platform::WriteFile(aside / kReceipt, platform::AsBytes(receipt));
  if (written) fs::rename(aside, claimed, error);
  if (written && !error) return ClaimStatus::Taken;
  fs::remove_all(aside, error);
  return platform::ReadFile(claimed / kReceipt).Found() ? ClaimStatus::Refused : ClaimStatus::Failed;
}

}  // namespace

void Read(std::string_view collection, std::string_view id, ReadCallback done) {
  const std::string place = Locate(collection, id);
  if (IsOnServer()) return ReadFromServer(collection, place, std::move(done));
  platform::ReadResult file = platform::ReadFile(place);
  Answer(done, StatusOf(file.status, place), std::string(platform::AsText(file.bytes)));
}

void Write(std::string_view collection, std::string_view id, std::string document, WriteCallback done) {
  const std::string place = Locate(collection, id);
  if (IsOnServer()) {
    const std::string collectionUrl = Locate(collection) + "/";
    const std::string mark = Locate(fmt::format("{}/{}", collection, kCollectionMark));
    Put(PutOf(place, std::move(document)), collectionUrl, [mark, done](WriteStatus status) {
      if (status == WriteStatus::Written) Platform::Get().GetHttp().Send(PutOf(mark, "{}\n"), [](auto&) {});
      done(status);
    });
  } else {
    const bool written = platform::WriteFile(place, platform::AsBytes(document));
    engine::World::Current().Post([done, written] { done(written ? WriteStatus::Written : WriteStatus::Failed); });
  }
}

void Claim(std::string_view collection, std::string_view name, std::string receipt, ClaimCallback done) {
  if (IsOnServer()) return ClaimOnServer(collection, name, std::move(receipt), std::move(done));
  const ClaimStatus status = ClaimInFolder(LocateClaim(collection, name), receipt);
  engine::World::Current().Post([done, status] { done(status); });
}

void ReadClaim(std::string_view collection, std::string_view name, ReadCallback done) {
  const std::string place = fmt::format("{}/{}", LocateClaim(collection, name), kReceipt);
  if (IsOnServer()) return ReadFromServer(collection, place, std::move(done));
  platform::ReadResult file = platform::ReadFile(place);
  // Nobody has taken a name only where the collection is there to take it in.
  const ReadStatus status = StatusOf(file.status, fs::path(place).parent_path());
  Answer(done, status, std::string(platform::AsText(file.bytes)));
}

}  // namespace QbLib::DataTransfer::DocumentStore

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

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kPreconditionFailed = 412;
constexpr int kServerError = 500;

// Beside the documents of a collection on a server; no document id looks like it.
constexpr std::string_view kCollectionMark = "store.json";
constexpr std::string_view kCollectionMarkText = "{}\n";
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

// A connection that ends before its answer may have carried the whole request, and so may a request that a server or
// a gateway in front of it answers with an error of its own (5xx): a gateway that gives up waiting says 504 while the
// store goes on. Only a refusal (4xx) says that nothing was done.
bool Unanswered(const HttpResponse& response) {
  return response.timedOut || response.status == 0 || response.status >= 500;
}

WriteStatus StatusOf(const HttpResponse& response) {
  return response.Ok() ? WriteStatus::Written : Unanswered(response) ? WriteStatus::Unanswered : WriteStatus::Failed;
}

// The first document finds no collection to go into, which servers report in different ways. Writing a whole
// document again changes nothing, so the second answer tells, unless it refuses what the first may have done.
void Put(const HttpRequest& put, const std::string& collectionUrl, const WriteCallback& done) {
  platform::Http& http = Platform::Get().GetHttp();
  http.Send(put, [&http, put, collectionUrl, done](const HttpResponse& first) {
    if (first.status != kConflict && first.status != kNotFound && first.status != kServerError)
      return done(StatusOf(first));
    const bool firstUnsure = Unanswered(first);
    http.Send({.url = collectionUrl, .method = "MKCOL"}, [&http, put, done, firstUnsure](const HttpResponse&) {
      http.Send(put, [done, firstUnsure](const HttpResponse& second) {
        const WriteStatus status = StatusOf(second);
        done(status == WriteStatus::Failed && firstUnsure ? WriteStatus::Unanswered : status);
      });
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

// Where the store's own document is missing, as an administrator may clean it away, the collection itself tells: a
// server answers for a folder that is there (with a listing, or a refusal to list it) and says 404 for one that is
// not. Its document is then written again.
void ReadFromServer(std::string_view collection, std::string url, ReadCallback done) {
  Get(std::move(url), [done, mark = Locate(fmt::format("{}/{}", collection, kCollectionMark)),
                       folder = Locate(collection) + "/"](const HttpResponse& got) {
    if (got.Ok()) return done(ReadStatus::Found, got.body);
    if (got.status != kNotFound) return done(ReadStatus::Failed, {});
    Get(mark, [done, mark, folder](const HttpResponse& marked) {
      if (marked.Ok()) return done(ReadStatus::Missing, {});
      if (marked.status != kNotFound) return done(ReadStatus::Unsure, {});
      Get(folder, [done, mark](const HttpResponse& listed) {
        if (!listed.Ok() && listed.status != kForbidden) return done(ReadStatus::Unsure, {});
        Platform::Get().GetHttp().Send(PutOf(mark, std::string(kCollectionMarkText)), [](auto&) {});
        done(ReadStatus::Missing, {});
      });
    });
  });
}

// Each claimant writes its receipt under a name of its own and moves it to the claimed one, which a server does for
// the first only.
void ClaimOnServer(std::string_view collection, std::string_view name, std::string receipt, ClaimCallback done) {
  const std::string claimed = LocateClaim(collection, name) + "/";
  const std::string aside =
      fmt::format("{}.{}/", LocateClaim(collection, name), codec::ToBase64Url(codec::SecureRandomBytes(kAsideBytes)));
  // Until the move is sent, nothing can have been taken.
  Put(PutOf(aside + std::string(kReceipt), std::move(receipt)), aside, [aside, claimed, done](WriteStatus written) {
    if (written != WriteStatus::Written) return done(ClaimStatus::Failed);
    const HttpRequest move{.url = aside, .method = "MOVE", .headers = {"Destination: " + claimed, "Overwrite: F"}};
    // Any answer but these two may come after the move was carried out, or before it is.
    Platform::Get().GetHttp().Send(move, [done](const HttpResponse& moved) {
      done(moved.Ok()                            ? ClaimStatus::Taken
           : moved.status == kPreconditionFailed ? ClaimStatus::Refused
                                                 : ClaimStatus::Unanswered);
    });
  });
}

// A folder cannot be renamed over one that holds something, so the same goes for a folder store.
ClaimStatus ClaimInFolder(const fs::path& claimed, std::string_view receipt) {
  const fs::path aside = claimed.string() + "." + codec::ToBase64Url(codec::SecureRandomBytes(kAsideBytes));
  std::error_code error;
  const bool written = platform::WriteFile(aside / kReceipt, platform::AsBytes(receipt)).Ok();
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
      if (status == WriteStatus::Written) {
        Platform::Get().GetHttp().Send(PutOf(mark, std::string(kCollectionMarkText)), [](auto&) {});
      }
      done(status);
    });
  } else {
    const bool written = platform::WriteFile(place, platform::AsBytes(document)).Ok();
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

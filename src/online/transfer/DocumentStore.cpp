#include "online/transfer/DocumentStore.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "platform/Address.h"
#include "platform/Platform.h"

namespace QbLib::DataTransfer::DocumentStore {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using platform::Platform;

constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kServerError = 500;

// An address or a path.
std::string Locate(std::string_view name) {
  const std::string& store = Platform::Get().GetSettings().transfer.store;
  return platform::JoinAddress(store.empty() ? Platform::Get().GetFolders().store.string() : store, name);
}

std::string Locate(std::string_view collection, std::string_view id) {
  return Locate(fmt::format("{}/{}.json", collection, id));
}

// A folder that is not there, or cannot be listed, may be a drive or a share that is not mounted.
ReadStatus StatusOf(platform::ReadStatus status, const std::filesystem::path& place) {
  if (status == platform::ReadStatus::Found) return ReadStatus::Found;
  if (status == platform::ReadStatus::Failed) return ReadStatus::Failed;
  std::error_code unreadable;
  std::filesystem::directory_iterator(place.parent_path(), unreadable);
  return unreadable ? ReadStatus::Unsure : ReadStatus::Missing;
}

bool IsOnServer() { return platform::IsWebAddress(Platform::Get().GetSettings().transfer.store); }

WriteStatus StatusOf(const HttpResponse& response) {
  return response.Ok() ? WriteStatus::Written : response.timedOut ? WriteStatus::Unanswered : WriteStatus::Failed;
}

// The first document finds no collection to go into, which servers report in different ways.
void Put(const HttpRequest& put, const std::string& collectionUrl, const WriteCallback& done) {
  platform::Http& http = Platform::Get().GetHttp();
  http.Send(put, [&http, put, collectionUrl, done](const HttpResponse& first) {
    if (first.status != kConflict && first.status != kNotFound && first.status != kServerError)
      return done(StatusOf(first));
    http.Send({.url = collectionUrl, .method = "MKCOL"}, [&http, put, done](const HttpResponse& made) {
      if (!made.Ok()) return done(WriteStatus::Failed);
      http.Send(put, [done](const HttpResponse& second) { done(StatusOf(second)); });
    });
  });
}

}  // namespace

void Read(std::string_view collection, std::string_view id, ReadCallback done) {
  const std::string place = Locate(collection, id);
  if (IsOnServer()) {
    Platform::Get().GetHttp().Send({.url = place, .headers = {"Cache-Control: no-cache"}},
                                   [done](const HttpResponse& response) {
                                     done(response.Ok()                  ? ReadStatus::Found
                                          : response.status == kNotFound ? ReadStatus::Missing
                                                                         : ReadStatus::Failed,
                                          response.body);
                                   });
  } else {
    platform::ReadResult file = platform::ReadFile(place);
    const ReadStatus status = StatusOf(file.status, place);
    engine::World::Current().Post(
        [done, status, file = std::move(file)] { done(status, platform::AsText(file.bytes)); });
  }
}

void Write(std::string_view collection, std::string_view id, std::string document, WriteCallback done) {
  const std::string place = Locate(collection, id);
  if (IsOnServer()) {
    Put({.url = place, .method = "PUT", .headers = {"Content-Type: application/json"}, .body = std::move(document)},
        Locate(collection) + "/", done);
  } else {
    const bool written = platform::WriteFile(place, platform::AsBytes(document));
    engine::World::Current().Post([done, written] { done(written ? WriteStatus::Written : WriteStatus::Failed); });
  }
}

}  // namespace QbLib::DataTransfer::DocumentStore

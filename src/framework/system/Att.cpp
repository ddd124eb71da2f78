/*
 * Keeps one tracking callback between the request and the platform's answer, and translates status
 * numbers into the enum and its names.
 */
#include "framework/system/Att.h"

#include "framework/Prelude.h"

namespace Qb::Kivo {
namespace {

std::function<void(Att::Status)> keptCallback;
Handle<Node> askingWorld;

}  // namespace

Att::Status ATTrackingManagerAuthorizationStatusUtil::FromInt(int value) {
  const auto status = static_cast<Att::Status>(value);
  // Unknown is -1 and lies outside this range, so 3 gives Authorized while 4 and -7 both give
  // Unknown.
  return status >= Att::Status::NotDetermined && status <= Att::Status::Authorized ? status : Att::Status::Unknown;
}

std::string_view ATTrackingManagerAuthorizationStatusUtil::tos(Att::Status status) {
  constexpr std::string_view kNames[] = {"NotDetermined", "Restricted", "Denied", "Authorized"};
  const int value = static_cast<int>(status);
  return FromInt(value) == Att::Status::Unknown ? "Unknown" : kNames[value];
}

void Att::RequestTrackingAuthorization(std::function<void(Status)> callback) {
  askingWorld = &World::Current().Top();
  keptCallback = callback;
  if (callback) callback(Status::NotDetermined);
}

void Att::OnCompleteFirst(int status) {
  if (!keptCallback || !askingWorld) return;
  // The exchange empties the kept callback before the post, so a second answer finds nothing to
  // call.
  World::Current().Post([callback = std::exchange(keptCallback, {}), status] {
    callback(ATTrackingManagerAuthorizationStatusUtil::FromInt(status));
  });
}

}  // namespace Qb::Kivo

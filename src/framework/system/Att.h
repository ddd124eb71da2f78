// The question whether ads may track the player. The desktop has nobody to ask, so the answer stays open.
#pragma once

#include <functional>
#include <string_view>

namespace Qb::Kivo {

enum class ATTrackingManagerAuthorizationStatus {
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3,
  Unknown = -1
};

namespace ATTrackingManagerAuthorizationStatusUtil {

ATTrackingManagerAuthorizationStatus FromInt(int value);
std::string_view tos(ATTrackingManagerAuthorizationStatus status);

}  // namespace ATTrackingManagerAuthorizationStatusUtil

class Att {
 public:
  using Status = ATTrackingManagerAuthorizationStatus;
  using OnCompleteCallback = void (*)(int status);

  static Status GetTrackingAuthorizationStatus() { return Status::Unknown; }
  static int GetTrackingAuthorizationStatusInt() { return static_cast<int>(Status::Unknown); }
  static int TestAttPlugin() { return kNoPlugin; }

  // Answers NotDetermined at once, and keeps the callback for OnCompleteFirst for as long as the world lasts.
  static void RequestTrackingAuthorization(std::function<void(Status)> callback);
  // The platform's answer. It reaches the kept callback in the next frame, once.
  static void OnCompleteFirst(int status);

 private:
  static constexpr int kNoPlugin = -123;
};

}  // namespace Qb::Kivo

// A web request for a routine to wait on. Dropping it abandons the request, so a routine that is stopped leaves
// nothing behind.
#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "framework/Prelude.h"
#include "platform/Http.h"

namespace Qb::Kivo {

class WebCall {
 public:
  explicit WebCall(platform::HttpRequest request);
  ~WebCall();
  WebCall(const WebCall&) = delete;
  WebCall& operator=(const WebCall&) = delete;

  bool IsDone() const { return response.has_value(); }
  // Ends once it is done, which is after 60 s at the latest.
  Routine Wait() const;

  // Only once it is done.
  const platform::HttpResponse& Response() const { return *response; }
  // The answer as a picture; null when the request failed or the answer is not a sound PNG.
  std::shared_ptr<Texture> Picture() const;
  // What went wrong, for a message.
  std::string Error() const;

 private:
  std::optional<platform::HttpResponse> response;
  platform::Http::RequestId id;
};

// Null for anything but a sound PNG.
std::shared_ptr<Texture> DecodePicture(std::span<const uint8_t> png);

}  // namespace Qb::Kivo

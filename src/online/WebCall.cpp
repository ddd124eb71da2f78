/*
 * Sends the request on construction and keeps the answer in an optional, whose filling is what
 * Wait polls for once a frame.
 */
#include "online/WebCall.h"

#include "platform/Platform.h"

namespace Qb::Kivo {

WebCall::WebCall(platform::HttpRequest request)
    : id(platform::Platform::Get().GetHttp().Send(std::move(request),
                                                  [this](const auto& answer) { response = answer; })) {}

// The callback holds a plain pointer to this object, so the request must not outlive it.
WebCall::~WebCall() { platform::Platform::Get().GetHttp().Cancel(id); }

Routine WebCall::Wait() const {
  while (!IsDone()) co_await NextFrame();
}

std::shared_ptr<Texture> WebCall::Picture() const {
  return response->Ok() ? DecodePicture(platform::AsBytes(response->body)) : nullptr;
}

std::string WebCall::Error() const {
  if (!response->error.empty()) return response->error;
  // An Ok answer gets here when its content was unusable, such as a broken picture.
  return response->Ok() ? "the answer cannot be read" : "HTTP " + std::to_string(response->status);
}

std::shared_ptr<Texture> DecodePicture(std::span<const uint8_t> png) {
  std::optional<Pixels> pixels = DecodePng(png);
  return pixels ? Texture::FromPixels(std::move(*pixels)) : nullptr;
}

}  // namespace Qb::Kivo

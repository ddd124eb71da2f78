// A photo that a screen is waiting for. The screen asks for it from its own state
// handler, so one that arrives after the player has moved on starts nothing.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Routine.h"

namespace Qb::Kivo {

class CameraCaptureSupport;
class PhotoData;

class PendingPhoto {
 public:
  enum class Status { Idle, Waiting, Ready, GivenUp };

  // A photo for sharing is ready only once it has been encoded as well.
  enum class Use { Showing, Sharing };

  explicit PendingPhoto(Use use) : use(use) {}

  // Each replaces the request before it. Shoot takes the whole café as it stands now.
  void Shoot(const CameraCaptureSupport& rig);
  void Request(std::shared_ptr<PhotoData> photo);
  void Cancel() { arrival.reset(); }
  bool IsPending() const { return arrival != nullptr; }

  // One frame of rendering. It reports Ready, with the photo in `photo`, or GivenUp once, and is idle from then on.
  Status Step(std::shared_ptr<PhotoData>& photo);

 private:
  auto Expect();

  Use use;
  std::shared_ptr<std::shared_ptr<PhotoData>> arrival;
  std::optional<engine::Routine> encoding;
  int frames = 0;
};

}  // namespace Qb::Kivo

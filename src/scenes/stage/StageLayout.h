// The café stage's part of the Main scene: layer roots, seat markers, the café
// camera, the capture rigs, and the builder, effect and music components.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "framework/camera/CameraCaptureSupport.h"
#include "framework/camera/MoveCamera.h"

namespace Qb::Kivo {

class CafeController;

// What the screens are wired to. All of it lives as long as the scene.
struct Stage {
  CafeController* controller = nullptr;
  Camera* camera = nullptr;
  MoveCamera* moveCamera = nullptr;
  Node* trackingTarget = nullptr;

  // A rig sits on its target camera (camSSTarget), which places it; its mask camera (camMaskTarget) sizes it.
  CameraCaptureSupport* framedRig = nullptr;  // follows the frame of the camera mode
  BoxCollider* framedArea = nullptr;          // moves with that rig
  // The middle 2048 x 2048 pixels of the place. Neither ever moves.
  CameraCaptureSupport* wholeRig = nullptr;
  CameraCaptureSupport* invitationRig = nullptr;  // for invitations and sessions
};

// Call it inside the scene's BuildScope. The persistent managers must exist by the time the scene starts.
Stage BuildStage(Node& top);

}  // namespace Qb::Kivo

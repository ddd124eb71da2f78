// Draws a world with OpenGL ES 3: its cameras in order of depth, then the screen
// drawables. The graphics context is asked for only when something is really
// drawn, so a game that runs unseen never creates one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Pixels.h"

namespace engine {

class Camera;
class TextureLoad;
class World;

class Renderer {
 public:
  // The platform must outlive it, and it serves one world.
  Renderer();
  ~Renderer();

  // Once in every step, drawn or not, after layout and destruction: runs the cameras that have a target (photos) and
  // ages the textures.
  void Step(World& world);

  // Starts to decode, in the background, what a camera with a target would lack if it drew now. Keep the result until
  // the camera has drawn.
  static std::shared_ptr<const TextureLoad> Preload(World& world, const Camera& camera);

  // Draws into the window's framebuffer. `viewport` is the letterboxed screen, in window pixels from the bottom left;
  // the rest of the window is filled with the bar colour. Unless `always`, a picture that would come out as the last
  // one drawn there is not drawn again. Returns whether it drew.
  // A frame is drawn only where it differs from the picture that the window keeps, when the platform says which one
  // that is and the changes can be bounded: see DrawnParts.
  bool DrawScreen(World& world, PixelSize window, PixelRect viewport, bool always = false);
  // The parts of the window that the last DrawScreen drew, in window pixels from the bottom left; none when it drew the
  // whole window. Only they need to be presented.
  std::span<const PixelRect> DrawnParts() const;
  // How many frames DrawScreen has collected, drawn or not. One that it can tell to be unchanged is not collected.
  int64_t CollectedFrames() const;

  // For tests: DrawScreen collects the frames that it can tell to be unchanged all the same, and one that would differ
  // from the picture in the window is drawn and described. A frame drawn in parts is drawn whole as well beside the
  // window, and described when one pixel differs. Gives the descriptions since the last call.
  void CheckStillFrames(bool on);
  std::vector<std::string> TakeStaleFrames();

  // Draws the screen off-screen at the given size and reads it back.
  Pixels Screenshot(World& world, PixelSize size = {1080, 1920});

  // For measurements: draw a frame, or one full-screen textured quad, off-screen and wait until the device is done.
  void DrawAndWait(World& world, PixelSize size);
  void DrawFloorAndWait(PixelSize size);

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine

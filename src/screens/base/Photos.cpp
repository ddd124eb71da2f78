/*
 * Asks the photo manager for renderings and passes the sprite on from its callback, either into an
 * image or to a routine that waits for it.
 */
#include "screens/base/Photos.h"

namespace Qb::Kivo {

void RevealPhoto(Image& image, std::shared_ptr<PhotoData> photo, std::optional<float> longerSide) {
  const auto show = [&image, longerSide](const std::shared_ptr<PhotoData>& rendered) {
    if (!rendered->GetSprite(0)) return;
    image.SetSprite(rendered->GetSprite(0));
    const Vec2 size = image.NativeSize();
    // With a longer side of 300, a photo of 800 by 600 is scaled by 0.375 to 300 by 225.
    image.GetNode().SetSize(longerSide ? size * (*longerSide / std::max(size.x, size.y)) : size).SetActive(true);
  };
  image.GetNode().SetActive(false);
  image.SetSprite({});  // or it would keep the last photo's memory
  // The request is tied to the node, so a slower, earlier photo cannot replace this one.
  Photos().AddPhoto(std::move(photo), IfStillWanted(image.GetNode(), show));
}

Routine AwaitPhoto(std::shared_ptr<PhotoData> photo, Sprite& picture) {
  constexpr int kLongestWait = 3600;  // frames
  // The callback may outlive this routine.
  const auto arrived = std::make_shared<Sprite>();
  Photos().AddPhoto(photo, [arrived](const std::shared_ptr<PhotoData>& done) { *arrived = done->GetSprite(0); });
  for (int frame = 0; !*arrived && frame < kLongestWait; ++frame) co_await NextFrame();
  picture = *arrived;
}

}  // namespace Qb::Kivo

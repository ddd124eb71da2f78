/*
 * Loads textures into reused images and ignores answers that a newer request has overtaken. The
 * node keeps the ticket of its latest request, and wrapped callbacks run only while theirs is
 * alive.
 */
#include "screens/base/Pictures.h"

#include "framework/assets/TextureCacheManager.h"

namespace Qb::Kivo {
namespace {

struct LatestRequest : Component {
  std::shared_ptr<const char> ticket;
};

}  // namespace

std::weak_ptr<const void> BeginRequest(Node& node) {
  auto* latest = node.Get<LatestRequest>();
  if (!latest) latest = &node.Add<LatestRequest>();
  // Overwriting the old ticket destroys it, which is what voids the earlier requests.
  return latest->ticket = std::make_shared<char>();
}

void LoadPicture(Image& image, const std::string& assetName, Fit fit, std::function<void(bool)> then) {
  const auto show = IfStillWanted(image.GetNode(), [&image, fit, then](std::shared_ptr<Texture> texture) {
    if (texture) image.SetTexture(texture, fit);
    if (then) then(texture != nullptr);
  });
  // The request has begun by now, so an empty name also stops an older picture from arriving.
  if (assetName.empty()) return show(nullptr);
  TextureCacheManager::Instance()->aaLoadSupportTexture.Add(assetName, show);
}

void RevealPicture(Image& image, const std::string& assetName, Fit fit) {
  image.GetNode().SetActive(false);
  LoadPicture(image, assetName, fit, [&image](bool loaded) { image.GetNode().SetActive(loaded); });
}

}  // namespace Qb::Kivo

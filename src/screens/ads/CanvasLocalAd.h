// The popup that shows one of our own banners in place of a video ad. Its node is
// simply switched on and off; the banner opens its link and closing pays the reward.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/widgets/Image.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class CanvasLocalAd : public Component {
 public:
  // --- Set by the layout
  Image* image = nullptr;
  Node* adObject = nullptr;  // on only while a banner is in place

  // When the banner cannot be fetched `onFailed` runs and the popup stays; closing it still runs `onSuccess`.
  void ShowLocalAd(const std::string& textureUrl, std::string linkUrl, std::function<void()> onSuccess,
                   std::function<void(const std::string&)> onFailed);
  void Close();
  void OpenLink();

  // The back key closes it, before the screens underneath can see the key.
  Phase UpdatePhase() const override { return Phase::Devices; }
  void OnUpdate() override;

 private:
  Routine GetTextureRoutine(std::string url);
  void ShowBanner(std::shared_ptr<Texture> banner);

  std::map<std::string, std::shared_ptr<Texture>> textures;  // by address
  std::string link;
  std::function<void()> success;
  std::function<void(const std::string&)> failed;
  RoutineHandle download;  // its request ends with it
};

}  // namespace Qb::Kivo

// The first scene. It shows the logos one after another while the asset bundles open, and goes on to the title once
// both are done.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/scene/UserSceneManager.h"

namespace engine {
class GroupAlpha;
class Image;
class Label;
}  // namespace engine

namespace Qb::Kivo {

class LogoScene : public BaseScene {
 public:
  struct LogoPair {
    Sprite logo;
    std::string trademarkStr;

    const Sprite& Logo() const { return logo; }
    const std::string& TrademarkStr() const { return trademarkStr; }
  };

  struct LogoList {
    LogoPair defaultPair;
    std::vector<LogoPair> languagePair;  // by eLocaleLanguage

    // The game language's pair if that has a logo, else the default.
    const LogoPair& Pair() const;
  };

  std::vector<LogoList> logos;
  Image* logoImage = nullptr;
  GroupAlpha* fadeImage = nullptr;  // over the logo: 1 hides it
  Label* trademarkText = nullptr;

  void OnStart() override { StartRoutine(WaitLoad()); }
  void Click() { click = true; }

 private:
  static constexpr int kWaitingForBundles = 1;
  static constexpr int kWaitingForLogos = 2;

  Routine WaitLoad();
  Routine WaitForBundles();
  Routine ShowLogos();
  Routine ShowLogo(const LogoPair& pair);
  Routine FadeCover(float end);
  Routine HoldUntilTap();

  int waitFlags = 0;
  bool click = false;
};

}  // namespace Qb::Kivo

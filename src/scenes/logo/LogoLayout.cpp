/*
 * Builds the opening scene with the logo and hands its parts to LogoScene, which runs it. The
 * parts are added from back to front: a paper-coloured button, the logo, the trademark line and
 * the sheet for fading.
 */
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/widgets/Widgets.h"
#include "framework/assets/BundleFiles.h"
#include "framework/scene/LogoScene.h"
#include "scenes/Scenes.h"

namespace Qb::Kivo {
namespace {

constexpr Color kPaper = Color::Hex(0xFFF8E7);
constexpr TextStyle kTrademark{.size = 34, .color = Color::Hex(0x5B4636), .hAlign = HAlign::Center};

}  // namespace

void BuildLogoScene(Node& top) {
  Assets& assets = Assets::Current();
  // Without the interface bundle there is no art to show, so the build stops before any manager is
  // made.
  if (!assets.Interface()) {
    Engine::Get().Fail("cannot read the bundle " + (assets.Folder() / kInterfaceBundle).string());
    return;
  }
  BuildManagers(top);

  Node& canvas = Canvas::Create(top, "Logo").GetNode();
  auto& scene = canvas.Add<LogoScene>();
  scene.SelfKind = eUserSceneKind::Logo;
  scene.logos = {{.defaultPair = {.logo = assets.InterfaceSprite("logo")}}};

  // It fills the canvas, so it is both the background and the target for a tap anywhere.
  Button& anywhere = AddButton(canvas, "Back", place::Fill(), {}, kPaper);
  anywhere.SetTints(kNoTint);
  anywhere.onClick.Add([&scene] { scene.Click(); });
  scene.logoImage = &AddPicture(canvas, "LogoImage", place::Center({0, 0}, {0, 60}));
  scene.trademarkText = &AddLabel(canvas, "TrademarkText", place::BottomBand(60, 240), "", kTrademark);

  scene.fadeImage = &AddImage(canvas, "FadeImage", place::Fill(), {}, kPaper).GetNode().Add<GroupAlpha>();
  // The sheet lies over everything, and would keep each tap from the button below if it took taps.
  scene.fadeImage->takesTaps = false;
}

}  // namespace Qb::Kivo

/*
 * Puts together the node that holds the game's managers and outlives a change of scene.
 * BuildManagers first adds the settings, then the managers one after another as components of that
 * same node. Two canvases are handed over as functions rather than built here: the fade's through
 * the settings object, and the loading overlay's through LoadingManager.
 */
#include <fmt/format.h>

#include "engine/render/RoundedSprite.h"
#include "engine/widgets/Widgets.h"
#include "framework/assets/Add_PortingDev_Asset.h"
#include "framework/assets/MaterialManager.h"
#include "framework/assets/TextureCacheManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/fade/FadeManager.h"
#include "framework/fade/FadeSetting.h"
#include "framework/loading/FPSManager.h"
#include "framework/loading/LoadingManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/scene/UserSceneManager.h"
#include "framework/system/QbLib_System.h"
#include "game/model/KivoDataManager.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoInvitationManager.h"
#include "game/photo/PhotoManager.h"
#include "game/photo/PhotoXmlAnimFileListManager.h"
#include "game/save/SaveDataManager.h"
#include "scenes/Scenes.h"
#include "screens/base/FileTroubles.h"
#include "ui/buttons/UIManager.h"
#include "ui/input/MultiTouchManager.h"
#include "ui/input/QbGamePad.h"

namespace Qb::Kivo {
namespace {

// The canvas sorts one above the fade, so the overlay is drawn over a faded screen. LoadingCanvas
// gets pointers to the labels and gauge parts, which all hang below the canvas and live as long as
// it does.
Node& BuildLoadingCanvas(Node& parent) {
  constexpr Vec2 kGaugeSize{640, 32};
  constexpr Color kTeal = Color::Hex(0x278193);
  constexpr TextStyle kText{.size = 44, .color = kTeal, .hAlign = HAlign::Center};
  // Half the gauge's height, 32 / 2 = 16, as the corner radius makes both ends full half circles.
  const Sprite pill = RoundedSprite(static_cast<int>(kGaugeSize.y) / 2);

  Node& canvas = Canvas::Create(parent, "LoadingCanvas", kFadeSortOrder + 1).GetNode();
  auto& overlay = canvas.Add<LoadingCanvas>();
  overlay.SelfCanvasGroup = &canvas.Add<GroupAlpha>();
  AddImage(canvas, "Back", place::Fill(), {}, Color::Hex(0xFFF8E7));
  overlay.LoadText = &AddLabel(canvas, "LoadText", place::Center({640, 70}, {0, 80}), "", kText);
  Node& gauge = AddBox(canvas, "GaugeSpace", place::Center(kGaugeSize));
  overlay.GaugeSpace = &gauge;
  overlay.GaugeMask = &AddImage(gauge, "GaugeMask", place::Fill(), pill, kTeal.WithAlpha(0.2f)).GetNode();
  overlay.GaugeFront = &AddImage(gauge, "GaugeFront", place::Left(kGaugeSize), pill, kTeal).GetNode();
  overlay.GaugeText = &AddLabel(gauge, "GaugeText", place::Center({200, 70}, {0, -80}), "", kText);
  return canvas;
}

// The fade object is filed under the settings folder plus its own name, so a lookup has to build
// the same path. The list is found by its tag and persists as a child of the managers.
void AddSettings(Node& managers) {
  auto fade = std::make_shared<FadeManagerObject>();
  fade->FadeCanvas = BuildFadeCanvas;
  managers.Add<DataAssetLibrary>().Add(fmt::format("{}/FadeManagerObject", SettingsAssetList::kFolder), fade);

  Node& list = managers.AddChild("SettingsAssetList");
  list.tag = SettingsAssetList::kTag;
  list.Add<SettingsAssetList>();
}

}  // namespace

Node& BuildManagers(Node& top) {
  Node& managers = top.AddChild("Managers");
  managers.tag = kSingletonObjectTag;
  managers.Add<DontDestroyObject>();
  AddSettings(managers);

  auto& buttons = managers.Add<UIManager>();
  // UIManager has to be added first, because the callback holds a reference to it.
  managers.Add<UserSceneManager>().clearButtonLatch = buttons.Guard([&buttons] { buttons.ResetButtonData(); });
  managers.Add<MultiTouchManager>();
  managers.Add<QbLib_GamePadManager>();
  managers.Add<FPSManager>();
  managers.Add<LoadingManager>().CanvasBlueprint = BuildLoadingCanvas;
  managers.Add<QbLib_System>();
  managers.Add<LocaleManager>();
  managers.Add<SaveDataManager>();
  managers.Add<KivoDataManager>();
  managers.Add<PhotoManager>();
  managers.Add<PhotoXmlAnimFileListManager>();
  managers.Add<PhotoAlbumManager>();
  managers.Add<PhotoInvitationManager>();
  managers.Add<Add_PortingDev_Asset>();
  managers.Add<TextureCacheManager>();
  managers.Add<MaterialManager>();
  // The tagged node is in place before AudioManager is added.
  managers.AddChild("Audio").tag = AudioManager::kAudioObjectTag;
  managers.Add<AudioManager>();
  managers.Add<SaveWarning>();
  return managers;
}

}  // namespace Qb::Kivo

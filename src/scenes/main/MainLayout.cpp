/*
 * Assembles the main scene: the stage, the screen controller, the managers and then every screen.
 * Screens makes a canvas, links it to the controller and returns it, and the layout builder for
 * that screen then fills it. Screens with an eCanvasType are entered in the controller's list,
 * while three overlays are kept in pointers of their own. The order of construction matters, as
 * later parts use the stage and the controller right away.
 */
#include "framework/loading/NativeActivityIndicatorManager.h"
#include "online/ads/AdMobManager.h"
#include "online/twitter/TwitterAPIManager.h"
#include "scenes/Scenes.h"
#include "scenes/layouts/AlbumLayout.h"
#include "scenes/layouts/BookLayout.h"
#include "scenes/layouts/CafeLayout.h"
#include "scenes/layouts/ConcertLayout.h"
#include "scenes/layouts/DialogLayout.h"
#include "scenes/layouts/HelpLayout.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/ShopLayout.h"
#include "scenes/layouts/SparrowLayout.h"
#include "scenes/layouts/SteelPanLayout.h"
#include "scenes/layouts/TutorialLayout.h"
#include "scenes/layouts/UnlockListLayout.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/theme/Screens.h"
#include "scenes/theme/Theme.h"
#include "screens/album/CanvasAlbum.h"
#include "screens/base/CanvasLoading.h"
#include "screens/book/CanvasZukan.h"
#include "screens/collection/CanvasCollection.h"
#include "screens/concert/CanvasEnsou.h"
#include "screens/concert/CanvasEnsouOpening.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/gifts/CanvasOreiLog.h"
#include "screens/goods/CanvasGoods.h"
#include "screens/help/CanvasHelp.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "screens/menu/CanvasMenu.h"
#include "screens/places/CanvasPlace.h"
#include "screens/settings/CanvasSetting.h"
#include "screens/shop/CanvasShop.h"
#include "screens/songs/CanvasMusic.h"
#include "screens/sparrow/CanvasMapUI.h"
#include "screens/steelpan/CanvasMusicalInstrument.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

using enum eCanvasType;

// Adds the main scene's screens to the tree and to their controller.
struct Screens {
  // For a screen without an eCanvasType: it learns its controller, but the caller has to store the
  // pointer to it in the controller.
  template <class Screen>
  Screen& AddOverlay(std::string name, int order) const {
    auto& screen = theme::AddScreen<Screen>(top, std::move(name), order, camera);
    screen.scCCon = &controller;
    return screen;
  }

  template <class Screen>
  Screen& Add(eCanvasType type, std::string name, int order = theme::kPageOrder) const {
    auto& screen = AddOverlay<Screen>(std::move(name), order);
    // The type decides the place in the list, so the order of the Add calls does not. `at` throws
    // if the list is too short, so the controller must have sized it by now.
    controller.scCanvasList.at(static_cast<size_t>(type)) = &screen;
    return screen;
  }

  Node& top;
  Camera& camera;
  // References only, so the const methods above can still add to the tree and the controller. All
  // three must outlive this helper, which is needed just during the build.
  CanvasController& controller;
};

CanvasController& BuildController(Node& top) {
  Node& node = top.AddChild("CanvasController");
  auto& controller = node.Add<CanvasController>();
  // This node has no picture; it only gives the controller a button that carries the back latch.
  controller.scButtonEtcAniClose = &node.AddChild("ButtonBackKey").Add<ButtonEtcAnimation>(theme::kBack);
  // The position in the list is the point type, so 0 must stay before 1.
  controller.spritePointBaseImageList = {theme::PointArt(0), theme::PointArt(1)};
  controller.spriteSoundEffectIconImageList = {theme::Art("sound_reverb"), theme::Art("sound_chorus"),
                                               theme::Art("sound_echo"), theme::Art("sound_own")};
  for (const uint32_t rgb :
       {0xF08A84, 0xF7A84F, 0xF2CF55, 0xA5CF62, 0x5DB98A, 0x62BDCB, 0x6C9FE0, 0x9C8ADB, 0xEE9CC3, 0xA98468}) {
    controller.TagColorList.push_back(Color::Hex(rgb));
  }
  node.Add<NativeActivityIndicatorManager>().scCanvasLoading = [&controller](bool on) {
    // It goes at once: a notice often follows, which would freeze its fade and leave it swallowing every tap.
    CanvasBase* overlay = controller.GetCanvas(Loading);
    on ? CanvasController::ChangeCanvasEnableOne(overlay, true) : overlay->CanvasFastOff();
  };
  return controller;
}

}  // namespace

void BuildMainScene(Node& top) {
  // The controller starts after the stage, which its start-up uses, and before the screens, which it puts away.
  const Stage stage = BuildStage(top);
  // The braces evaluate from left to right, so the camera for the screens is made before the
  // controller.
  const Screens screens{top, theme::AddUiCamera(top), BuildController(top)};
  top.AddChild("AdMobManager").Add<AdMobManager>();
  top.AddChild("TwitterAPIManager").Add<TwitterAPIManager>();

  // In each of these lines the inner call runs first, so the screen is in the list and knows its
  // controller before its builder starts.
  BuildCafe(screens.Add<CanvasMain>(Main, "CanvasMain", theme::kCafeOrder), stage);
  BuildMenu(screens.Add<CanvasMenu>(Menu, "CanvasMenu", theme::kMenuOrder));
  BuildShop(screens.Add<CanvasShop>(Shop, "CanvasShop"));
  BuildGoods(screens.Add<CanvasGoods>(Goods, "CanvasGoods"));
  BuildSongs(screens.Add<CanvasMusic>(Music, "CanvasMusic"));
  BuildPlaces(screens.Add<CanvasPlace>(Place, "CanvasPlace"));
  BuildAlbum(screens.Add<CanvasAlbum>(Album, "CanvasAlbum"));
  BuildPictureBook(screens.Add<CanvasZukan>(Zukan, "CanvasZukan"));
  BuildCollection(screens.Add<CanvasCollection>(Collection, "CanvasCollection"));
  BuildHelp(screens.Add<CanvasHelp>(Help, "CanvasHelp"));
  BuildSettingWindow(screens.Add<CanvasSetting>(Setting, "CanvasSetting"));
  BuildGiftLog(screens.Add<CanvasOreiLog>(Orei, "CanvasOreiLog"));
  BuildSteelPan(screens.Add<CanvasMusicalInstrument>(MusicIns, "CanvasMusicalInstrument"));
  BuildInvitations(screens.Add<CanvasSyoutai>(Syoutai, "CanvasSyoutai"), stage);
  BuildConcert(screens.Add<CanvasEnsou>(Ensou, "CanvasEnsou"), stage);
  // The dialog and the loading screen can be called up over other screens, so they get orders of
  // their own instead of the default for pages.
  BuildDialog(screens.Add<CanvasSystem>(System, "CanvasSystem", theme::kDialogOrder));
  BuildBusyOverlay(screens.Add<CanvasLoading>(Loading, "CanvasLoading", theme::kBusyOrder));

  // The three overlays from here on cannot be found through GetCanvas, so each is stored by hand
  // before its builder runs.
  auto& sparrowMenu = screens.AddOverlay<CanvasMapUI>("CanvasMapUI", theme::kOverlayOrder);
  screens.controller.scCanvasMapUI = &sparrowMenu;
  BuildSparrowMenu(sparrowMenu);
  auto& opening = screens.AddOverlay<CanvasEnsouOpening>("CanvasEnsouOpening", theme::kOverlayOrder);
  screens.controller.scCanvasEnsouOpening = &opening;
  BuildConcertOpening(opening);
  // The tutorial comes last, when the screens that its spotlight points into are all registered.
  auto& tutorial = screens.AddOverlay<CanvasAdvice>("CanvasAdvice", theme::kTutorialOrder);
  screens.controller.scCanvasAdvice = &tutorial;
  BuildTutorial(tutorial, stage);
}

}  // namespace Qb::Kivo

/*
 * Builds the interface over the café: the top buttons, the camera mode, the reveal of a bird, the
 * connecting notice, the stamp card and the house ad. BuildCafe first copies the stage's cameras
 * and rigs into the screen, then builds the panels in the order of its panel list. Taps mostly go
 * to the screen as a group and a number. What the screen does not drive itself is kept up to date
 * by Follower components, which read its state every frame and adjust the decorations. Small
 * endless animations go through Loop.
 */
#include "scenes/layouts/CafeLayout.h"

#include "game/photo/PhotoManager.h"
#include "scenes/theme/Screens.h"
#include "scenes/theme/Theme.h"
#include "screens/ads/CanvasLocalAd.h"
#include "screens/controller/CanvasController.h"

namespace Qb::Kivo {
namespace {

using Group = eButtonUniqueType;
using Property = TweenTrack::Property;
using State = CanvasMain::State;

constexpr int kAboveTheFadeOrder = 1100;
constexpr Color kNight = Color::Hex(0x141F38);

// Keeps a decoration in step with the screen, which knows nothing of it.
class Follower : public Component {
 public:
  // The callbacks hold the screen and the nodes by reference, so a Follower belongs on a node that
  // does not outlive what its callback touches. Working in the late update, it sees the state that
  // the ordinary updates of the same frame have left.
  explicit Follower(std::function<void()> follow) : follow(std::move(follow)) {}
  void OnLateUpdate() override { follow(); }

 private:
  std::function<void()> follow;
};

void Loop(Node& node, std::vector<TweenTrack> tracks) {
  // The clip repeats, and playOnEnable starts it whenever the node is switched on, so nobody has
  // to start it. Both strings have to be the same name.
  node.Add<TweenPlayer>().Define("Loop", {std::move(tracks), true}).playOnEnable = "Loop";
}

Node& AddArt(Node& parent, std::string name, const Place& where, std::string_view art) {
  return AddPicture(parent, std::move(name), where, theme::Art(art)).GetNode();
}

// --- The top panel

// A button that is there only while something waits for the player, and now and then gives a little shake.
Node& AddNewsButton(Node& column, std::string name, std::string_view art, CanvasMain::TopButton button) {
  Node& face = theme::Face(column, std::move(name), place::Size(140, 140));
  theme::Wire(face, {Group::Map_L1, button});
  // The shake is over after 0.66 seconds. The last key repeats the 0 at 3.5 seconds, which gives
  // the pause before the clip starts again.
  Loop(AddArt(face, "ImageIcon", place::Center({116, 116}, {0, 6}), art),
       {{Property::Rotation, Eased({{0, 0}, {0.12f, 10}, {0.3f, -9}, {0.48f, 6}, {0.66f, 0}, {3.5f, 0}})}});
  face.SetActive(false);
  return face;
}

// A screen that leaves the café in view has buttons of its own, and the café's would only get in their way.
void FadeUnderOtherScreens(Node& buttons, const CanvasBase& screen) {
  // The capture adds the GroupAlpha to the same node and keeps a reference to it, so the buttons
  // fade as one.
  buttons.Add<Follower>([&screen, &group = buttons.Add<GroupAlpha>()] {
    using enum eCanvasType;
    // The buttons give way while at least one of these canvases is on. Another screen that leaves
    // the café in view has to be added to this list.
    const bool covered =
        std::ranges::any_of(std::array{Menu, Help, Place, Music, Orei, Syoutai, MusicIns},
                            [&](eCanvasType type) { return screen.scCCon->GetCanvasEnableFlag(type); });
    theme::Ease(group, !covered);
  });
}

Node& BuildTop(CanvasMain& screen) {
  Node& panel = theme::Panel(screen.GetNode(), "PanelTop");
  theme::CafeCounters(panel);

  theme::IconButton(panel, "ButtonMenu", "icon_menu", {Group::Etc_Menu, CanvasMain::kMenuButton},
                    place::TopRight({152, 152}, {-28, -26}));
  theme::IconButton(panel, "ButtonCamera", "icon_camera", {Group::Map_L1, CanvasMain::kCamera},
                    place::TopRight({128, 128}, {-40, -204}));
  theme::IconButton(panel, "ButtonShop", "icon_shop", {Group::Map_L1, CanvasMain::kShop},
                    place::TopRight({128, 128}, {-40, -356}));

  // Two buttons and the gap need 304 of the 320. Aligned to the bottom, a single button sits in
  // the corner whichever of the two it is.
  Node& news = AddColumn(panel, "PanelButtons", place::BottomRight({140, 320}, {-34, 44}),
                         {.spacing = 24, .vAlign = VAlign::Bottom});
  Node& invitations = AddNewsButton(news, "ButtonSyoutai", "cafe_letter", CanvasMain::kInvitations);
  // With its pivot in the middle the mark swells evenly; from the corner it would drift as it
  // grows.
  Loop(AddArt(invitations, "ImageBikkuri", place::TopRight({64, 64}, {16, 14}).WithPivot(Vec2(0.5f)), "cafe_new"),
       {{Property::Scale, Eased({{0, 1}, {0.5f, 1.18f}, {1, 1}})}});
  AddNewsButton(news, "ButtonHane", "cafe_gift", CanvasMain::kGiftLog);  // the help pages point to this corner
  // These have to be the names given above. The news column fades as a whole, so its buttons need
  // no group of their own.
  for (const char* name : {"ButtonMenu", "ButtonCamera", "ButtonShop", "PanelButtons"}) {
    FadeUnderOtherScreens(panel.At(name), screen);
  }
  return panel;
}

// --- The camera mode

// Four bands that hang on the frame's edges and reach past the screen's.
void ShadeOutside(Node& frame) {
  // The upper and lower bands are wider than the frame by kFar on each side and so cover the
  // corners. The side bands are just as high as the frame. In this way no two bands overlap, which
  // would show as a darker patch, since they are translucent.
  constexpr float kFar = 3000;
  const Place bands[] = {{{0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {2 * kFar, kFar}},
                         {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {2 * kFar, kFar}},
                         {{0, 0}, {0, 1}, {1, 0.5f}, {0, 0}, {kFar, 0}},
                         {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {kFar, 0}}};
  // As children of the frame the bands follow its size and position. They take no taps, so the
  // buttons under the shade still work.
  for (const Place& band : bands) AddImage(frame, "Shade", band, {}, kNight.WithAlpha(0.32f)).takesTaps = false;
}

void BuildFrame(Node& panel, CanvasMain& screen) {
  constexpr float kCorner = 72;
  const Vec2 size(CanvasMain::photoSizeW, CanvasMain::photoSizeH);
  // The frame's picture is itself the shutter button, and rectCameraFrame below is the same node.
  // Whatever moves or resizes the frame changes the area to tap with it.
  screen.imageShotButton = &AddImage(panel, "ButtonShot", place::Center(size),
                                     theme::Art("camera_frame", {kCorner, kCorner, kCorner, kCorner}));
  Node& frame = screen.imageShotButton->GetNode();
  theme::Wire(frame, {Group::Scrap_Photo, 0, eButtonActionType::Unique});
  ShadeOutside(frame);
  AddArt(frame, "Sight", place::Center({72, 72}), "camera_sight");
  screen.rectCameraFrame = &frame;

  // This button hangs on the panel and not on the frame, so it does not follow the frame by
  // itself.
  screen.imageSwitchButton =
      theme::IconButton(panel, "ButtonSwitch", "icon_turn", {Group::Cafe_L2, CanvasMain::kTurnFrame},
                        place::Center(Vec2(CanvasMain::switchImageSize)))
          .Get<Image>();
}

CanvasMain::ShotButton ChosenMode(const CanvasMain& screen) {
  // The whole café goes first: the frame's orientation counts only in the other camera mode,
  // whatever the flag says.
  if (screen.nowCameraMode == CanvasMain::CameraMode::WholeCafe) return CanvasMain::kWholeCafe;
  return screen.isCamaraFlameTate ? CanvasMain::kPortrait : CanvasMain::kLandscape;
}

void AddModeButton(Node& bar, const CanvasMain& screen, std::string name, CanvasMain::ShotButton mode,
                   std::string_view art, const theme::Caption& caption) {
  Image& well = theme::Well(bar, std::move(name), place::Size(232, 172), theme::kSand);
  well.takesTaps = true;
  Node& button = well.GetNode();
  theme::Wire(button, {Group::Cafe_L2, mode});
  AddArt(button, "ImageIcon", place::Top({150, 116}, {0, -8}), art);
  theme::Text(button, "Text", place::BottomBand(46, 6, 12), caption, theme::OneLine(theme::kSmall));
  Image& outline = theme::Outline(button, "Chosen", place::Fill());
  // The mark is read from the screen's state and not set by the tap, so it is also right when the
  // mode changes in another way, as with the button that turns the frame.
  button.Add<Follower>([&screen, &well, &outline, mode] {
    outline.SetEnabled(ChosenMode(screen) == mode);
    well.SetColor(outline.IsEnabled() ? theme::kSand : theme::kMint);
  });
}

Node& BuildCameraPanel(CanvasMain& screen) {
  Node& panel = theme::Panel(screen.GetNode(), "PanelCamera");
  BuildFrame(panel, screen);

  Node& hint = theme::Pill(panel, "Hint", place::Top({760, 92}, {0, -70}), kNight.WithAlpha(0.6f)).GetNode();
  theme::Icon(hint, "ImageIcon", place::Left({56, 56}, {36, 0}), "icon_camera", theme::kCream);
  theme::Text(hint, "Text", place::Fill({104, 0, 40, 0}), TextId::kTapFrameForPhoto,
              theme::OneLine(theme::Tinted(theme::Style(40), theme::kCream)));

  // Three buttons and two gaps take 3 * 232 + 2 * 18 = 732 of the 800.
  Node& bar = theme::Frame(panel, "Modes", place::BottomRight({800, 244}, {-56, 56}));
  Node& modes = AddRow(bar, "Row", place::Fill({0, 10, 0, 0}), {.spacing = 18, .vAlign = VAlign::Middle});
  AddModeButton(modes, screen, "ButtonLandscape", CanvasMain::kLandscape, "camera_landscape", TextId::kWide);
  AddModeButton(modes, screen, "ButtonPortrait", CanvasMain::kPortrait, "camera_portrait", TextId::kTall);
  AddModeButton(modes, screen, "ButtonWhole", CanvasMain::kWholeCafe, "camera_whole", TextId::kWholeCafe);
  // Centred at the same height as the bar: 106 + 144 / 2 and 56 + 244 / 2 are both 178.
  theme::IconButton(panel, "ButtonBack", "icon_back", theme::kBack, place::BottomLeft({144, 144}, {52, 106}));
  return panel;
}

// --- The reveal

// Two small hops, a crouch, and a leap whose top meets the sound. A big bird is heavier and leaps less.
TweenClip Hop(float leap, float sway) {
  // The two small hops reach a third of the leap, about 73 for a leap of 220.
  const float hop = leap / 3;
  // The four tracks share one clock and have to be changed together. The crouch at 1.05 seconds is
  // wide and low, the take-off at 1.2 narrow and tall, and the landing at 1.65 is followed by a
  // squash at 1.72. The tilt goes one way on the first hop and the other way on the second.
  return {{
      {Property::OffsetY,
       Eased({{0, 0}, {0.2f, hop}, {0.4f, 0}, {0.6f, hop}, {0.8f, 0}, {1.05f, 0}, {1.35f, leap}, {1.65f, 0}, {2, 0}})},
      {Property::Rotation, Eased({{0, 0}, {0.2f, sway}, {0.6f, -sway}, {0.85f, 0}})},
      {Property::ScaleX, Eased({{0.8f, 1}, {1.05f, 1.14f}, {1.2f, 0.92f}, {1.6f, 1}, {1.72f, 1.1f}, {1.95f, 1}})},
      {Property::ScaleY, Eased({{0.8f, 1}, {1.05f, 0.82f}, {1.2f, 1.1f}, {1.6f, 1}, {1.72f, 0.88f}, {1.95f, 1}})},
  }};
}

void AddTwinkles(Node& night) {
  struct Twinkle {
    Vec2 position;
    float size, seconds;
  };
  constexpr Twinkle kTwinkles[] = {{{-330, 420}, 70, 1.9f}, {{310, 500}, 54, 2.3f},  {{380, 170}, 78, 1.6f},
                                   {{-390, 90}, 48, 2.1f},  {{-130, 640}, 44, 1.4f}, {{120, 720}, 36, 2.6f}};
  for (const auto& [position, size, seconds] : kTwinkles) {
    // Each twinkle is largest halfway through and ends at the size it began with, so the loop
    // shows no jump. Their different lengths keep them from pulsing in step.
    Loop(AddArt(night, "Twinkle", place::Center(Vec2(size), position), "reveal_twinkle"),
         {{Property::Scale, Eased({{0, 0.35f}, {seconds / 2, 1}, {seconds, 0.35f}})}});
  }
}

Node& BuildRevealPanel(CanvasMain& screen) {
  constexpr float kFloor = -30;
  Node& panel = theme::Panel(screen.GetNode(), "PanelCollection");
  Node& night = AddGroup(panel, "PanelFadeScreenCollectionGet");
  AddImage(night, "Night", place::Fill(), {}, kNight);
  AddArt(night, "Spotlight", place::Top({1080, 1140}), "reveal_spotlight");
  AddTwinkles(night);

  // The pivot is at the feet, so the squash and stretch of the hop work against the floor and not
  // around the bird's middle.
  Image& bird = AddPicture(panel, "ImageChara", {.pivot{0.5f, 0}, .offset{0, kFloor}, .sizeDelta{300, 300}});
  // Both clips are only defined here and do not start by themselves; whoever plays one picks it by
  // these names.
  bird.GetNode().Add<TweenPlayer>().Define("Default", Hop(220, 9)).Define("Big", Hop(140, 5));
  Label& message = theme::Text(panel, "Text", place::Center({960, 200}, {0, -330}), {},
                               theme::Tinted(theme::kHeading, theme::kCream));
  Image& prompt = theme::Icon(panel, "Prompt", place::Center({64, 64}, {0, -500}), "icon_down", theme::kCream);
  Loop(prompt.GetNode(), {{Property::OffsetY, Eased({{0, 0}, {0.45f, -18}, {0.9f, 0}})}});
  // Invisible and as large as the panel, so a tap anywhere counts. It sends the same as a back
  // button.
  theme::Backdrop(panel, "ButtonNext", theme::kBack, kClear);

  panel.Add<Follower>([&screen, &bird, &message, &prompt] {
    const State state = screen.GetCanvasState<State>();
    prompt.SetEnabled(state == State::RevealWaitForTap);
    // They would look out from behind the dialog once the night has gone.
    const float shown = state == State::RevealDialog ? 0 : 1;
    bird.FadeTintAlpha(shown);
    message.FadeTintAlpha(shown);
  });
  return panel;
}

// --- Waiting for the server

Node& BuildConnectingPanel(CanvasMain& screen) {
  Node& panel = theme::Panel(screen.GetNode(), "PanelConnecting");
  // A canvas of its own lifts this panel above the fade, while the rest of the screen stays below
  // it.
  panel.Add<Canvas>().SetSortOrder(kAboveTheFadeOrder);
  Node& window = theme::Frame(panel, "Window", place::Center({760, 400}));
  Loop(AddArt(window, "Feather", place::Top({128, 128}, {0, -48}).WithPivot(Vec2(0.5f)), "feather"),
       {{Property::Rotation, Eased({{0, -16}, {0.9f, 16}, {1.8f, -16}})}});
  theme::Text(window, "Text", place::BottomBand(110, 110, 50), TextId::kConnecting);
  // The dots have their own label, so a change in their number does not shift the words.
  screen.connectionDotText = &theme::Text(window, "TextDots", place::BottomBand(80, 44), {}, theme::kHeading);
  return panel;
}

// --- The stamp card

Node& BuildStampPanel(Node& screen) {
  // From the middle of the card; they match the rings in its drawing.
  constexpr Vec2 kPlaces[CanvasMain::kStampsOnCard] = {{-280, 60}, {0, 60}, {280, 60}, {-210, -230}, {150, -230}};
  // Goes with kPlaces by index, and the loop below runs to kStampsOnCard over both, so another
  // stamp on the card needs an entry in each.
  constexpr std::string_view kStamps[] = {"stamp_sparrow", "stamp_note", "stamp_footprints", "stamp_cup",
                                          "stamp_flower"};
  constexpr float kBonusScale = 0.72f;

  Node& panel = theme::Panel(screen, "PanelLoginBonus");
  theme::Backdrop(panel, "Backdrop");
  Node& card = AddArt(panel, "StampCard", place::Center({960, 920}, {0, 40}), "stamp_card");
  AddArt(card, "Sparrow", place::Top({300, 280}, {0, 250}), "stamp_host");
  theme::Text(card, "TextTitle", place::Top({640, 100}, {0, -44}), TextId::kStampCard,
              theme::OneLine(theme::Tinted(theme::Style(68), theme::kCream)));
  theme::Text(card, "TextRule", place::Top({820, 60}, {0, -206}), TextId::kStampCardRule,
              theme::OneLine(theme::Tinted(theme::Style(38), theme::kBrown)));
  // Stops one short of the last place: the first four show the numbers 1 to 4, and the last one
  // holds the bonus picture.
  for (int i = 0; i + 1 < CanvasMain::kStampsOnCard; ++i) {
    theme::Text(card, "TextDay", place::Center({120, 120}, kPlaces[i]), std::to_string(i + 1),
                theme::Tinted(theme::Style(76), Color::Hex(0xE6D9BF)));
  }
  AddPicture(card, "BonusIcon", place::Center({360, 300}, std::end(kPlaces)[-1])).GetNode().SetLocalScale(kBonusScale);

  // Added after the numbers, so that a stamp covers the one beneath it. The box holds nothing
  // else, so a child's index is the index of its stamp.
  Node& stamps = AddBox(card, "Stamps");
  for (int i = 0; i < CanvasMain::kStampsOnCard; ++i) {
    AddArt(stamps, "Stamp", place::Center(theme::Art(kStamps[i]).Size(), kPlaces[i]), kStamps[i]);
  }
  theme::Button(panel, "ButtonClose", theme::Caption::Close, theme::kBack, theme::Plain,
                place::Center(theme::kButtonSize, {0, -530}));
  return panel;
}

// --- The house ad

CanvasLocalAd& BuildHouseAd(Node& parent, Camera* camera) {
  // The ad has a canvas of its own beside the café's, with its own sort order, so it can be
  // switched on and off as a whole.
  Node& root = Canvas::Create(parent, "CanvasLocalAd", theme::kHouseAdOrder, camera).GetNode();
  auto& ad = root.Add<CanvasLocalAd>();
  theme::Backdrop(root, "Backdrop");
  // Without a banner there is no window either, so that the notice of the failure shows from behind.
  ad.adObject = &theme::Frame(root, "Window", place::Center({980, 1200}, {0, 80}));
  engine::Button& banner = AddButton(*ad.adObject, "Banner", place::Fill({44, 54, 44, 44}));
  banner.onClick.Add([&ad] { ad.OpenLink(); });
  ad.image = &ad.adObject->At<Image>("Banner");
  ad.image->SetKeepAspect(true);

  // Hung on the root and not in the window, so the ad can be closed even when the window is
  // hidden.
  Node& close = theme::Button(root, "ButtonClose", theme::Caption::Close, {}, theme::Plain,
                              place::Center(theme::kButtonSize, {0, -620}));
  close.At<engine::Button>().onClick.Add([&ad] { ad.Close(); });
  // The ad stays off until it is wanted; the pointer returned here is how the screen reaches it.
  root.SetActive(false);
  return ad;
}

void WireStage(CanvasMain& screen, const Stage& stage) {
  screen.cameraCafeMain = stage.camera;
  screen.scMapMoveCamera = stage.moveCamera;
  screen.trTrackingTarget = stage.trackingTarget;
  screen.bocColl2DTrackingTarget = stage.framedArea;
  // Each rig supplies two cameras, one for the picture and one for the mask. Both rigs are
  // dereferenced here, so the stage has to come with them set.
  screen.ccsCafeOneCapture = stage.framedRig;
  screen.cameraCafeOneCapture = stage.framedRig->camSSTarget;
  screen.cameraCafeOneCapturePostEffect = stage.framedRig->camMaskTarget;
  screen.ccsCafeAllCapture = stage.wholeRig;
  screen.cameraCafeAllCapture = stage.wholeRig->camSSTarget;
  screen.cameraCafeAllCapturePostEffect = stage.wholeRig->camMaskTarget;
  // Fetched once, so PhotoManager has to exist before the café is built; BuildManagers adds it.
  screen.photoManager = PhotoManager::Instance();
}

}  // namespace

void BuildCafe(CanvasMain& screen, const Stage& stage) {
  Node& root = screen.GetNode();
  WireStage(screen, stage);
  screen.rectTransformCafeMain = &root;
  screen.canvasScalerCafeMain = screen.canvasScalerCameraFrame = root.Get<CanvasScaler>();
  // Has to be set before the house ad is built, since the ad's canvas uses the same camera.
  screen.cameraCanvasMain = root.At<Canvas>().GetCamera();
  // The position in this list is the panel's index: 0 for the top, 2 for the camera, 3 for the
  // reveal, 5 for connecting and 6 for the stamps. The empty PanelTest and PanelMusic hold places
  // 1 and 4, so taking one out would shift those after it. A braced list is evaluated from left to
  // right, so the panels are also created in this order.
  screen.goPanelList = {&BuildTop(screen),         &theme::Panel(root, "PanelTest"),  &BuildCameraPanel(screen),
                        &BuildRevealPanel(screen), &theme::Panel(root, "PanelMusic"), &BuildConnectingPanel(screen),
                        &BuildStampPanel(root)};
  // The ad goes beside the café's root, or to the top of the world when the root has no parent.
  screen.localAd = &BuildHouseAd(root.Parent() ? *root.Parent() : World::Current().Top(), screen.cameraCanvasMain);
}

}  // namespace Qb::Kivo

/*
 * Builds the steel pan screen: the playing window, a chart of the notes and an empty panel for the
 * music list. The drawing takes its geometry from MusicalInstrumentPlayer, so the lights lie where
 * the player has its keys. The player is created here and given the sparrow and the pan, while the
 * screen gets the pictures it changes.
 */
#include "scenes/layouts/SteelPanLayout.h"

#include <fmt/format.h>

#include "data/Define.h"
#include "game/anim/Qb_XmlAnim_Ctrl.h"
#include "game/music/MusicalInstrumentPlayer.h"
#include "scenes/theme/Theme.h"
#include "screens/steelpan/CanvasMusicalInstrument.h"

namespace Qb::Kivo {
namespace {

using enum CanvasMusicalInstrument::PanButton;
using Player = MusicalInstrumentPlayer;

constexpr Vec2 kPanSize{1040, 1040};
// Used by the pan and by the chart, so the note names stay over their keys if the pan is moved.
constexpr Vec2 kPanMiddle{0, -90};
constexpr Color kLight = Color::Hex(0xFFF7C8);

constexpr Latch PanLatch(int button) { return {eButtonUniqueType::Etc_L1, button}; }

// Key 0 is at the bottom, at (0, -kRadius), and the keys go round clockwise: a quarter turn on is
// (-kRadius, 0), at the left. The key after the last one of the ring is the centre.
Vec2 MiddleOfKey(int key) {
  constexpr float kRadius = (Player::kRingInnerRadius + Player::kRingOuterRadius) / 2;
  const float angle = glm::radians(key * Player::kDegreesPerKey);
  return key == kSteelPanRingKeys ? Vec2(0) : -kRadius * Vec2(std::sin(angle), std::cos(angle));
}

Qb_XmlAnim_Ctrl& BuildSparrow(Node& window) {
  Node& disc = theme::Face(window, "PanelSuzume", place::Center({350, 350}, {0, 612}));
  auto& sparrow = AddBox(disc, "Suzume", place::Center({0, 0}, {0, -96})).SetLocalScale(1.2f).Add<Qb_XmlAnim_Ctrl>();
  sparrow.SetViewType(Qb_XmlAnim_Ctrl::eViewType::RawImage);
  // The data may arrive after this function has returned, and the callback holds a bare reference
  // to the sparrow, hence the guard.
  Add_PortingDev_Asset::Instance()->LoadAssetAsync<Qb_XmlAnim_Data>(
      XmlAnimAssetName("suzume_000_ensou"), sparrow.Guard([&sparrow](auto data) { sparrow.EntryData(data); }));
  return sparrow;
}

Node& BuildPan(CanvasMusicalInstrument& screen, Node& window) {
  Node& pan = AddImage(window, "PanelSteelPan", place::Center(kPanSize, kPanMiddle), theme::Art("pan")).GetNode();
  Node& lights = AddBox(pan, "List");
  for (int key = 0; key < kSteelPanRingKeys; ++key) {
    AddPicture(lights, fmt::format("Image ({})", key), place::Center({240, 280}, MiddleOfKey(key)),
               theme::Art("pan_light"), kLight)
        .GetNode()
        .SetLocalRotation({0, 0, -key * Player::kDegreesPerKey});
  }
  theme::Pill(lights, fmt::format("Image ({})", kSteelPanRingKeys), place::Center(Vec2(2 * Player::kCentreRadius)),
              kLight);
  // Added after the lights, so the lines stay visible over a lit key.
  screen.steelPanImage = &AddPicture(pan, "ImageLines", place::Fill(), theme::Art("pan_lines"), kBlack);
  return pan;
}

void BuildButtons(CanvasMusicalInstrument& screen, Node& window) {
  constexpr Vec2 kRound{144, 144};
  theme::IconButton(window, "ButtonBack", "icon_back", theme::kBack, place::BottomLeft(kRound, {40, 36}));
  theme::IconButton(window, "ButtonInfo", "icon_help", PanLatch(kInfo), place::TopRight(kRound, {-40, -40}));
  Node& music =
      theme::IconButton(window, "ButtonBGM", "icon_note", PanLatch(kMusic), place::Bottom({200, 200}, {-125, 110}));
  screen.imageBGM = &music.At<Image>("ImageIcon");
  // Index 0 is the muted icon and index 1 the one the button starts with.
  screen.spriteBGMArray = {theme::Art("icon_note_off"), theme::Art("icon_note")};

  Node& octave = theme::IconButton(window, "ButtonOctave", "icon_octave", {}, place::Bottom({200, 200}, {125, 110}));
  // The button was made without a latch because this component brings its own, set to react both
  // to the press and while it is held.
  auto& hold = octave.Add<ButtonEtcAnimationEx>(PanLatch(kOctave));
  hold.PointerDownTypeFlg = hold.PointerHoldTypeFlg = true;
}

void BuildChart(Node& panel) {
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack, theme::kShade.WithAlpha(0.25f));
  for (int key = 0; key < kSteelPanKeys; ++key) {
    // Ring labels move 8% outwards. The centre's offset is zero, so its label stays in the middle.
    const Vec2 middle = kPanMiddle + MiddleOfKey(key) * 1.08f;
    Node& label = theme::Face(panel, fmt::format("Note ({})", key), place::Center({148, 92}, middle));
    // Lets a tap on a label through to the backdrop, which closes the chart.
    label.At<Image>().takesTaps = false;
    // Relies on the note texts having consecutive ids, one for each semitone up from C3.
    theme::Text(label, "Text", place::Fill({14, 8, 14, 4}), TextId::kNoteC3 + SteelPanSemitone(key),
                theme::OneLine(theme::Style(42)));
  }
  theme::IconButton(panel, "ButtonClose", "icon_close", theme::kBack, place::TopRight({144, 144}, {-40, -40}));
}

}  // namespace

void BuildSteelPan(CanvasMusicalInstrument& screen) {
  for (const char* name : {"PanelWindow", "PanelInfo", "PanelMusicInsList"}) {
    screen.goPanelList.push_back(&theme::Panel(screen.GetNode(), name));
  }
  Node& window = *screen.goPanelList[0];
  theme::Backdrop(window, "PanelFadeScreen", {}, theme::kShade.WithAlpha(0.3f));
  // The player hangs from the top of the world, not from the screen's own nodes.
  auto& player = World::Current().Top().AddChild("MusicalInstrumentPlayer").Add<Player>();
  player.suzumeAnime = &BuildSparrow(window);
  player.rtSteelPan = &BuildPan(screen, window);
  BuildButtons(screen, window);
  BuildChart(*screen.goPanelList[1]);
}

}  // namespace Qb::Kivo

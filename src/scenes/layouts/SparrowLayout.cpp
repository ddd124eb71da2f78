/*
 * Builds the sparrow's menu and the window for its name. The menu holds a name plate and a row of
 * four commands, and each button carries a latch for the screen to act on. The naming window is a
 * function of its own, since it is also used outside this menu; here it gets a backdrop and a
 * close button around it. The screen receives both panels, the menu first.
 */
#include "scenes/layouts/SparrowLayout.h"

#include "scenes/theme/Theme.h"
#include "screens/base/Shorthands.h"
#include "screens/sparrow/CanvasMapUI.h"
#include "ui/text/InputFieldController.h"

namespace Qb::Kivo {
namespace {

using enum CanvasMapUI::Command;

constexpr auto kGroup = eButtonUniqueType::MapUI_L1;
constexpr Vec2 kTileSize{224, 300};

// The baton both starts and stops the band, so its caption says which comes next.
class BatonCaption : public Component {
 public:
  explicit BatonCaption(const CanvasMapUI& menu) : menu(menu) {}

  // Decided when the node is enabled, so the caption does not change while the menu stays open.
  // Without a data manager BatonStops is not asked, and the starting caption is shown.
  void OnEnable() override {
    const bool stops = KivoDataManager::Instance() && menu.BatonStops();
    GetNode().At("Text").SetActive(!stops);
    GetNode().At("TextStop").SetActive(stops);
  }

 private:
  const CanvasMapUI& menu;
};

void BuildCommands(const CanvasMapUI& screen, Node& window) {
  // Four tiles and three gaps take 4 * 224 + 3 * 16 = 944. The window offers 1010 - 2 * 32 = 946,
  // so a wider tile or gap would not fit.
  Node& row = theme::Row(window, "PanelButtons", 16);
  Node& baton = theme::Tile(row, "ButtonConduct", "sparrow_baton", TextId::kConduct, {kGroup, kConduct}, kTileSize);
  theme::Text(baton, "TextStop", place::BottomBand(80, 16, 14), TextId::kTakeARest, baton.At<Label>("Text").Style());
  // Added after both captions, since its OnEnable looks them up by name.
  baton.Add<BatonCaption>(screen);
  theme::Tile(row, "ButtonMusic", "sparrow_songs", TextId::kSongsTile, {kGroup, kSongs}, kTileSize);
  theme::Tile(row, "ButtonSyoutai", "menu_invitations", TextId::kInvitations, {kGroup, kInvitations}, kTileSize);
  theme::Tile(row, "ButtonInstrument", "sparrow_pan", TextId::kSteelPan, {kGroup, kSteelPan}, kTileSize);
}

// It keeps to the lower edge, so that the sparrow can be seen to greet the player.
void BuildMenuWindow(const CanvasMapUI& screen, Node& panel) {
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack, kClear);
  Node& window = theme::Window(panel, "ImageWindow", {.width = 1010, .padding = {32, 48, 32, 36}, .spacing = 22});
  window.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 30});

  Node& plate = theme::Pill(window, "NamePlate", place::Size(660, 104), theme::kMint).GetNode();
  // An inset of 110 on both sides clears the rename button, 104 wide, and keeps the name in the
  // middle of the plate.
  theme::Text(plate, "TextName", place::Fill({110, 0}), {}, theme::Verbatim(theme::kHeading));
  theme::IconButton(plate, "ButtonRename", "icon_pencil", {kGroup, kRename}, place::Right({104, 104}));
  BuildCommands(screen, window);
  theme::CloseButton(window);
}

}  // namespace

Node& BuildNameWindow(Node& panel) {
  Node& window = theme::Window(panel, "InputWindow", {.width = 860, .offset = {0, 60}});
  // With the pivot at its lower edge the picture stands on top of the window; the offset of -22
  // sinks it slightly into the frame.
  const Place perch = place::Top({280, 240}).WithPivot({0.5f, 0});
  IgnoreLayout(AddPicture(window, "ImageSparrow", perch, theme::Art("sparrow_portrait")).GetNode())
      .SetAnchoredPosition({0, -22});
  theme::Body(window, "TextInfo");
  InputField& field = theme::Field(window, "InputField", place::Size(620, 124));
  field.GetNode().Add<InputFieldController>();
  Node& ok = theme::Button(window, "ButtonOK", theme::Caption::Ok, {eButtonUniqueType::Etc_L5, 1}, theme::Primary);
  // Editing also ends when the player taps elsewhere, so the text events are searched for Enter,
  // and only then is OK pressed for the player.
  field.onEndEdit.Add([&ok](const std::string&) {
    const auto isEnter = [](const TextEvent& event) {
      return event.kind == TextEvent::Kind::Key && event.key == EditKey::Enter;
    };
    if (std::ranges::any_of(Input::Get().TextEvents(), isEnter)) ok.At<ButtonEtcAnimation>().ButtonProc();
  });
  return window;
}

void BuildSparrowMenu(CanvasMapUI& screen) {
  Node& menu = theme::Panel(screen.GetNode(), "PanelWindow");
  BuildMenuWindow(screen, menu);
  Node& rename = theme::Panel(screen.GetNode(), "PanelName");
  theme::Backdrop(rename, "PanelFadeScreen");
  theme::CloseButton(BuildNameWindow(rename));
  screen.goPanelList = {&menu, &rename};
}

}  // namespace Qb::Kivo

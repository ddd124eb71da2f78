/*
 * Builds the menu screen and the gift log from the theme's ready-made pieces. The menu has three
 * panels, found by index in goPanelList: the main window, the keepsakes and the update news. The
 * first two are filled from short tables of tiles by one shared routine. Texts and pictures that
 * are left empty here are there for the screen to fill by node name or through the pointers it is
 * given. BuildMenu also collects the guests' sprites, so that the screen can look them up by
 * texture name.
 */
#include "scenes/layouts/MenuLayout.h"

#include <fmt/format.h>

#include "data/DataSet.h"
#include "scenes/theme/Lists.h"
#include "screens/gifts/CanvasOreiLog.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;

// One entry of a tile table. The value is paired with the group passed to BuildTiles, so it need
// only be unique within that group.
struct Tile {
  const char* name;
  const char* art;
  Caption caption;
  int value;
};

constexpr Vec2 kTileSize{272, 330};
constexpr float kTileGap = 20;

void BuildTiles(Node& window, eButtonUniqueType group, std::initializer_list<Tile> tiles) {
  // Three tiles and two gaps give a width of 3 * 272 + 2 * 20 = 856. The height starts at 0 and
  // grows with the rows: six tiles need 2 * 330 + 20 = 680, three need 330.
  Node& grid = AddGrid(window, "PanelButtons", place::Size(3 * kTileSize.x + 2 * kTileGap, 0),
                       {.cell = kTileSize, .spacing = Vec2(kTileGap), .columns = 3}, Axes::Height);
  for (const Tile& tile : tiles) {
    theme::Tile(grid, tile.name, tile.art, tile.caption, {group, tile.value}, kTileSize);
  }
}

void BuildMainWindow(Node& panel) {
  using enum CanvasMenu::MenuButton;
  constexpr auto kGroup = eButtonUniqueType::Menu_L1;
  Node& window = theme::TitledWindow(panel, TextId::kMenu);
  BuildTiles(window, kGroup,
             {{"ButtonGoods", "menu_goods", TextId::kGoods, kGoods},
              {"ButtonShop", "menu_shop", TextId::kShop, kShop},
              {"ButtonKeepsakes", "menu_keepsakes", TextId::kKeepsakes, kKeepsakes},
              {"ButtonSyoutai", "menu_invitations", TextId::kInvitations, kInvitations},
              {"ButtonPlace", "menu_places", TextId::kPlaces, kPlaces},
              {"ButtonHelp", "menu_help", TextId::kHelp, kHelp}});
  theme::IconTextButton(window, "ButtonUpdate", "icon_star", TextId::kWhatsNew, {kGroup, kUpdateNews},
                        place::Size(440, 96));

  // The guest perches on the window's upper left corner, and the promotions hang below the window.
  Node& guest = IgnoreLayout(AddImage(window, "ImageGuest", place::TopLeft({300, 300}).WithPivot({0.4f, 0})).GetNode());
  theme::Wire(guest, {kGroup, kGuest});
  Node& promotions = IgnoreLayout(theme::Row(window, "ImageWindowPR", 40));
  // The row's top edge is tied to the middle of the window's bottom edge, 30 below it, so it
  // follows when the window's height changes.
  promotions.SetAnchor({0.5f, 0}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -30});
  // The index is both in the name and in the latch, so a tapped button leads back to its
  // promotion. The buttons start hidden, as they have no picture yet.
  for (int i = 0; i < CanvasMenu::kPromotionCount; ++i) {
    Node& button = AddImage(promotions, fmt::format("Button ({})", i), place::Size(180, 180)).GetNode();
    theme::Wire(button, {eButtonUniqueType::Etc_L5, i});
    button.SetActive(false);
  }
}

void BuildSubWindow(Node& panel) {
  using enum CanvasMenu::SubButton;
  // The group differs from the main window's, so equal numbers in the two enums cannot be
  // confused.
  BuildTiles(theme::TitledWindow(panel, TextId::kKeepsakes), eButtonUniqueType::Menu_L2,
             {{"ButtonZukan", "menu_book", TextId::kBirdBook, kPictureBook},
              {"ButtonAlbum", "menu_album", TextId::kAlbum, kAlbum},
              {"ButtonCollection", "menu_cards", TextId::kCollection, kCollection}});
}

// The screen sizes the window and its two texts.
void BuildUpdateWindow(Node& panel) {
  theme::Backdrop(panel, "PanelFadeScreen");
  Node& window = theme::Frame(panel, "Window", place::Size(900, 900));
  theme::Text(window, "Text1", place::TopBand(0, 130), {},
              theme::OneLine(theme::Tinted(theme::kHeading, theme::kOrange)));
  theme::Text(window, "Text2", place::TopBand(0), {}, theme::OneLine(theme::Left(theme::Style(42))));
  AddPicture(window, "ImageMascot", place::Top({260, 260}, {0, 150}), theme::Art("menu_news"));
  theme::Button(window, "ButtonOK", Caption::Ok, {eButtonUniqueType::Back, CanvasMenu::kCloseUpdate}, theme::Primary,
                place::Bottom(theme::kButtonSize, {0, 80}));
}

// The pictures come at their own size and are scaled down to the row.
Node& BuildGiftRow(Node& parent) {
  Node& row = theme::ListRow(parent, {860, 220});
  theme::Well(row, "ImageWell", place::Left({340, 182}, {16, 3}));
  const auto addPicture = [&](const char* name, float x, float scale) {
    // The offset counts from the row's left edge. The well runs from 16 to 356, and both pictures
    // are placed within it.
    const Place where{.anchorMin{0, 0.5f}, .anchorMax{0, 0.5f}, .offset{x, 3}};
    AddPicture(row, name, where).GetNode().SetLocalScale(scale);
  };
  addPicture("ImageGoods", 262, 0.46f);
  // Added after the goods, so it is drawn in front where the two overlap.
  addPicture("ImageKivo", 112, 0.52f);
  Node& line = AddImage(row, "ImageLine", place::Right({440, 4}, {-36, 6}), {}, theme::kMint).GetNode();
  // The name is a child of the thin line and stands 10 above its lower edge, so moving the line
  // moves the name as well.
  theme::Text(line, "TextName", place::Bottom({440, 76}, {0, 10}), {}, theme::Verbatim(theme::kBody));
  Node& price = AddPicture(row, "ImagePrice", place::Right({84, 84}, {-270, -48})).GetNode();
  // Starts 96 from the left of the picture, which is 84 wide, and so leaves a gap of 12.
  theme::Text(price, "TextNum", place::Left({200, 80}, {96, 0}), {},
              theme::OneLine(theme::Left(theme::Tinted(theme::kHeading, theme::kOrange))));
  return row;
}

}  // namespace

void BuildMenu(CanvasMenu& screen) {
  for (const char* name : {"PanelWindow", "PanelWindowSub", "PanelUpdate"}) {
    screen.goPanelList.push_back(&theme::Panel(screen.GetNode(), name));
  }
  BuildMainWindow(*screen.goPanelList[0]);
  BuildSubWindow(*screen.goPanelList[1]);
  BuildUpdateWindow(*screen.goPanelList[2]);
  for (const MusicData& song : DataSet::Music) {
    // Songs without a guest texture are skipped. Songs that share a guest write the same key
    // again, so the map holds one entry for each name.
    if (!song.GuestTextureName.empty()) screen.guestSprites[song.GuestTextureName] = theme::Art(song.GuestTextureName);
  }
}

void BuildGiftLog(CanvasOreiLog& screen) {
  Node& panel = theme::Panel(screen.GetNode(), "PanelWindow");
  screen.goPanelList = {&panel};
  Node& window = theme::TitledWindow(panel, TextId::kGuestBook);
  Node& area = theme::ListBox(window, 880, 244, 1080);
  screen.scScrollListOreiData = &theme::List(area, "ScrollView", place::Fill(), BuildGiftRow);
  screen.emptyText = &theme::Text(area, "TextEmpty", place::Center({800, 80}, {0, -200}));
  // The mascot is a child of the text, so it is shown and hidden along with it.
  AddPicture(screen.emptyText->GetNode(), "ImageMascot", place::Bottom({260, 260}, {0, 80}), theme::Art("menu_news"));
  // The button sits in a box of its own size, so the window keeps that room even when the button
  // is switched off.
  screen.allButton =
      &theme::IconTextButton(AddBox(window, "PanelAll", place::Size(560, 116)), "ButtonAll", "icon_gift",
                             TextId::kReceiveAll, {eButtonUniqueType::Etc_L1, 0}, place::Size(560, 116), theme::Accent);
}

}  // namespace Qb::Kivo

/*
 * Builds two screens by adding nodes under panels and giving the screen pointers to the parts it
 * works with. The help screen has four panels, for the list, the topics, the settings and the
 * languages. The later steps find them by their index in goPanelList, so the order of the names is
 * fixed. The small settings window has a single panel and shares the volume and vibration cards.
 * Most buttons carry a group and a number, while the vibration switch calls the screen directly.
 */
#include "scenes/layouts/HelpLayout.h"

#include <fmt/format.h>

#include "data/help/HelpDataStorage_Data.h"
#include "engine/assets/Assets.h"
#include "scenes/theme/Lists.h"
#include "screens/help/CanvasHelp.h"
#include "screens/help/HelpDataStorage.h"
#include "screens/settings/CanvasSetting.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;

constexpr float kContentWidth = 880;  // inside a titled window
constexpr float kTopicWidth = 1000;

// --- The list

std::string EntryName(int entry) { return fmt::format("Button ({})", entry); }

void BuildList(Node& panel) {
  using enum CanvasHelp::Entry;
  constexpr auto kGroup = eButtonUniqueType::Etc_L1;
  constexpr Vec2 kTileSize{400, 370};
  Node& window = theme::TitledWindow(panel, TextId::kHelpAndSettings);
  window.name = "ButtonList";

  Node& tiles = theme::Row(window, "PanelTiles", 24);
  theme::Tile(tiles, EntryName(kSettings), "help_settings", TextId::kGameSettings, {kGroup, kSettings}, kTileSize);
  theme::Tile(tiles, EntryName(kHowToPlay), "help_guide", TextId::kHowToPlay, {kGroup, kHowToPlay}, kTileSize);

  // The entry number goes into both the node's name and the latch, so the two agree. The width
  // matches the row of tiles above: 400 + 24 + 400 = 824.
  const auto addLink = [&](int entry, int textId, std::string_view icon) {
    theme::IconTextButton(window, EntryName(entry), icon, textId, {kGroup, entry}, place::Size(824, 100));
  };
  addLink(kTerms, TextId::kHelpTerms, "icon_document");
  addLink(kPrivacy, TextId::kHelpPrivacyPolicy, "icon_lock");
  addLink(kNotice, TextId::kCommercialNotice, "icon_shop");
  addLink(kReview, TextId::kReview, "icon_star");
  addLink(kAccount, TextId::kOfficialTwitter, "icon_post");
}

// --- The topics

// The sets share a drawing unless one has its own, as in "help_image14_jp".
void AddPictureSet(std::string_view suffix) {
  // Every set uses the same keys, "image01" and so on, whatever the language. A page can therefore
  // name a picture without knowing which set is in use; only the path under which the set is filed
  // differs.
  auto set = std::make_shared<HelpDataSpriteScObject>();
  for (int number = 1; number <= kHelpPictureCount; ++number) {
    const std::string name = fmt::format("image{:02}", number);
    // For number 3 and the suffix "jp" this asks for "help_image03_jp". If that sprite tests
    // false, the shared "help_image03" is taken instead.
    const Sprite own = Assets::Current().InterfaceSprite(fmt::format("help_{}_{}", name, suffix));
    set->spriteList.Add({name, own ? own : theme::Art("help_" + name)});
  }
  DataAssetLibrary::Instance()->Add(HelpDataSpriteListInfo::PathOf(suffix), set);
}

// The page's window lies between the card and the title. It brings the open look of the title bar with it, which
// covers the closed one.
Node& BuildTopicRow(Node& parent) {
  constexpr float kBar = CanvasHelp::kClosedRowHeight;
  // The window starts this far below the top of the row. Its top padding subtracts the same
  // amount, so the page begins at kDrop + (kBar + 16 - kDrop) = kBar + 16, just under the title
  // bar, whatever the drop is.
  constexpr float kDrop = CanvasHelp::kOpenRowMargin - 10;  // a page's blank last line is its lower margin
  const Place arrow = place::TopRight({52, 52}, {-44, -46});

  Node& row = theme::Card(parent, "Row", place::Size(kTopicWidth, kBar));
  theme::Icon(row, "ImageClosed", arrow, "icon_down", theme::kSoftTeal);

  Node& window = AddColumn(row, "ImageWindow", place::TopBand(0, kDrop),
                           {.spacing = 22, .padding = {0, 0, 0, kBar + 16 - kDrop}}, Axes::Height);
  // The window overlaps the row, so while it is clear it must not catch taps meant for something
  // else.
  window.Add<GroupAlpha>().takesTapsWhenClear = false;
  // Kept out of the column, or it would be stacked as part of the page. The offset of -kDrop takes
  // it back up to the top of the row, exactly over the closed bar.
  Node& openBar = IgnoreLayout(AddBox(window, "PanelOpen", place::TopBand(kBar, -kDrop)));
  theme::Well(openBar, "ImageWell", place::Fill({16, 20, 16, 16}), theme::kSand);
  theme::Icon(openBar, "ImageOpen", arrow, "icon_up", theme::kOrange);

  // Added after the window, so it lies on top and receives the taps in both states. It has no
  // colour of its own, which lets the closed or the open bar show through.
  Button& title = AddButton(row, "PanelListOne", place::TopBand(kBar), {}, kClear);
  theme::Icon(title.GetNode(), "ImageIcon", place::Left({56, 56}, {44, 3}), "icon_note", theme::kOrange);
  theme::Text(title.GetNode(), "Text", place::Fill({122, 6, 110, 0}), {},
              theme::OneLine(theme::Left(theme::Style(46))));
  return row.Add<ScrollRectPlusContentsCallBack>(title).GetNode();
}

Node& BuildTextBlock(Node& parent) {
  // The block has a fixed width of 1000 - 60 = 940 and a height of 0 that grows with the text.
  constexpr TextStyle kPageText{.size = 40, .color = theme::kTeal, .hAlign = HAlign::Center, .lineSpacing = 1.1f};
  return AddLabel(parent, "Text", place::Size(kTopicWidth - 60, 0), "", kPageText, Axes::Height).GetNode();
}

Node& BuildPicture(Node& parent) { return AddPicture(parent, "Image", place::Size(0, 0)).GetNode(); }

ScrollRectPlus& BuildTopics(Node& panel) {
  theme::Page(panel, TextId::kHowToPlay);
  ScrollRectPlus& list =
      theme::List(panel, "ScrollView", place::Fill({16, theme::kPageBottom, 16, theme::kPageTop}), BuildTopicRow, 22);
  // Holds the text block and the picture as patterns to copy. It is switched off so that the
  // patterns themselves do not show in the list.
  Node& templates = AddBox(list.GetNode(), "BaseObject");
  AddCopyable(templates, BuildTextBlock);
  AddCopyable(templates, BuildPicture);
  templates.SetActive(false);
  return list;
}

// --- The settings

// A card with a symbol and a caption at its left. Its control goes at the right.
constexpr float kSettingHeight = 164;
// Measured from the right edge, with y pointing up: 40 inwards and 3 above the middle of the card.
constexpr Vec2 kControlOffset{-40, 3};

Node& AddSetting(Node& column, std::string name, std::string_view icon, const Caption& caption,
                 float height = kSettingHeight) {
  Node& card = theme::Card(column, std::move(name), place::Size(kContentWidth, height));
  // Disc and caption hang from the top, so they stay in place when a card is taller. In a card of
  // 164 their middle is 33 + 46 = 79 below the top, level with a control that sits 3 above the
  // middle at 82.
  Node& disc = theme::Pill(card, "ImageDisc", place::TopLeft({92, 92}, {28, -33}), theme::kMint).GetNode();
  theme::Icon(disc, "ImageIcon", place::Center({56, 56}), icon);
  theme::Text(card, "Text", place::TopLeft({400, 92}, {140, -33}), caption, theme::OneLine(theme::Left(theme::kBody)));
  return card;
}

// The cards are named by the prefix and "BGM" or "SE".
void AddVolumes(Node& column, const std::string& prefix) {
  const Place track = place::Right({470, 100}, kControlOffset);
  theme::VolumeSlider(AddSetting(column, prefix + "BGM", "icon_note", TextId::kMusic), "SliderBGM", track);
  theme::VolumeSlider(AddSetting(column, prefix + "SE", "icon_speaker", TextId::kSounds), "SliderSE", track);
}

void AddVibration(CanvasSettingBase& screen, Node& column) {
  Node& card = AddSetting(column, "ImageVibration", "icon_vibration", TextId::kVibration);
  Button& toggle = AddButton(card, "Button", place::Right({170, 92}, kControlOffset), theme::Art("switch_off"));
  // The "on" picture fills the button and covers the "off" one beneath it, so the screen needs
  // just this one picture to show either state.
  screen.imageVibrationButton = &AddPicture(toggle.GetNode(), "ImageOn", place::Fill(), theme::Art("switch_on"));
  toggle.onClick.Add([&screen] { screen.MenuSettingChangeVibration(false); });
}

void AddTwitterLink(Node& column) {
  constexpr auto kGroup = eButtonUniqueType::Etc_L3;
  Node& card = AddSetting(column, "ImageTwi", "icon_post", TextId::kLinkTwitter, 300);
  // This card is 300 high, so a control centred in it would miss the caption. Hung from the top
  // instead, its middle is at 29 + 50 = 79, level with the caption.
  theme::Button(card, "ButtonOauth", TextId::kGetAPin, {kGroup, CanvasHelp::kTwitterPage}, theme::Plain,
                place::TopRight({340, 100}, {kControlOffset.x, -29}));
  // The sign is turned because the band takes a margin, not an offset. That leaves 880 - 80 = 800
  // for the field of 440 and the button of 340, with 20 between them.
  Node& pin = AddBox(card, "Button", place::BottomBand(108, 36, -kControlOffset.x));
  theme::Field(pin, "InputField", place::Left({440, 108})).SetPlaceholder("PIN");
  theme::Button(pin, "ButtonPin", TextId::kLink, {kGroup, CanvasHelp::kTwitterPin}, theme::Primary,
                place::Right({340, 100}));
}

// The screen finds the cards directly under the panel, so the panel stacks them itself, over an empty window.
void BuildSettings(CanvasHelp& screen, Node& panel) {
  constexpr float kTitleRoom = 90;  // what the window has above the cards beyond what it has below them
  Node& room = AddBox(theme::TitledWindow(panel, TextId::kGameSettings), "Room", place::Size(kContentWidth, 0));
  // Must run before the cards are added: it takes what is in the panel so far, the window
  // included, out of the stacking. Run later, it would take out the cards too.
  for (const auto& behind : panel.Children()) IgnoreLayout(*behind);
  const auto& stack = panel.Add<StackLayout>(
      Direction::Vertical, StackStyle{.spacing = 20, .padding = {0, 0, 0, kTitleRoom}, .vAlign = VAlign::Middle});

  AddVolumes(panel, "Image");
  AddVibration(screen, panel);
  theme::Button(AddSetting(panel, "ImageLanguage", "icon_globe", TextId::kLanguage), "Button", {},
                {eButtonUniqueType::Etc_L3, CanvasHelp::kLanguage}, theme::Plain,
                place::Right({340, 100}, kControlOffset));
  AddTwitterLink(panel);
  // Only now are all the cards in the stack. Four of 164, one of 300 and four gaps of 20 make
  // 1036, and the window's empty room gets that height so that it frames them. The title room is
  // subtracted because it is padding of the stack.
  room.SetSize({kContentWidth, stack.PreferredHeight() - kTitleRoom});
}

}  // namespace

void BuildHelp(CanvasHelp& screen) {
  AddPictureSet(HelpDataSpriteListInfo::LanguageSuffixes_jp);
  AddPictureSet(HelpDataSpriteListInfo::LanguageSuffixes_en);
  for (const char* name : {"PanelList", "PanelHelp", "PanelSetting", "PanelLanguage"}) {
    screen.goPanelList.push_back(&theme::Panel(screen.GetNode(), name));
  }
  BuildList(*screen.goPanelList[0]);
  screen.scScrollListHelpData = &BuildTopics(*screen.goPanelList[1]);
  BuildSettings(screen, *screen.goPanelList[2]);
  // The title is a literal in both languages, not a text id like the titles of the other panels.
  screen.scScrollListLanguageData =
      &theme::LanguageList(theme::TitledWindow(*screen.goPanelList[3], "言語 / Language"));
}

// Here the cards go straight into the window, which stacks them itself, so nothing has to be
// measured afterwards. The volume cards are named "TextBGM" and "TextSE", against "ImageBGM" and
// "ImageSE" on the help screen.
void BuildSettingWindow(CanvasSetting& screen) {
  Node& panel = theme::Panel(screen.GetNode(), "PanelWindow");
  screen.goPanelList = {&panel};
  Node& window = theme::TitledWindow(panel, TextId::kGameSettings);
  AddVolumes(window, "Text");
  AddVibration(screen, window);
}

}  // namespace Qb::Kivo

/*
 * Builds the panels of the invitation and concert screens and registers the curtain that a concert
 * opens with. Each public function makes its panels with AddPanel, so the order of those calls
 * fixes both a panel's index in goPanelList and what lies over what. The helpers then fill a
 * panel, and the lists they return are stored in the screen's own fields. List rows are not laid
 * out one by one: a list gets a Template that builds a row on demand. Buttons carry a latch, a
 * group with a value, and texts given an empty caption here are left for later code to fill.
 */
#include "scenes/layouts/ConcertLayout.h"

#include "data/DataSet.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/theme/Lists.h"
#include "screens/concert/CanvasEnsou.h"
#include "screens/concert/CanvasEnsouOpening.h"
#include "screens/invitations/CanvasSyoutai.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;
using Group = eButtonUniqueType;

constexpr float kBarHeight = 144;  // of the buttons along the bottom of a view of the stage
// Distances inward from the bottom right corner, so x is negated where it is used: {-40, 36}.
constexpr Vec2 kBarMargin{40, 36};
constexpr float kCellGap = 18;
constexpr float kChooserWidth = 888;

// emplace_back returns the pointer it has just stored, which is dereferenced for the caller.
// Putting a new call between existing ones shifts the index of each panel after it.
Node& AddPanel(CanvasBase& screen, std::string name) {
  return *screen.goPanelList.emplace_back(&theme::Panel(screen.GetNode(), std::move(name)));
}

// kCellGap serves both between the columns and at the sides, and BuildChoices counts on that when
// it works out its cell width.
GridStyle Cells(Vec2 size, int columns) {
  return {
      .cell = size, .spacing = Vec2(kCellGap), .padding = {kCellGap, 12}, .columns = columns, .hAlign = HAlign::Left};
}

// A rainbow feather and the number "TextNum".
void AddPrice(Node& parent, std::string name, Place where) {
  where.sizeDelta = {172, 64};
  // The size is overwritten above, so callers pass {} for it and only their anchor and offset
  // count.
  Node& tag = theme::Pill(parent, std::move(name), where, theme::kSand).GetNode();
  // The feather ends at 12 + 54 = 66 and the number's box starts at 68, which leaves 172 - 68 - 16
  // = 88 for the number.
  AddPicture(tag, "ImageFeather", place::Left({54, 54}, {12, 0}), theme::PointArt(1));
  theme::Text(tag, "TextNum", place::Fill({68, 0, 16, 0}), {},
              theme::OneLine(theme::Tinted(theme::Style(40), theme::kOrange)));
}

// --- Invitations

// A heading between two rules.
void AddSection(Node& window, std::string name, const Caption& caption) {
  // The heading is inset by 190 at each side, 20 more than the rules are long, so 880 - 2 * 190 =
  // 500 is left for its text.
  Node& section = AddBox(window, std::move(name), place::Size(880, 70));
  theme::Pill(section, "RuleL", place::Left({170, 8}), theme::kSoftTeal);
  theme::Pill(section, "RuleR", place::Right({170, 8}), theme::kSoftTeal);
  theme::Text(section, "Text", place::Fill({190, 0}), caption, theme::OneLine(theme::kBody));
}

void BuildTopWindow(Node& panel) {
  using enum CanvasSyoutai::TopButton;
  // Two cards and the gap make 2 * 432 + 16 = 880, the width of the section headings above them.
  // Change them together.
  constexpr float kCardWidth = 432;
  constexpr float kGap = 16;
  Node& window = theme::TitledWindow(panel, TextId::kInvitations);

  AddSection(window, "TitleMake", TextId::kMakeInvitation);
  Node& makers = theme::Row(window, "PanelMake", kGap);
  // The makers and the two list tiles below share the group Etc_L1, so their values alone tell the
  // four apart.
  const auto addMaker = [&](const char* name, const char* art, int textId, int value) {
    Node& card = theme::Card(makers, name, place::Size(kCardWidth, 496));
    AddPicture(card, "ImageIcon", place::Top({400, 330}, {0, -16}), theme::Art(art));
    theme::Text(card, "Text", place::BottomBand(120, 22, 18), textId, theme::OneLine(theme::Style(38)));
    theme::Wire(card, {Group::Etc_L1, value});
  };
  addMaker("ButtonHiroba", "invite_square", TextId::kShareSquare, kSquare);
  addMaker("ButtonEnsou", "invite_concert", TextId::kChooseStage, kConcert);

  AddSection(window, "TitleLists", TextId::kInvitationList);
  Node& lists = theme::Row(window, "PanelLists", kGap);
  constexpr Vec2 kTile{kCardWidth, 330};
  theme::Tile(lists, "ButtonCreate", "invite_made", TextId::kMadeInvitations, {Group::Etc_L1, kMadeList}, kTile);
  theme::Tile(lists, "ButtonPresent", "invite_received", TextId::kReceivedInvitations, {Group::Etc_L1, kReceivedList},
              kTile);
}

// Used for the row itself and for the grid that places it; the two must agree or rows would
// overlap or drift apart.
constexpr Vec2 kInvitationCell{470, 560};

Node& BuildInvitationRow(Node& parent, bool isReceived) {
  const Place photo = place::Top({430, 430}, {0, -20});
  Node& row = theme::ListRow(parent, kInvitationCell);
  // The well comes before the picture and is 2 smaller on each side, so a loaded picture hides it
  // together with its waiting icon.
  Node& well = theme::Well(row, "ImageWell", place::Top({426, 426}, {0, -22})).GetNode();
  theme::Icon(well, "ImageWaiting", place::Center({140, 140}), "icon_mail", theme::kSoftTeal);
  AddPicture(row, "Image", photo);
  theme::Text(row, "Text", place::BottomLeft({336, 84}, {24, 20}), {}, theme::OneLine(theme::Left(theme::kSmall)));
  theme::Badge(row, "ImageLabel (0)", place::TopLeft({290, 60}, {32, -32}), {});
  // Rows of the list of made invitations have no "ImageLabel (1)" at all, so code that fills rows
  // must not expect it there.
  if (isReceived) {
    theme::Badge(row, "ImageLabel (1)", place::BottomRight({260, 58}, {-32, 122}), TextId::kSessionOk, theme::kTeal);
  }
  // Each row is built with the same latch, value 0, so the latch as set here does not tell which
  // row was tapped.
  theme::IconButton(row, "ButtonCloseMini", "icon_trash", {Group::Etc_L5, 0}, place::BottomRight({86, 86}, {-18, 16}));
  return row;
}

ScrollRectPlus& BuildInvitationList(Node& panel, bool isReceived) {
  theme::Page(panel, isReceived ? TextId::kReceivedInvitations : TextId::kMadeInvitations);
  // The picture is a child of the text, so switching "EmptyText" on or off takes both along.
  Node& empty = theme::Text(panel, "EmptyText", place::Center({900, 90}, {0, -130})).GetNode();
  AddPicture(empty, "ImageIcon", place::Bottom({320, 320}, {0, 110}),
             theme::Art(isReceived ? "invite_received" : "invite_made"));
  // Captured by value, because the list can call the template after this function has returned.
  const Template row = [isReceived](Node& parent) -> Node& { return BuildInvitationRow(parent, isReceived); };
  // The top inset is 12 short of kPageTop, and Cells pads the grid by 12, so the first row starts
  // level with kPageTop while rows can scroll a little beyond it.
  return theme::List(panel, "ScrollView", place::Fill({43, theme::kPageBottom, 30, theme::kPageTop - 12}), row,
                     Cells(kInvitationCell, 2));
}

void BuildConcertOffer(Node& panel) {
  using enum CanvasSyoutai::ConcertButton;
  theme::CafeCounters(panel);
  theme::PageBackButton(panel);
  // The row is given no size of its own. Axes::Both fits it to its buttons, 370 + 18 + 456 = 844
  // wide and 144 high.
  Node& buttons = AddRow(panel, "PanelButtons", place::BottomRight({0, 0}, {-kBarMargin.x, kBarMargin.y}),
                         {.spacing = 18}, Axes::Both);
  theme::Button(buttons, "ButtonButai", TextId::kChangeStage, {Group::Etc_L3, kStages}, theme::Plain,
                place::Size(370, kBarHeight));
  Node& create = theme::Button(buttons, "ButtonCreate", TextId::kMakeInvitation, {Group::Etc_L3, kCreate},
                               theme::Accent, place::Size(456, kBarHeight));
  // The tag is 64 high and raised by 44, so its lowest 20 overlap the button and the rest stands
  // above it.
  AddPrice(create, "ImagePrice", place::TopRight({}, {-24, 44}));
}

Node& BuildStageRow(Node& parent) {
  // A width of 852 leaves 18 at either side in a box of kChooserWidth.
  Node& row = theme::ListRow(parent, {852, 330});
  AddPicture(row, "ImageBG", place::Left({429, 286}, {20, 3}));
  Node& line = theme::Pill(row, "ImageLine", place::Right({340, 6}, {-32, 0}), theme::kMint).GetNode();
  theme::Text(line, "TextName", place::Bottom({340, 80}, {0, 20}), {}, theme::OneLine(theme::kBody));
  AddPrice(row, "ImageHane", place::Right({}, {-120, -64}));
  // Added last and filling the row but for a rim of 8, so that its shade covers the picture, the
  // name and the price of a locked stage.
  theme::Well(row, "ImageLock", place::Fill(8), theme::kShade);
  return row;
}

// A window over a view of the stage, with its heading in "ImageWindow/Text". Gives the box for a list "ScrollView".
Node& BuildChooser(Node& panel, const Caption& title, float tallest) {
  Node& window = theme::TitledWindow(panel, title);
  // TitledWindow calls its heading "TextTitle". After this line a lookup by that name no longer
  // finds it.
  window.At("TextTitle").name = "Text";
  return theme::ListBox(window, kChooserWidth, 0, tallest);
}

// --- The concert

Node& BuildChoiceRow(Node& parent, Vec2 size, const char* captionName) {
  // The bird list and the effect list look their caption up under different names, hence
  // captionName; the rest of the row is the same for both.
  Node& row = theme::ListRow(parent, size);
  theme::Well(row, "ImageWell", place::TopBand(180, 14, 14));
  AddPicture(row, "ImageIcon", place::Top({164, 164}, {0, -22}));
  theme::Text(row, captionName, place::BottomBand(72, 84, 14), {}, theme::Verbatim(theme::Style(38)));
  AddPrice(row, "ImageHane", place::Bottom({}, {0, 20}));
  // The disc and its tick hang from the outline, so "ImageCheck" is the one node to switch for
  // marking a row as chosen.
  Node& check = theme::Outline(row, "ImageCheck", place::Fill()).GetNode();
  Node& disc = theme::Pill(check, "ImageDisc", place::TopRight({76, 76}, {-6, -6}), theme::kOrange).GetNode();
  theme::Icon(disc, "ImageIcon", place::Center({52, 52}), "icon_check", kWhite);
  return row;
}

ScrollRectPlus& BuildChoices(Node& panel, const Caption& title, int columns, float tallest, const char* captionName) {
  // Solves columns * cell + (columns + 1) * gap = width for the cell. Three columns give (888 -
  // 18) / 3 - 18 = 272, and 3 * 272 + 4 * 18 is 888 again; two columns give 417.
  const Vec2 cell{(kChooserWidth - kCellGap) / columns - kCellGap, 352};
  // The copy holds the pointer captionName, not its characters, so callers must pass a string that
  // outlives the list, such as a literal.
  const Template row = [=](Node& parent) -> Node& { return BuildChoiceRow(parent, cell, captionName); };
  return theme::List(BuildChooser(panel, title, tallest), "ScrollView", place::Fill(), row, Cells(cell, columns));
}

void BuildConcertButtons(Node& panel) {
  theme::PageBackButton(panel);
  theme::IconTextButton(panel, "ButtonSession", "icon_note", TextId::kStartASession,
                        {Group::Etc_L1, CanvasEnsou::kSessionButton},
                        place::BottomRight({540, kBarHeight}, {-kBarMargin.x, kBarMargin.y}), theme::Primary);
}

// The concert's own buttons stay on during a session, so the editor's sheet lies over them.
Place EditorSheet() { return place::Bottom({1056, 372}, {0, 8}); }

void BuildEditor(Node& panel) {
  using enum CanvasEnsou::EditorButton;
  constexpr Vec2 kTile{316, 296};
  theme::CafeCounters(panel);
  theme::IconButton(panel, "ButtonClose", "icon_close", theme::kBack, place::TopRight({132, 132}, {-32, -28}));
  // Takes the same place as the frame that BuildConcert puts in "PanelWindowBG", so the tiles land
  // on it although they are in another panel. Three tiles need 3 * 316 + 2 * 16 = 980 of its 1056.
  Node& tiles = AddRow(panel, "PanelMain", EditorSheet(), {.spacing = 16, .vAlign = VAlign::Middle});
  theme::Tile(tiles, "Button (0)", "session_members", TextId::kCallMembers, {Group::Etc_L2, kCallMembers}, kTile);
  theme::Tile(tiles, "Button (1)", "effect_003", TextId::kAddAnEffect, {Group::Etc_L2, kAddEffect}, kTile);
  Node& share =
      theme::Tile(tiles, "Button (2)", "menu_invitations", TextId::kMakeInvitation, {Group::Etc_L2, kShare}, kTile);
  AddPrice(share, "ImagePrice", place::TopRight({}, {8, 24}));
}

void BuildSeatChoice(Node& panel) {
  Node& banner = theme::Face(panel, "ImageWindow", place::Top({860, 130}, {0, -44}));
  theme::Text(banner, "Text", place::Fill({50, 14, 50, 8}), TextId::kTapAPlaceForMember, theme::OneLine(theme::kBody));
  theme::PageBackButton(panel);
}

// The sign greets the audience in a spotlight and is flown out; then the curtain is drawn.
TweenClip CurtainClip() {
  using enum TweenTrack::Property;
  // The sign starts to leave just before kPart, when the curtains begin to gather. They are
  // narrowest at kOpen, and the last slides end at kEnd. Tracks find their targets by name, so the
  // names must match the nodes in BuildCurtain.
  constexpr float kPart = 1.5f, kOpen = 2.9f, kEnd = 3;
  // At 0.3 a half 560 wide is only 168 wide, so the slide of 200 takes it wholly past its edge.
  // The valance likewise rises 290, more than its height of 280.
  const Curve gather = Eased({{kPart, 1}, {kOpen, 0.3f}});
  return {{
      {Scale, Eased({{0.3f, 0}, {0.65f, 1.08f}, {0.8f, 1}}), "Sign"},
      {Rotation, Eased({{0.5f, -5}, {0.9f, 3}, {1.3f, -1.5f}, {1.7f, 0}}), "Sign"},
      {OffsetY, Eased({{1.45f, 0}, {1.6f, -40}, {2.3f, 1400}}), "Sign"},
      {Alpha, Eased({{0.1f, 0}, {0.5f, 1}, {kPart, 1}, {1.9f, 0}}), "Spotlight"},
      {ScaleX, gather, "CurtainL"},
      {ScaleX, gather, "CurtainR"},
      {OffsetX, Eased({{2.1f, 0}, {kEnd, -200}}), "CurtainL"},
      {OffsetX, Eased({{2.1f, 0}, {kEnd, 200}}), "CurtainR"},
      {OffsetY, Eased({{2.4f, 0}, {kEnd, 290}}), "Valance"},
  }};
}

Node& BuildCurtain(Node& parent) {
  // The halves make 1120 together, so on a view as wide as the valance, 1080, they overlap by 40
  // and leave no slit in the middle.
  constexpr Vec2 kHalf{560, 1920};
  Node& root = AddBox(parent, "Curtain");
  // Starting at 1 with a width of -1 reads the picture from right to left, so one picture serves
  // as both halves.
  AddPicture(root, "CurtainR", place::Right(kHalf), theme::Art("curtain")).SetUvRect({1, 0, -1, 1});
  AddPicture(root, "CurtainL", place::Left(kHalf), theme::Art("curtain"));
  AddPicture(root, "Spotlight", place::Center({1060, 1060}), theme::Art("spotlight"));
  Node& sign = AddPicture(root, "Sign", place::Center({800, 620}, {0, 40}), theme::Art("concert_sign")).GetNode();
  theme::Text(sign, "Text", place::BottomBand(200, 62, 90), TextId::kConcert, theme::OneLine(theme::Style(112)));
  AddPicture(root, "Valance", place::Top({1080, 280}), theme::Art("valance"));

  // The clip is stored under the same key that playOnEnable names, so the curtain starts by itself
  // when it is switched on.
  auto& player = root.Add<TweenPlayer>().Define(EnsouOpeningDataTemplateScObject::kClip, CurtainClip());
  player.playOnEnable = EnsouOpeningDataTemplateScObject::kClip;
  return root;
}

}  // namespace

void BuildInvitations(CanvasSyoutai& screen, const Stage& stage) {
  screen.ccsCafeOneCapture = stage.invitationRig;
  BuildTopWindow(AddPanel(screen, "PanelWindow"));
  screen.scScrollListSyoutaiPresentData = &BuildInvitationList(AddPanel(screen, "PanelPresent"), true);
  screen.scScrollListSyoutaiCreateData = &BuildInvitationList(AddPanel(screen, "PanelCreate"), false);
  BuildConcertOffer(AddPanel(screen, "PanelEnsouTop"));
  // The limit of 710 has room for two stage rows of 330, but not for three.
  Node& stages = BuildChooser(AddPanel(screen, "PanelButaiList"), TextId::kChangeStage, 710);
  screen.scScrollListButaiData = &theme::List(stages, "ScrollView", place::Fill(), BuildStageRow);
}

void BuildConcert(CanvasEnsou& screen, const Stage& stage) {
  // Both fields share one rig, the same one the invitation screen uses, so a change made to it
  // through one is seen by the others.
  screen.ccsCafeOneCapture = screen.scCameraCaptureSupportSession = stage.invitationRig;
  // Pictures go in by the order of the table, not by ID. They are appended, so building the same
  // screen twice would double them.
  for (const StageEffectData& effect : DataSet::StageEffect) {
    screen.effectPictures.push_back(theme::Art(NumberedName("effect_", effect.ID)));
  }
  BuildConcertButtons(AddPanel(screen, "PanelTop"));
  // The frame has a panel of its own between the concert's buttons and the editor, so it can be
  // shown without the editor's tiles.
  theme::Frame(AddPanel(screen, "PanelWindowBG"), "ImageWindow", EditorSheet());
  BuildEditor(AddPanel(screen, "PanelWindow"));
  // A long list of birds is cut off in the middle of a row, to show that there is more.
  screen.scScrollListCharaChangeData = &BuildChoices(AddPanel(screen, "PanelCharaList"), {}, 3, 1300, "TextName");
  // The limit of 1490 takes four whole rows, 4 * 352 + 3 * 18 + 2 * 12 = 1486. At 1300 the fourth
  // row of the birds, which starts at 1122, shows about half.
  screen.scScrollListAddEffectData =
      &BuildChoices(AddPanel(screen, "PanelEffectList"), TextId::kChooseEffect, 2, 1490, "Text");
  BuildSeatChoice(AddPanel(screen, "PanelPlaceSel"));
}

// The panel stays empty. What is stored is the function BuildCurtain, not a finished curtain, and
// whoever looks the asset up under kPath calls it to get one. The library takes over the pointer,
// so openings must not be used after the move.
void BuildConcertOpening(CanvasEnsouOpening& screen) {
  AddPanel(screen, "PanelWindow");
  auto openings = std::make_shared<EnsouOpeningDataTemplateScObject>();
  openings->templates = {BuildCurtain};
  DataAssetLibrary::Instance()->Add(EnsouOpeningDataTemplateScObject::kPath, std::move(openings));
}

}  // namespace Qb::Kivo

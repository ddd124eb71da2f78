/*
 * Builds the song window and the place window from one frame, with a scrolling list whose rows
 * come from a template. The two differ in the row builder, and both kinds of row share the block
 * with the name, price and owned mark. The builders leave names, prices and pictures empty and
 * give the screen a pointer to its list for filling it. SongRowLook then keeps a song row's cover
 * and preview icon in step with the row's button and the music player.
 */
#include "scenes/layouts/UnlockListLayout.h"

#include "data/Define.h"
#include "game/music/CafeMusicPlayer.h"
#include "game/save/KivoOtherSaveData.h"
#include "scenes/theme/Lists.h"
#include "screens/places/CanvasPlace.h"
#include "screens/songs/CanvasMusic.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;

constexpr float kRowWidth = 860;
// Only a starting value: every row is built with index 0 and needs its own index afterwards.
constexpr Latch kSample{eButtonUniqueType::Etc_L3, 0};

// Dresses a row for the song that its preview button stands for, and shows whether that preview is playing.
class SongRowLook : public Component {
 public:
  void OnEnable() override {
    // The index is read only on enabling, so it must be set on the button before that; a later
    // change shows once the row is enabled again.
    song = GetNode().At<ButtonEtcAnimation>("ButtonMenu").SelectIndex;
    GetNode().At<Image>("ImageCover").SetSprite(theme::Art(NumberedName("song_cover_", song)));
  }

  void OnUpdate() override {
    const bool now = CafeMusicPlayer::Instance()->m_nowPlayMusicIndex == song;
    // The exchange stores the new state and returns the old one, so the icon changes only when the
    // state does. When the player goes from song 2 to song 3, row 2 gets the play icon back and
    // row 3 the stop icon. The initial false matches the icon_play that the row is built with.
    if (std::exchange(plays, now) == now) return;
    GetNode().At<Image>("ButtonMenu/ImageIcon").SetSprite(theme::Art(plays ? "icon_stop" : "icon_play"));
  }

 private:
  int song = 0;
  bool plays = false;
};

ScrollRectPlus& BuildListWindow(CanvasUnlockList& screen, const Caption& title, Template row) {
  Node& panel = theme::Panel(screen.GetNode(), "PanelWindow");
  // The list window is the first panel of its screen; BuildPlaces adds its trial panel after it.
  screen.goPanelList.push_back(&panel);
  theme::Backdrop(panel, "PanelFadeScreen", theme::kBack);
  Node& window = theme::Frame(panel, "ImageWindow", place::Center({960, 1620}, {0, -70}));
  theme::Text(window, "TextTitle", place::TopBand(90, 46, 90), title, theme::kHeading);
  theme::CloseButton(window);
  return theme::List(window, "ScrollView", place::Fill({40, 48, 40, 146}), std::move(row));
}

// The name stands on a rule whose left end is at `at`; the price tag or the owned mark hangs below it.
void AddNameAndPrice(Node& row, Vec2 at, float width) {
  Node& line = AddImage(row, "ImageLine", place::Left({width, 4}, at), {}, theme::kMint).GetNode();
  theme::Text(line, "TextName", place::Bottom({width, 76}, {0, 8}), {}, theme::OneLine(theme::Left(theme::kBody)));
  // The tag and the owned mark share this point, so a row can show only one of them legibly. The
  // tag is 72 high and centred 52 below the rule, which leaves its top edge 16 under the rule's
  // middle.
  const Vec2 below = at - Vec2(0, 52);
  Node& tag =
      AddPicture(row, "ImageHane", place::Left({72, 72}, below), theme::PointArt(PointType::kRainbow)).GetNode();
  theme::Text(tag, "TextNum", place::Left({180, 72}, {84, 0}), {},
              theme::OneLine(theme::Left(theme::Tinted(theme::Style(52), theme::kOrange))));
  theme::Badge(row, "ImageGet", place::Left({200, 56}, below), TextId::kOwned, theme::kSoftTeal);
}

Node& BuildSongRow(Node& parent) {
  constexpr Vec2 kRowSize{kRowWidth, 226};
  Node& row = theme::ListRow(parent, kRowSize);
  theme::Well(row, "ImagePlay", place::Fill({8, 14, 8, 8}), theme::kSand);
  AddPicture(row, "ImageCover", place::Left({184, 184}, {20, 3}));
  // The cover spans 20 to 204 across, the padlock 144 to 220, so the lock hangs over the cover's
  // lower right corner.
  AddPicture(row, "ImageLock", place::Left({76, 76}, {144, -56}), theme::Art("padlock"));
  AddNameAndPrice(row, {236, 8}, 450);
  theme::IconButton(row, "ButtonMenu", "icon_play", kSample, place::Right({124, 124}, {-28, 0}), theme::Primary);
  // Added last, as it finds the button and the cover by their names in the finished row.
  row.Add<SongRowLook>();
  return row;
}

Node& BuildPlaceRow(Node& parent) {
  Node& row = theme::ListRow(parent, {kRowWidth, 454});
  // The middle of the 600 x 400 picture, in a mount.
  theme::Well(row, "ImageMount", place::Left({484, 412}, {18, 3}));
  // Takes 0.792 of the width, about 475 of 600 pixels, and leaves 0.104 off at each side. 475 to
  // 400 is the same ratio as 456 to 384, so the picture is not distorted.
  AddPicture(row, "ImageBG", place::Left({456, 384}, {32, 3})).SetUvRect({0.104f, 0, 0.792f, 1});
  AddPicture(row, "ImageLock", place::TopLeft({96, 96}, {42, -44}), theme::Art("padlock"));
  AddNameAndPrice(row, {526, 122}, 304);
  Node& sounds = AddRow(row, "SoundIcons", place::Left({0, 0}, {526, -30}), {.spacing = 14}, Axes::Both);
  for (const char* name : {"Image (0)", "Image (1)"}) AddPicture(sounds, name, place::Size(92, 92));
  theme::Button(row, "ButtonTrial", TextId::kTryIt, kSample, theme::Primary, place::BottomRight({304, 96}, {-30, 30}));
  return row;
}

}  // namespace

void BuildSongs(CanvasMusic& screen) {
  screen.scScrollListMusicData = &BuildListWindow(screen, TextId::kSongs, BuildSongRow);
}

void BuildPlaces(CanvasPlace& screen) {
  screen.scScrollListPlaceData = &BuildListWindow(screen, TextId::kPlaces, BuildPlaceRow);
  // A panel beside the list window, not inside it, so the badge and the back button can show while
  // the window is hidden.
  Node& trial = theme::Panel(screen.GetNode(), "PanelTrial");
  screen.goPanelList.push_back(&trial);
  theme::Badge(trial, "ImageTrial", place::Top({520, 100}, {0, -50}), TextId::kJustVisiting);
  theme::PageBackButton(trial);
}

}  // namespace Qb::Kivo

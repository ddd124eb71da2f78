/*
 * Makes the song list and the titles. kRows and kTitles hold the data, and BuildSong() turns one
 * row into one song whose GroupID and TextID are both the row's number. The songs stay in a
 * writable vector behind Songs(), which SetStoreLinks() changes later, while readers reach the
 * same vector through the const table.
 */
#include "data/music/MusicData.h"

#include <utility>

#include "data/Define.h"
#include "data/NameTexts.h"

namespace Qb::Kivo {
namespace {

constexpr int kNoGuest = -1;

struct Row {
  int price;
  const char* guestTexture = "";
  DataPoint guestPosition{};
  const char* guestSound = "";
  int guestAppText = kNoGuest;
};

// By song number. A row left out at the end would still compile, as a song with price 0 and no
// guest.
constexpr Row kRows[kMusicCount] = {
    {0},
    {30},
    {30},
    {30},
    {166, "vosk_icon", {120, -15}, "se15_vosk", 375},
    {222, "brimble_icon", {110, -60}, "se14_brimble", 374},
    {300, "tarnel_icon", {120, -8}, "se16_tarnel", 376},
    {30},
    {70},
};

constexpr NameRow kTitles[] = {
    {0, {"きぼらのテーマ", "Theme of Kivora", "Kivora的主題", "Kivora的主题", "Thème de Kivora"}},
    {1, {"ともだちワルツ", "Friend's Waltz", "朋友的圓舞曲", "朋友的圆舞曲", "Valse de l'ami"}},
    {2, {"おだやかな旅", "Peaceful journey", "和平之旅", "和平之旅", "Voyage paisible"}},
    {3, {"どたばたマーチ", "Slapstick march", "蜻蜓點水式行進", "蜻蜓点水式行进", "Marche burlesque"}},
    {4, {"ぼすくのテーマ", "Theme of Vosk", "Vosk的主題", "Vosk的主题", "Thème de Vosk"}},
    {5, {"ぶりむるのテーマ", "Theme of Brimble", "Brimble的主題", "Brimble的主题", "Thème de Brimble"}},
    {6, {"たるねるのテーマ", "Theme of Tarnel", "Tarnel的主題", "Tarnel的主题", "Thème de Tarnel"}},
    {7, {"かっこうワルツ", "The Cuckoo Waltz", "杜鵑華爾茲", "杜鹃华尔兹", "La valse du coucou"}},
    {8, {"コンドルは飛んでいく", "El Cóndor Pasa", "老鷹之歌", "老鹰之歌", "Le condor passe"}},
};

MusicData BuildSong(int song) {
  const Row& row = kRows[song];
  return {
      .GroupID = song,
      .TextID = song,
      .FileName = NumberedName("bgm", song) + "_sample",
      .Price = row.price,
      .GuestTextureName = row.guestTexture,
      .GuestPosition = row.guestPosition,
      .GuestSeName = row.guestSound,
      .localizeId = row.guestAppText,
  };
}

std::vector<MusicData>& Songs() {
  static std::vector<MusicData> songs = RowsByID<kMusicCount, BuildSong>();
  return songs;
}

const std::vector<MusicData>& ReadSongs() { return Songs(); }

std::vector<BgmDataText> BuildTitles() { return NameTexts<BgmDataText>(kTitles); }

}  // namespace

// Uses ReadSongs, not BuiltOnce, so that the table reads the very vector that SetStoreLinks()
// writes to.
constinit const Table<MusicData> MusicDataSet::MusicDataList{ReadSongs};
constinit const Table<BgmDataText> BgmDataTextSet::BgmDataTextList{BuiltOnce<BuildTitles>};

void MusicDataSet::SetStoreLinks(int song, std::string iOSLink, std::string androidLink) {
  // Contains() has to come first, as it guards the index. Only songs 4, 5 and 6 have a guest, so a
  // call for song 0 changes nothing.
  if (!MusicDataList.Contains(song) || MusicDataList[song].localizeId == kNoGuest) return;
  Songs()[song].iOSLink = std::move(iOSLink);
  Songs()[song].androidLink = std::move(androidLink);
}

}  // namespace Qb::Kivo

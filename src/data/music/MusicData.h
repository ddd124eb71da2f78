// The nine songs and their titles. Three are crossovers that bring a guest from another app into the menu.
#pragma once

#include <array>
#include <string>

#include "data/DataPoint.h"
#include "data/Table.h"

namespace Qb::Kivo {

inline constexpr int kMusicCount = 9;

struct MusicData {
  int GroupID = 0;  // the song's number and index
  int TextID = 0;
  std::string FileName;  // the preview clip
  int Price = 0;         // rainbow feathers

  // Without a guest the texts are empty and localizeId is -1.
  std::string GuestTextureName;
  DataPoint GuestPosition;  // anchored position in layout pixels
  std::string GuestSeName;
  int localizeId = 0;  // the system text that names the guest's app
  std::string iOSLink;
  std::string androidLink;

  const std::string& storeLink() const { return androidLink; }
};

struct BgmDataText {
  std::array<std::string, 10> Name;  // by TextID
};

struct MusicDataSet {
  static const Table<MusicData> MusicDataList;

  // A guest's store pages are settings, so they are handed in at start-up and are empty until then. A song without a
  // guest keeps none.
  static void SetStoreLinks(int song, std::string iOSLink, std::string androidLink);
};

struct BgmDataTextSet {
  static const Table<BgmDataText> BgmDataTextList;  // by language
};

}  // namespace Qb::Kivo

// The places that a scene can stand on: squares for the café and stages for concerts. A place's ID is its index here
// and the background number of saves, photos and invitations.
#pragma once

#include <array>
#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

// Values of PlaceData::Type.
struct PlaceKind {
  static constexpr int kInactive = -1;
  static constexpr int kSquare = 0;
  static constexpr int kStage = 1;
};

inline constexpr int kPlaceCount = 51;
inline constexpr int kSquareCount = 3;    // places 0 to 2
inline constexpr int kFirstStageID = 30;  // from here on every ID counts as a stage, whatever its Type

// The seats, where goods stand and birds sit, are a scene's slots 3 to 7.
inline constexpr int kFirstSeat = 3;
inline constexpr int kSeatCount = 5;

struct PlaceData {
  int ID = 0;
  int Type = 0;  // PlaceKind
  std::string FileName;
  int TextID = 0;
  int SoundEffectID = 0;        // 0 none, 1 reverb
  std::string AmbientFileName;  // empty for none
  int Price = 0;                // rainbow feathers: a square's price, a stage's surcharge
};

struct PlaceDataText {
  std::array<std::string, 70> Name;  // by TextID
};

struct PlaceDataSet {
  static const Table<PlaceData> PlaceDataList;
};

struct PlaceDataTextSet {
  static const Table<PlaceDataText> PlaceDataTextList;  // by language
};

}  // namespace Qb::Kivo

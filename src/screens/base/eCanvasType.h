// The screens of the main scene, by their place in the controller's list.
#pragma once

namespace Qb::Kivo {

enum class eCanvasType {
  None = -1,
  Main = 0,  // the café
  Menu = 1,
  Zukan = 2,  // the picture book
  Shop = 3,
  Help = 4,
  Setting = 5,
  Hati = 6,
  Album = 7,
  Collection = 8,
  Goods = 9,
  Syoutai = 10,  // invitations
  Ads = 11,
  Place = 12,
  Orei = 13,  // the gift log
  Music = 14,
  Ensou = 15,     // the concert
  MusicIns = 16,  // the steel pan
  System = 17,    // the dialog
  Loading = 18,
};
inline constexpr int kCanvasTypeCount = 19;

}  // namespace Qb::Kivo

// The numbers that the tutorial's scripts, its texts and the screens agree on.
#pragma once

namespace Qb::Kivo {

// The action that a script waits for. Those up to SusWaiting are saved as the tutorial's progress.
enum class TutorialWaitType {
  None = -1,
  MenuOpen = 0,
  MenuShop = 1,
  ShopRight = 2,
  ShopSel = 3,
  ShopBuy = 4,
  ShopBuyYes = 5,
  ShopOK = 6,
  ShopBack = 7,
  MenuGoods = 8,
  GoodsSelGoods = 9,
  GoodsSet = 10,
  GoodsHiroba = 11,
  GoodsWaiting = 12,
  GoodsSelGohan = 13,
  SusWaiting = 14,  // for the player to leave the game and come back
  ResWaiting = 15,  // for the café to be at rest
  SusumeSel = 16,
  SusumeMenu = 17,
  NameSet = 18,
};

enum class TutorialTextID {
  Welcome = 0,
  NameTitle = 1,
  NameConfilm = 2,
  HirobaReserve = 3,
  MenuOpen = 4,
  ShopSel = 5,
  MenuGoods = 6,
  GoodsHiroba = 7,
  GoodsSelGohan = 8,
  SusWaiting1 = 9,
  SusWaiting2 = 10,
  SusumeSel = 11,
  TutoEnd1 = 12,
  TutoEnd2 = 13,
  TutoEnd3 = 14,
  Shoutai = 15,
  Ensou = 16,
  Session1 = 17,
  Session2 = 18,
  SuzumeCommand = 19,
  BgmChange = 20,
  Instrument1 = 21,
  Instrument2 = 22,
};

// The tips. Each is also the bit of the saved advice flags that says it has been shown.
enum class AdviceID { Shoutai = 0, Ensou = 1, Session = 2, SuzumeCommand = 3, BgmChange = 4, Instrument = 5 };
inline constexpr int kAdviceCount = 6;

}  // namespace Qb::Kivo

// What a button writes into the latch when it is pressed, and what a screen asks
// the latch for.
#pragma once

#include <cstdint>

namespace Qb::Kivo {

enum class eButtonActionType : int32_t {
  Default = 0,  // writes nothing
  Yes = 1,
  No = 2,
  Select = 3,
  Unique = 4,  // answers with its group
  List = 5,
  UniqueSelect = 6,  // answers with its index, to polls of its group
};

// The group of a button. Within a group the index tells the buttons apart.
enum class eButtonUniqueType : int32_t {
  None = -1,
  Close = 900,
  Back = 901,
  Share = 910,
  Option = 911,
  Scrap_Photo = 1000,
  Scrap_L1 = 1001,
  Scrap_L2 = 1002,
  Scrap_L3 = 1003,
  Scrap_L4 = 1004,
  Scrap_Shot = 1010,
  Scrap_Share = 1011,
  Scrap_Menu = 1012,
  Cafe_L1 = 2000,
  Cafe_L2 = 2001,
  Cafe_L3 = 2002,
  Cafe_L4 = 2003,
  Map_L1 = 3000,
  Map_L2 = 3001,
  Map_L3 = 3002,
  MapUI_L1 = 3050,
  MapUI_L2 = 3051,
  MapUI_L3 = 3052,
  Menu_L1 = 3100,
  Menu_L2 = 3101,
  LR_L1 = 4000,
  LR_L2 = 4001,
  LR_L3 = 4002,
  Music_L1 = 4100,
  Music_L2 = 4101,
  Music_L3 = 4102,
  Music_L4 = 4103,
  Music_L5 = 4104,
  Etc_L1 = 9000,
  Etc_L2 = 9001,
  Etc_L3 = 9002,
  Etc_L4 = 9003,
  Etc_L5 = 9004,
  Etc_Menu = 9100,
};

// What a poll answers when nothing of its kind was pressed.
inline constexpr int kNoButton = -1;

// A button's wiring as a layout gives it: Latch{Back, 1}.
struct Latch {
  eButtonUniqueType group = eButtonUniqueType::None;
  int index = 0;
  eButtonActionType action = eButtonActionType::UniqueSelect;
};

struct sButtonData {
  int GroupIndex = -1;
  bool InputYesNo = false;
  bool InputResultYesNo = false;
  bool InputSelect = false;
  int SelectIndex = -1;
  bool InputUnique = false;
  bool InputUniqueType = false;
  eButtonUniqueType UniqueType = eButtonUniqueType::None;

  void Initialize() { *this = {}; }
};

}  // namespace Qb::Kivo

// The sprite animations. A file name is "XmlAnim_Kivora_" and the data name. Photos store an animation as its index in
// this order, so a new one may only be added at the end of PhotoFileList.
#pragma once

#include <string>

#include "data/Table.h"
#include "data/names/NameList.h"

// clang-format off
#define KIVORA_POSE(X, n, POSE, pose) X(XMLANIM_KIVORA_KIVO_##n##_##POSE, kivo_##n##_##pose)
#define KIVORA_POSE_1 KIVORA_POSE
#define KIVORA_POSE_0(X, n, POSE, pose)

// The four flags say whether bird n has the poses that not every bird has.
#define KIVORA_BIRD(X, n, CAPED, RINGED, VANED, NESTLED) \
  KIVORA_POSE_##CAPED(X, n, CAPE, cape) KIVORA_POSE_##CAPED(X, n, CAPE_USIRO, cape_usiro) \
  KIVORA_POSE_##RINGED(X, n, DONUT, donut) \
  KIVORA_POSE(X, n, ENSOU, ensou) \
  KIVORA_POSE_##VANED(X, n, KAZAMI, kazami) \
  KIVORA_POSE(X, n, KIME, kime) \
  KIVORA_POSE(X, n, MOUHU_AO, mouhu_ao) KIVORA_POSE(X, n, MOUHU_AO_USIRO, mouhu_ao_usiro) \
  KIVORA_POSE(X, n, MOUHU_EX, mouhu_ex) KIVORA_POSE(X, n, MOUHU_EX_USIRO, mouhu_ex_usiro) \
  KIVORA_POSE(X, n, MOUHU_KI, mouhu_ki) KIVORA_POSE(X, n, MOUHU_KI_USIRO, mouhu_ki_usiro) \
  KIVORA_POSE(X, n, MOUHU_PI, mouhu_pi) KIVORA_POSE(X, n, MOUHU_PI_USIRO, mouhu_pi_usiro) \
  KIVORA_POSE_##NESTLED(X, n, OSAMARU_USHIRO, osamaru_ushiro) \
  KIVORA_POSE(X, n, PARTY, party) \
  KIVORA_POSE(X, n, SUWARU, suwaru) KIVORA_POSE(X, n, SUWARU_USHIRO, suwaru_ushiro) KIVORA_POSE(X, n, TATI, tati) \
  KIVORA_POSE(X, n, TATI_USHIRO, tati_ushiro)

#define KIVORA_XMLANIM_NAMES(X) \
  KIVORA_NAMES_5(X, XMLANIM_KIVORA_GOHAN_00, gohan_00) \
  KIVORA_NAMES_35(X, XMLANIM_KIVORA_GOODS_, goods_) \
  X(XMLANIM_KIVORA_OTHER_000_ANIME, other_000_anime) \
  X(XMLANIM_KIVORA_SUZUME_000_ANIME, suzume_000_anime) \
  X(XMLANIM_KIVORA_SUZUME_000_ENSOU, suzume_000_ensou) \
  KIVORA_BIRD(X, 000, 1, 0, 1, 1) KIVORA_BIRD(X, 001, 1, 1, 1, 1) KIVORA_BIRD(X, 002, 1, 0, 1, 0) \
  KIVORA_BIRD(X, 003, 1, 0, 1, 0) KIVORA_BIRD(X, 004, 1, 1, 1, 1) KIVORA_BIRD(X, 005, 1, 1, 1, 1) \
  KIVORA_BIRD(X, 006, 1, 0, 1, 0) KIVORA_BIRD(X, 007, 0, 0, 0, 0) KIVORA_BIRD(X, 008, 0, 0, 1, 0) \
  KIVORA_BIRD(X, 009, 0, 0, 1, 0) KIVORA_BIRD(X, 010, 1, 0, 1, 0) KIVORA_BIRD(X, 011, 0, 0, 1, 0) \
  KIVORA_BIRD(X, 012, 1, 0, 1, 0) KIVORA_BIRD(X, 013, 1, 0, 1, 0) KIVORA_BIRD(X, 014, 1, 1, 1, 1) \
  KIVORA_BIRD(X, 015, 1, 0, 1, 1) KIVORA_BIRD(X, 016, 1, 0, 1, 0) KIVORA_BIRD(X, 017, 1, 0, 1, 1) \
  KIVORA_BIRD(X, 018, 1, 0, 0, 0) KIVORA_BIRD(X, 019, 1, 1, 1, 1) KIVORA_BIRD(X, 020, 1, 0, 0, 0) \
  KIVORA_BIRD(X, 021, 1, 0, 0, 0) KIVORA_BIRD(X, 022, 1, 0, 0, 0) KIVORA_BIRD(X, 023, 1, 1, 1, 1) \
  KIVORA_BIRD(X, 024, 1, 0, 1, 0) KIVORA_BIRD(X, 025, 1, 0, 0, 0) KIVORA_BIRD(X, 026, 1, 1, 1, 1) \
  KIVORA_BIRD(X, 027, 1, 0, 1, 1)
#define KIVORA_XMLANIM_CONSTANT(ID, name) static constexpr char name[] = "XmlAnim_Kivora_" #name;
// clang-format on

namespace Qb::Kivo {

struct XmlAnim_Kivora_Names {
  enum eXmlAnim_Kivora_Names : int { KIVORA_XMLANIM_NAMES(KIVORA_NAME_ID) XMLANIM_KIVORA_ENUM_MAX };

  KIVORA_XMLANIM_NAMES(KIVORA_XMLANIM_CONSTANT)

  // Empty for an index without a name.
  static std::string GetFileName(int index);
  static std::string GetDataName(int index);

  // The data names by the number that photos store: all of the above, then "kivo_027_donut", which only a slot names.
  static const Table<std::string> PhotoFileList;
};

}  // namespace Qb::Kivo

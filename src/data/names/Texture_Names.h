// The pictures that are loaded by name. A file name is "Texture_" and the data name; `Texture_Names::bg_000` is one.
#pragma once

#include <string>

#include "data/names/NameList.h"

// clang-format off
#define KIVORA_TEXTURE_NAMES(X) \
  KIVORA_NAMES_28(X, TEXTURE_ALBUM_, album_) X(TEXTURE_ALBUM_140, album_140) \
  KIVORA_NAMES_51(X, TEXTURE_BG_, bg_) \
  KIVORA_NAMES_28(X, TEXTURE_CHARA_, chara_) X(TEXTURE_CHARA_NONE, chara_none) \
  KIVORA_NAMES_28(X, TEXTURE_COLLECTION_, collection_) X(TEXTURE_COLLECTION_NONE, collection_none) \
  KIVORA_NAMES_28(X, TEXTURE_FACE_, face_) X(TEXTURE_FACE_NONE, face_none) \
  KIVORA_NAMES_15(X, TEXTURE_GOHAN_, gohan_) \
  KIVORA_NAMES_35(X, TEXTURE_GOODS_, goods_) \
  KIVORA_NAMES_20(X, TEXTURE_ITEM_, item_) \
  KIVORA_NAMES_51(X, TEXTURE_PLACE_, place_)
#define KIVORA_TEXTURE_CONSTANT(ID, name) static constexpr char name[] = "Texture_" #name;
// clang-format on

namespace Qb::Kivo {

struct Texture_Names {
  enum eTexture_Names : int { KIVORA_TEXTURE_NAMES(KIVORA_NAME_ID) TEXTURE_ENUM_MAX };

  KIVORA_TEXTURE_NAMES(KIVORA_TEXTURE_CONSTANT)

  // Empty for an index without a name.
  static std::string GetFileName(int index);
  static std::string GetDataName(int index);
};

}  // namespace Qb::Kivo

// Reads the help table for the help screen: titles and page lines in the effective
// language, and the pictures that marker lines name. The pictures come in one set
// a language, of which the one in use is cached.
#pragma once

#include "framework/managers/SettingsAssetList.h"
#include "ui/Containers.h"

namespace Qb::Kivo {

struct HelpDataSpriteScObject : DataAsset {
  struct Picture {
    std::string name;  // its marker without the exclamation marks
    Sprite sprite;
  };

  StoredList<Picture> spriteList;
};

struct HelpDataSpriteListInfo {
  static constexpr char FilePath[] = "HelpDataSpriteScObject";
  static constexpr char FileBaseName[] = "help_sprite_list_";
  static constexpr char LanguageSuffixes_jp[] = "jp";
  static constexpr char LanguageSuffixes_en[] = "en";
  static constexpr char LanguageSuffixes_tw[] = "tw";
  static constexpr char LanguageSuffixes_cn[] = "cn";

  // Where the DataAssetLibrary holds that set.
  static std::string PathOf(std::string_view suffix);
};

class HelpDataStorage {
 public:
  enum class Platform { UWP, Xbox, Switch, PS4, Stram, iOS, Sugotoku, Teikoku, GooglePlay };
  using Lines = std::vector<std::string>;

  static constexpr int selectPlatform = static_cast<int>(Platform::GooglePlay);
  static constexpr int kThisPlatform = -1;  // any negative platform stands for selectPlatform

  // Each refills `list`. Categories and topics count from 0 here.
  static void CreateList(Lines& list, int _cate, int _subcate, int platform, int _kind);
  static void CreateCategoryList(Lines& list, int platform);
  static void CreateSubCategoryList(Lines& list, int _cate, int platform);
  static void CreateHelpList(Lines& list, int _cate, int _subcate, int platform);

  static bool IsImage(std::string_view _str) { return _str.starts_with("!image"); }
  // No sprite when the set is missing or lacks the picture.
  static Sprite GetImageSprite(std::string _str);
  static void LoadTurnObjSprite();
  // The cache holds textures, so it must go before the engine does.
  static void DropCache() { helpImageSpriteScObjList.reset(); }

 private:
  static inline std::optional<DictionarySprite> helpImageSpriteScObjList;
  static inline std::string helpImageSpriteSuffixes;
};

}  // namespace Qb::Kivo

/*
 * Filters a single help table into lists of strings and finds the pictures that its marker lines
 * name. The three list functions all go through CreateList and differ in the kind of row and the
 * numbers they pass. GetImageSprite makes sure that the picture set for the effective language is
 * loaded before it looks a name up. That set and its suffix are static, so all callers share them
 * until the language changes or DropCache is called.
 */
#include "screens/help/HelpDataStorage.h"

#include <fmt/format.h>

#include "data/help/HelpDataStorage_Data.h"
#include "framework/locale/LocaleManager.h"

namespace Qb::Kivo {
namespace {

using Row = HelpDataStorageHelpData;
using Info = HelpDataSpriteListInfo;

constexpr int kMaskBits = 32;

}  // namespace

std::string HelpDataSpriteListInfo::PathOf(std::string_view suffix) {
  return fmt::format("{}/{}{}", FilePath, FileBaseName, suffix);
}

void HelpDataStorage::CreateList(Lines& list, int _cate, int _subcate, int platform, int _kind) {
  // A row's platform is a mask with one bit per platform. GooglePlay is 8, so it tests 1 << 8 =
  // 256. The remainder keeps the shift below the width of the mask.
  const uint32_t platformBit = 1u << ((platform >= 0 ? platform : selectPlatform) % kMaskBits);
  const int column = LocaleManager::EffectiveLanguage() == eLocaleLanguage::EN ? Row::kEnglish : Row::kJapanese;
  list.clear();
  for (const Row& row : HelpDataStorage_Data::HelpDataStorageHelpDataList) {
    if (row.kind != _kind || !(row.platform & platformBit)) continue;
    // The table counts cate and subCate from 1 and the callers from 0. Category rows skip both
    // tests and titles skip the second, so the 0 passed in their place is not looked at.
    if (_kind != Row::kCategory && row.cate - 1 != _cate) continue;
    if (_kind == Row::kLine && row.subCate - 1 != _subcate) continue;
    list.push_back(row.str[column]);
  }
}

void HelpDataStorage::CreateCategoryList(Lines& list, int platform) {
  CreateList(list, 0, 0, platform, Row::kCategory);
}

void HelpDataStorage::CreateSubCategoryList(Lines& list, int _cate, int platform) {
  CreateList(list, _cate, 0, platform, Row::kTitle);
}

void HelpDataStorage::CreateHelpList(Lines& list, int _cate, int _subcate, int platform) {
  CreateList(list, _cate, _subcate, platform, Row::kLine);
}

Sprite HelpDataStorage::GetImageSprite(std::string _str) {
  std::erase(_str, '!');
  LoadTurnObjSprite();
  return helpImageSpriteScObjList->Item(_str);
}

void HelpDataStorage::LoadTurnObjSprite() {
  const bool japanese = LocaleManager::EffectiveLanguage() == eLocaleLanguage::JP;
  const std::string suffix = japanese ? Info::LanguageSuffixes_jp : Info::LanguageSuffixes_en;
  // The new suffix is stored while the old one is compared, so a change of language empties the
  // cache just once.
  if (std::exchange(helpImageSpriteSuffixes, suffix) != suffix) DropCache();
  if (helpImageSpriteScObjList) return;

  // The cache exists from here on even if the set cannot be loaded. A missing set then counts as
  // loaded and empty, and is not asked for again until the cache is dropped.
  DictionarySprite& cache = helpImageSpriteScObjList.emplace();
  const auto* library = DataAssetLibrary::Instance();
  const auto set = library ? library->Load<HelpDataSpriteScObject>(Info::PathOf(suffix)) : nullptr;
  if (!set) return;
  for (const auto& picture : set->spriteList.storage) cache.Add(picture.name, picture.sprite);
}

}  // namespace Qb::Kivo

/*
 * Builds the effects' records and their names by language. An effect's ID is also its TextID, its
 * index in kPrices and the number in its file name, so a new effect needs a price, a name row and
 * a higher kStageEffectCount together.
 */
#include "data/effects/StageEffectData.h"

#include <algorithm>

#include "data/Define.h"
#include "data/NameTexts.h"

namespace Qb::Kivo {
namespace {

constexpr int kPrices[kStageEffectCount] = {10, 4, 4, 4, 5, 5, 5, 5};

// Each row gives the TextID and then the names in the order of eLocaleLanguage.
constexpr NameRow kNames[] = {
    {0, {"紙ふぶき", "Confetti", "五彩紙屑", "五彩纸屑", "Confetti"}},
    {1, {"ハートのクラッカー", "Heart Crackers", "心型鞭炮", "心型鞭炮", "Craquelins au cœur"}},
    {2, {"紙ふぶきのクラッカー", "Confetti Crackers", "彩紙鞭炮", "彩纸鞭炮", "Craquelins confettis"}},
    {3, {"星のクラッカー", "Star Crackers", "星形鞭炮", "星形鞭炮", "Crackers en étoile"}},
    {4, {"紙ふぶきの花火", "Confetti fireworks", "紙屑煙花", "纸屑烟花", "Feu d'artifice(confetti)"}},
    {5, {"ハートの花火", "Heart Fireworks", "心型煙花", "心型烟花", "Feu d'artifice(cœur)"}},
    {6, {"クローバーの花火", "Clover Fireworks", "三葉草煙花", "三叶草烟花", "Feu d'artifice(trèfle)"}},
    {7, {"星の花火", "Star Fireworks", "星形煙花", "星形烟花", "Feu d'artifice(étoile)"}},
};

StageEffectData BuildEffect(int id) { return {id, id, NumberedName("stageEffect_", id), kPrices[id]}; }

std::vector<StageEffectDataText> BuildTexts() {
  auto texts = NameTexts<StageEffectDataText>(kNames);
  auto& japanese = texts[static_cast<int>(eLocaleLanguage::JP)].Name;
  // Names 8 to 19 read "spare" in Japanese only; 20 to 29 are left alone.
  std::fill(japanese.begin() + kStageEffectCount, japanese.begin() + kStageEffectCapacity, "予備");
  return texts;
}

}  // namespace

constinit const Table<StageEffectData> StageEffectDataSet::StageEffectDataList{
    BuiltOnce<RowsByID<kStageEffectCount, BuildEffect>>};
constinit const Table<StageEffectDataText> StageEffectDataTextSet::StageEffectDataTextList{BuiltOnce<BuildTexts>};

}  // namespace Qb::Kivo

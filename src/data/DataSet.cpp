/*
 * Looks up records, names and positions across the master tables. Name getters go from a record to
 * its text ID and then into the text entry of one language, which is shared by the whole program
 * and changed by SetLanguage. Ids pass through Find or FindAt, so one outside its table gives an
 * empty name, null or nullopt instead of an exception.
 */
#include "data/DataSet.h"

#include <algorithm>

namespace Qb::Kivo {
namespace {

eLocaleLanguage currentLanguage = eLocaleLanguage::JP;
// Has static storage, so the name getters can return a reference to it that outlives the call.
const std::string kNoText;

// The language's number is the index of its entry, so a text table needs its entries in the order
// of eLocaleLanguage; a missing one makes operator[] throw std::out_of_range.
template <class Text>
const Text& InCurrentLanguage(const Table<Text>& texts) {
  return texts[static_cast<int>(currentLanguage)];
}

// A text ID of -1, or one equal to the column's length, gives the empty text.
template <class Column>
const std::string& TextAt(const Column& column, int textID) {
  const std::string* text = FindAt(column, textID);
  return text ? *text : kNoText;
}

// The one of three lists that serves a GoodsKind.
template <class List>
const List* ForKind(int type, const List& gohan, const List& item, const List& goods) {
  switch (type) {
    case GoodsKind::kGohan:
      return &gohan;
    // Exchange records share the item lists: one with TextID 3 takes its name from row 3 of the
    // item texts.
    case GoodsKind::kItem:
    case GoodsKind::kExchange:
      return &item;
    case GoodsKind::kGoods:
      return &goods;
    default:
      return nullptr;
  }
}

}  // namespace

eLocaleLanguage DataSet::Language() { return currentLanguage; }

// References handed out earlier still point into the former language's entry, so texts on display
// must be fetched again after a change.
void DataSet::SetLanguage(eLocaleLanguage language) {
  currentLanguage = IsLanguage(static_cast<int>(language)) ? language : eLocaleLanguage::JP;
}

const CharaDataText& DataSet::GetCharaText() { return InCurrentLanguage(CharaText); }

const std::string& DataSet::GetCharaName(int charaIndex) {
  const CharaData* chara = Chara.Find(charaIndex);
  return chara ? GetCharaName(*chara) : kNoText;
}

const std::string& DataSet::GetCharaName(const CharaData& chara) {
  return TextAt(GetCharaText().Name, chara.CharaTextID);
}

const BgmDataText& DataSet::GetMusicText() { return InCurrentLanguage(BgmText); }

const std::string& DataSet::GetMusicName(int index) {
  const MusicData* music = Music.Find(index);
  return music ? GetMusicName(*music) : kNoText;
}

const std::string& DataSet::GetMusicName(const MusicData& music) { return TextAt(GetMusicText().Name, music.TextID); }

const PlaceDataText& DataSet::GetPlaceText() { return InCurrentLanguage(PlaceText); }

const std::string& DataSet::GetPlaceName(int index) {
  const PlaceData* place = Place.Find(index);
  return place ? GetPlaceName(*place) : kNoText;
}

const std::string& DataSet::GetPlaceName(const PlaceData& place) { return TextAt(GetPlaceText().Name, place.TextID); }

const StageEffectDataText& DataSet::GetStageEffectDataText() { return InCurrentLanguage(StageEffectText); }
const TutorialDataText& DataSet::GetTutorialDataText() { return InCurrentLanguage(TutorialText); }
const GoodsDataText& DataSet::GetGohanText() { return InCurrentLanguage(GohanText); }
const GoodsDataText& DataSet::GetItemText() { return InCurrentLanguage(ItemText); }
const GoodsDataText& DataSet::GetGoodsText() { return InCurrentLanguage(GoodsText); }

const GoodsDataText* DataSet::GetGoodsItemGohanText(int type) {
  const auto* texts = ForKind(type, GohanText, ItemText, GoodsText);
  return texts ? &InCurrentLanguage(*texts) : nullptr;
}

const std::string& DataSet::GetGoodsName(const GoodsData& record) {
  const GoodsDataText* texts = GetGoodsItemGohanText(record.Type);
  return texts ? TextAt(texts->Name, record.TextID) : kNoText;
}

const GoodsData* DataSet::GetGoodsDataFromIDAndType(int id, int type) {
  const auto* records = ForKind(type, Gohan, Item, Goods);
  return records ? records->Find(id) : nullptr;
}

// Counts by Type and not by the table's length, so that rows of another type are left out, by the
// same test as in FindLiveGohan.
int DataSet::GetGohanCount() {
  return static_cast<int>(std::ranges::count(Gohan, GoodsKind::kGohan, &GoodsData::Type));
}

int DataSet::GetEffectCount() {
  // A price of 0 is still an offer, a negative one is not: prices 0, 5 and -1 count as two.
  const auto offered = [](const StageEffectData& effect) { return effect.Price >= 0; };
  return static_cast<int>(std::ranges::count_if(StageEffect, offered));
}

int DataSet::GetEffectPosIndexFromBgNoAndEffID(int bgNo, int effId) {
  const auto row = std::ranges::find_if(
      EffectPos, [&](const StageEffectPosData& pos) { return pos.GroupID == bgNo && pos.StageEffectID == effId; });
  // The first matching row wins. Row 0 is also the answer when nothing matches, so the result
  // alone does not tell the two apart.
  return row == EffectPos.end() ? 0 : static_cast<int>(row - EffectPos.begin());
}

// Takes a row of EffectPos, as GetEffectPosIndexFromBgNoAndEffID returns it, and not an effect ID.
std::optional<DataPoint> DataSet::GetEffectPos(int effIndex, int posNo) {
  const StageEffectPosData* row = EffectPos.Find(effIndex);
  return row ? row->FindPoint(posNo) : std::nullopt;
}

std::optional<DataPoint> DataSet::FindPlacePoint(int place, int slot) {
  const PlacePositionData* points = PlacePosition.Find(place);
  return points ? points->FindPoint(slot) : std::nullopt;
}

const AnimeData* DataSet::FindCharaAnime(int bird, int slot) {
  const CharaAnimeData* slots = CharaAnime.Find(bird);
  return slots ? FindAt(slots->AnimeArray, slot) : nullptr;
}

const AnimeData* DataSet::FindGoodsAnime(int goods, int slot) {
  const GoodsAnimeData* slots = GoodsAnime.Find(goods);
  const AnimeData* anime = slots ? FindAt(slots->AnimeArray, slot) : nullptr;
  // A slot can exist and still be unused, which its empty XmlName marks, so the range check alone
  // is not enough.
  return anime && !anime->XmlName.empty() ? anime : nullptr;
}

// The bird picks the row and the goods the element within it; swapped arguments would still
// compile.
const AnimeSetData* DataSet::FindAnimeSet(int bird, int goods) {
  const GoodsCharaAnimeSetData* sets = GoodsCharaAnime.Find(bird);
  return sets ? FindAt(sets->AnimeSetArray, goods) : nullptr;
}

const GoodsData* DataSet::FindLiveGohan(int gohan) {
  const GoodsData* record = Gohan.Find(gohan);
  return record && record->Type == GoodsKind::kGohan ? record : nullptr;
}

const StageEffectTimeData* DataSet::FindEffectShotSimTime(int effect) {
  // StageEffect decides which IDs exist, so a time row beyond its end is not handed out.
  return StageEffect.Contains(effect) ? EffectShotSimTime.Find(effect) : nullptr;
}

}  // namespace Qb::Kivo

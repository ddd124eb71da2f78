// The one door to the master data: its lists, their texts in the player's language, and lookups across them. A
// record's ID is its index. Use `Chara.Find(id)` or a Find function for an id that came from a file or a link, and
// `Chara[id]` for one known to be good.
#pragma once

#include <optional>
#include <string>

#include "data/DataPoint.h"
#include "data/Define.h"
#include "data/OtherDataSet.h"
#include "data/anime/AnimeData.h"
#include "data/anime/AnimeSetData.h"
#include "data/birds/CharaData.h"
#include "data/birds/CharaDataText.h"
#include "data/eLocaleLanguage.h"
#include "data/effects/StageEffectData.h"
#include "data/effects/StageEffectPosData.h"
#include "data/effects/StageEffectTimingData.h"
#include "data/goods/GoodsData.h"
#include "data/goods/GoodsDataText.h"
#include "data/goods/ShopData.h"
#include "data/music/MusicData.h"
#include "data/music/MusicalInstrumentData.h"
#include "data/places/PlaceData.h"
#include "data/places/PlacePositionData.h"
#include "data/tutorial/TutorialDataText.h"

namespace Qb::Kivo {

class DataSet {
 public:
  DataSet() = delete;

  static constexpr auto& Chara = CharaDataSet::CharaDataList;
  static constexpr auto& CharaAnime = CharaAnimeDataSet::CharaAnimeDataList;
  static constexpr auto& GoodsAnime = GoodsAnimeDataSet::GoodsAnimeDataList;
  static constexpr auto& GoodsCharaAnime = GoodsCharaAnimeSetDataSet::GoodsCharaAnimeSetDataList;
  static constexpr auto& PlacePosition = PlacePositionDataSet::PlacePositionDataList;
  static constexpr auto& Shop = ShopDataSet::ShopDataList;
  static constexpr auto& Place = PlaceDataSet::PlaceDataList;
  static constexpr auto& Music = MusicDataSet::MusicDataList;
  static constexpr auto& MusicalInstrument = MusicalInstrumentDataSet::MusicalInstrumentDataList;
  static constexpr auto& StageEffect = StageEffectDataSet::StageEffectDataList;
  static constexpr auto& Goods = GoodsDataSet::GoodsGoodsDataList;
  static constexpr auto& Item = GoodsDataSet::ItemDataList;
  static constexpr auto& Gohan = GoodsDataSet::GohanDataList;
  static constexpr auto& EffectTiming = StageEffectTimingDataSet::StageEffectTimingDataList;
  static constexpr auto& EffectPos = StageEffectPosDataSet::StageEffectPosDataList;
  static constexpr auto& EffectShotSimTime = StageEffectTimeDataSet::StageEffectTimeDataList;

  // One entry a language.
  static constexpr auto& CharaText = CharaDataTextSet::CharaDataTextList;
  static constexpr auto& PlaceText = PlaceDataTextSet::PlaceDataTextList;
  static constexpr auto& BgmText = BgmDataTextSet::BgmDataTextList;
  static constexpr auto& GoodsText = GoodsDataTextSet::GoodsDataTextList;
  static constexpr auto& GohanText = GoodsDataTextSet::GohanDataTextList;
  static constexpr auto& ItemText = GoodsDataTextSet::ItemDataTextList;
  static constexpr auto& StageEffectText = StageEffectDataTextSet::StageEffectDataTextList;
  static constexpr auto& TutorialText = TutorialDataTextSet::TutorialDataTextList;

  // The language that the player asked for, which the text getters follow. The locale manager keeps it up to date;
  // without one it is Japanese, and so is any value that is no language.
  static eLocaleLanguage Language();
  static void SetLanguage(eLocaleLanguage language);

  // A name asked for by an index without a record is empty.
  static const CharaDataText& GetCharaText();
  static const std::string& GetCharaName(int charaIndex);
  static const std::string& GetCharaName(const CharaData& chara);
  static const BgmDataText& GetMusicText();
  static const std::string& GetMusicName(int index);
  static const std::string& GetMusicName(const MusicData& music);
  static const PlaceDataText& GetPlaceText();
  static const std::string& GetPlaceName(int index);
  static const std::string& GetPlaceName(const PlaceData& place);
  static const StageEffectDataText& GetStageEffectDataText();
  static const TutorialDataText& GetTutorialDataText();
  static const GoodsDataText& GetGohanText();
  static const GoodsDataText& GetItemText();
  static const GoodsDataText& GetGoodsText();
  // Null unless `type` is a GoodsKind with a list.
  static const GoodsDataText* GetGoodsItemGohanText(int type);
  // The name of a food, item or goods; empty for an inactive record.
  static const std::string& GetGoodsName(const GoodsData& record);

  // Null for a kind without a list or an id outside it.
  static const GoodsData* GetGoodsDataFromIDAndType(int id, int type);
  // The foods in use and the effects on offer.
  static int GetGohanCount();
  static int GetEffectCount();

  // The row of EffectPos for a place and an effect; row 0 when there is none.
  static int GetEffectPosIndexFromBgNoAndEffID(int bgNo, int effId);
  static std::optional<DataPoint> GetEffectPos(int effIndex, int posNo);
  // Where a scene's slot stands on a place.
  static std::optional<DataPoint> FindPlacePoint(int place, int slot);

  // What there is to draw. Each is null for an id or slot outside its table, and also for an unused goods slot, a food
  // without an animation and an effect ID that is only room in a table.
  static const AnimeData* FindCharaAnime(int bird, int slot);
  static const AnimeData* FindGoodsAnime(int goods, int slot);
  static const AnimeSetData* FindAnimeSet(int bird, int goods);
  static const GoodsData* FindLiveGohan(int gohan);
  static const StageEffectTimeData* FindEffectShotSimTime(int effect);
};

}  // namespace Qb::Kivo

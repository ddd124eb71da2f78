// Descriptions from the save record, and to and from invitation bytes.
#include "game/cafe/CafeConversions.h"

#include "data/DataSet.h"
#include "game/model/KivoDataManager.h"
#include "game/save/SaveDataManager.h"

namespace Qb::Kivo {
namespace {

constexpr int kSparrowAtWork = 2;  // its action behind the counter

// Seats one bird from its saved state and also writes to that state: a pose index that the set
// does not contain becomes 0, and the bird is flagged kTechoSeen. A bird without a pose set, or
// whose place is no seat, changes nothing. If two birds name the same seat, the later one replaces
// the earlier.
void SeatBird(CafeData& cafe, int bird, KivoCafeSaveData::KivoState& state) {
  const AnimeSetData* poses = DataSet::FindAnimeSet(bird, state.playItemNumber);
  const int seat = state.playPos;
  if (!poses || seat < kFirstSeat || seat >= CafeData::kSlotCount) return;
  if (!poses->Contains(state.playAnimeIndex)) state.playAnimeIndex = 0;
  state.techoEntryed |= KivoCafeSaveData::KivoState::kTechoSeen;

  cafe.goodsActionBuf[seat] = {poses, state.playAnimeIndex};
  cafe.charaList[seat].ID = bird;
  cafe.charaList[seat].Anime = poses->KivoAnimeArray[state.playAnimeIndex];
  cafe.goodsList[seat].Anime = poses->GoodsAnimeArray[state.playAnimeIndex];
}

// All three conditions must hold, and the random number is drawn only if the save enables the
// crow.
bool CrowComes() {
  return KivoDataManager::Instance()->kivoAutoSave.KarasuIsEnable() &&
         Random::Global().Range(0, 100) < OtherDataSet::RewardPercent &&
         SaveDataManager::Instance()->Sys_GetTutorialEnd();
}

// Both numbers must match, as one alone can be ambiguous: with bird poses 5, 5 and goods poses 1,
// 2, bird 5 with goods 2 is pose 1. Without a match it falls back to pose 0.
int FindPose(const AnimeSetData& poses, int birdAnime, int goodsAnime) {
  for (int pose = 0; pose < poses.Count(); ++pose) {
    if (poses.KivoAnimeArray[pose] == birdAnime && poses.GoodsAnimeArray[pose] == goodsAnime) return pose;
  }
  return 0;
}

void PlaceSlots(CafeData& cafe) {
  for (int slot = 0; slot < CafeData::kSlotCount; ++slot) {
    const Vec3 point = KivoDataManager::GetCafeXmlPositionConvertVector3(cafe.bgID, slot);
    cafe.charaList[slot].Position = point;
    cafe.goodsList[slot].Position = point;
  }
}

}  // namespace

bool CafeConversions::IsNormalBG(int bgID) { return bgID < kFirstStageID; }

std::shared_ptr<CafeData> CafeConversions::CreateCafeDataFromCafeSave(KivoCafeSaveData& cafeSave,
                                                                      bool /*isUpdateEntryed*/) {
  auto cafe = std::make_shared<CafeData>();
  cafe->bgID = cafeSave.bgID;
  cafe->selectMusic = cafeSave.selectMusic;
  cafe->isPlaying = cafeSave.isPlaying;
  // This replaces the whole entry, so the positions have to be filled in afterwards, as
  // SetGoodsCharaPosData does below.
  cafe->charaList[CafeData::kSparrowSlot] = {.ID = 0, .Anime = kSparrowAtWork, .Action = kSparrowAtWork};
  for (int bird = 0; bird < kCharaCount; ++bird) {
    if (cafeSave.kivoStateData[bird].IsPresent()) SeatBird(*cafe, bird, cafeSave.kivoStateData[bird]);
  }
  // SeatBird fills in only the animation of the goods. Their ID comes from here, for seats without
  // a bird as well.
  for (int seat = kFirstSeat; seat < CafeData::kSlotCount; ++seat) cafe->goodsList[seat].ID = cafeSave.setItem[seat];
  SetSaveFoodActionToGoodsListAction(cafeSave, *cafe);
  SetGoodsCharaPosData(*cafe);
  cafe->charaList[CafeData::kCrowSlot].Anime = CrowComes() ? CafeData::kCrowShown : 0;
  return cafe;
}

void CafeConversions::SetSaveFoodActionToGoodsListAction(const KivoCafeSaveData& cafeSave, CafeData& cafeData) {
  cafeData.goodsList[CafeData::kFoodSlot].ID = cafeSave.GetFoodID();
  cafeData.goodsList[CafeData::kFoodSlot].Action = cafeSave.GetFoodAction();
}

// The points are looked up by bgID, so that must be set before the call. PositionChara is
// overwritten with the same points.
void CafeConversions::SetGoodsCharaPosData(CafeData& cafeData) {
  PlaceSlots(cafeData);
  for (CafeData::Data& bird : cafeData.charaList) bird.PositionChara = bird.Position;
  for (CafeData::Data& goods : cafeData.goodsList) goods.PositionChara = goods.Position;
}

// Unlike SetGoodsCharaPosData, this leaves PositionChara as it was. It also works out each pose
// again from the two animation numbers; a slot without a pose set keeps its goodsActionBuf entry.
void CafeConversions::CopyGoodsCharaPosDataFromPosChara(CafeData& cafeData) {
  PlaceSlots(cafeData);
  for (int slot = 0; slot < CafeData::kSlotCount; ++slot) {
    const CafeData::Data& bird = cafeData.charaList[slot];
    const CafeData::Data& goods = cafeData.goodsList[slot];
    if (const AnimeSetData* poses = DataSet::FindAnimeSet(bird.ID, goods.ID)) {
      cafeData.goodsActionBuf[slot] = {poses, FindPose(*poses, bird.Anime, goods.Anime)};
    }
  }
}

void CafeConversions::ClearGohanAndAdsFromCafeData(CafeData& cafeData) {
  cafeData.goodsList[CafeData::kFoodSlot].ID = CafeData::kEmpty;
  cafeData.goodsList[CafeData::kFoodSlot].Action = 0;
  cafeData.charaList[CafeData::kCrowSlot].Anime = 0;
}

// The food goes too, since it has its slot in the same list. Action and the positions stay.
void CafeConversions::ClearGoodsFromCafeData(CafeData& cafeData) {
  for (CafeData::Data& goods : cafeData.goodsList) {
    goods.ID = CafeData::kEmpty;
    goods.Anime = 0;
  }
}

// Changes the description it is given, not a copy: for the sparrow and the food, Action is written
// over Anime before encoding.
Bytes CafeConversions::CreateInvitationBytesFromCafeData(CafeData& cafeData) {
  CafeData::Data& sparrow = cafeData.charaList[CafeData::kSparrowSlot];
  CafeData::Data& food = cafeData.goodsList[CafeData::kFoodSlot];
  sparrow.ID = 0;
  sparrow.Anime = sparrow.Action;
  food.Anime = food.Action;
  return CafeData::CreateBytesFromCafeData(cafeData);
}

std::shared_ptr<CafeData> CafeConversions::CreateInvitationCafeDataFromInvitationBytes(ByteView bytes) {
  const auto cafe = CafeData::CreateCafeDataFromBytes(bytes);
  if (!cafe) return nullptr;
  // An ordinary place keeps its PositionChara values as decoded. On a stage they are replaced by
  // the stage's own points, and isPlaying is forced on.
  if (IsNormalBG(cafe->bgID)) {
    CopyGoodsCharaPosDataFromPosChara(*cafe);
  } else {
    cafe->isPlaying = true;
    SetGoodsCharaPosData(*cafe);
  }
  return cafe;
}

}  // namespace Qb::Kivo

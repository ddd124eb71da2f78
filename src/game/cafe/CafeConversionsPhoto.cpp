// Descriptions from photos, and the preview photos of invitations.
#include "data/DataSet.h"
#include "framework/util/Text.h"
#include "game/cafe/CafeConversions.h"
#include "game/model/KivoDataManager.h"
#include "game/photo/PhotoXmlAnimFileListManager.h"

namespace Qb::Kivo {
namespace {

using AnimationData = PhotoData::AnimationData;
using Data = CafeData::Data;

constexpr float kWholeCafeViewSize = 10.24f;
constexpr char kSparrowAnimation[] = "suzume_000_anime";
constexpr char kCrowAnimation[] = "other_000_anime";

// Fills the next free slot with an object of a photo.
void AddFrozenObject(std::span<Data>& freeSlots, const AnimationData& object) {
  const std::string name = PhotoXmlAnimFileListManager::GetXmlName(object.animeXml);
  // Tested before front(), which must not be called on an empty span. An object whose animation
  // has no name takes no slot, so the next one still gets it.
  if (freeSlots.empty() || name.empty()) return;
  // ID is not given and so stays kEmpty: a slot filled from a photo is known by its Xml and
  // Action, not by an ID.
  freeSlots.front() = {.Action = object.animeAction,
                       .Timer = object.animeTime,
                       .Xml = XmlAnimAssetName(name),
                       .Position = object.animePosition};
  // The span is the caller's own, so shrinking it here makes the next object land one slot further
  // on. After kSlotCount objects it is empty, and the rest are dropped.
  freeSlots = freeSlots.subspan(1);
}

// The bytes carry no animation names for the three slots that are not seats.
void NameKeeperSlots(CafeData& cafe) {
  // CreatePhotoSettingFromInvitationCafeData runs this before it makes any object, because
  // ObjectOf reads Xml and Action, not Anime, for the slots below kFirstSeat.
  Data& sparrow = cafe.charaList[CafeData::kSparrowSlot];
  sparrow.Action = sparrow.Anime;
  sparrow.Xml = kSparrowAnimation;

  Data& food = cafe.goodsList[CafeData::kFoodSlot];
  // Anime holds the dish's stage here, and each stage owns two consecutive actions: stage 0 gives
  // action 0, stage 1 gives 2 and stage 2 gives 4.
  food.Action = food.Anime * CafeData::kActionsPerFoodStage;
  if (const GoodsData* record = DataSet::FindLiveGohan(food.ID)) food.Xml = record->ImageName;

  // A crow that shows may still have the ID kEmpty, and ObjectOf drops negative IDs, hence the 0.
  // Any other crow gets no name here, and a blank name is dropped as well.
  if (Data& crow = cafe.charaList[CafeData::kCrowSlot]; crow.Anime == CafeData::kCrowShown) {
    crow.ID = 0;
    crow.Action = 0;
    crow.Xml = kCrowAnimation;
  }
}

// `seatAnime` is what the tables give for the slot if it is a seat; the other slots name their animation themselves.
std::optional<AnimationData> ObjectOf(AnimationData::Kind kind, const Data& slot, int index, const AnimeData* seatAnime,
                                      Vec3 position) {
  // A named local, because the pointer chosen on the next line may refer to it until the object
  // has been built.
  const AnimeData own{slot.Xml, slot.Action};
  const AnimeData* anime = index < kFirstSeat ? &own : seatAnime;
  // The null test must come before XmlName is read: a seat whose animation is not in the tables
  // arrives here as a null pointer.
  if (slot.ID < 0 || !anime || Util::IsNullOrWhiteSpace(anime->XmlName)) return std::nullopt;
  return AnimationData{.animeNo = kind,
                       .animeXml = static_cast<int16_t>(PhotoXmlAnimFileListManager::GetXmlNo(anime->XmlName)),
                       .animeAction = static_cast<int16_t>(anime->Action),
                       .animePosition = position};
}

}  // namespace

std::shared_ptr<CafeData> CafeConversions::CreateCafeDataFromPhotoSetting(const PhotoData::PhotoSetting& setting) {
  auto cafe = std::make_shared<CafeData>();
  cafe->bgID = setting.bgNo;
  // Goods and birds fill their own lists independently, each from slot 0 in the photo's order. The
  // third bird therefore lands in slot 2 even if it sat on seat 6 when the photo was taken.
  std::span<Data> freeGoods = cafe->goodsList;
  std::span<Data> freeBirds = cafe->charaList;
  for (const AnimationData& object : setting.animetionDataList) {
    if (object.animeNo == AnimationData::kGoods) AddFrozenObject(freeGoods, object);
    if (object.animeNo == AnimationData::kBird) AddFrozenObject(freeBirds, object);
    if (object.animeNo == AnimationData::kEffect) {
      // An effect's number becomes its ID directly, with no name lookup, and the list grows as
      // needed instead of stopping at the slot count.
      cafe->effectList.push_back({.ID = object.animeXml, .Timer = object.animeTime, .Position = object.animePosition});
    }
  }
  return cafe;
}

std::shared_ptr<PhotoData> CafeConversions::CreatePhotoSettingFromInvitationCafeData(CafeData cafeData) {
  auto photo = std::make_shared<PhotoData>();
  PhotoData::PhotoSetting& setting = photo->photoSetting;
  setting.cameraFOV = kWholeCafeViewSize;
  setting.photoType = PhotoData::PhotoSetting::kWholeCafe;
  setting.bgNo = cafeData.bgID;

  NameKeeperSlots(cafeData);
  const auto add = [&](const std::optional<AnimationData>& object) {
    if (object) setting.animetionDataList.push_back(*object);
  };
  // The list is ordered as all goods, then all birds, then the effects; empty results are skipped,
  // so an object's place in the list does not tell its slot.
  for (int slot = 0; slot < CafeData::kSlotCount; ++slot) {
    add(CreatePhotoAnimationGoodsDataFromCafeData(cafeData, cafeData.goodsList[slot], slot));
  }
  for (int slot = 0; slot < CafeData::kSlotCount; ++slot) {
    add(CreatePhotoAnimationCharaDataFromCafeData(cafeData, cafeData.charaList[slot], slot));
  }
  for (const Data& effect : cafeData.effectList) add(AnimationData::OfEffect(cafeData.bgID, effect.ID));
  return photo;
}

std::optional<AnimationData> CafeConversions::CreatePhotoAnimationGoodsDataFromCafeData(const CafeData& cafeData,
                                                                                        const Data& slot, int index) {
  // The pose depends on the pair of bird and goods, so the bird is fetched from the same slot of
  // the other list. An index outside the slots throws.
  const AnimeSetData* poses = DataSet::FindAnimeSet(cafeData.charaList.at(index).ID, slot.ID);
  // In a concert the pair's first pose replaces the slot's own animation; a pair without poses
  // keeps it.
  const int anime = cafeData.isPlaying && poses ? poses->GoodsAnimeArray[0] : slot.Anime;
  return ObjectOf(AnimationData::kGoods, slot, index, DataSet::FindGoodsAnime(slot.ID, anime),
                  KivoDataManager::GetCafeXmlPositionConvertVector3(cafeData.bgID, index));
}

std::optional<AnimationData> CafeConversions::CreatePhotoAnimationCharaDataFromCafeData(const CafeData& cafeData,
                                                                                        const Data& slot, int index) {
  const AnimeSetData* poses = DataSet::FindAnimeSet(slot.ID, cafeData.goodsList.at(index).ID);
  int anime = slot.Anime;
  // The order of these two lines matters: on a concert stage animation 0 must win over the pose
  // that the pair would give.
  if (cafeData.isPlaying && poses) anime = poses->KivoAnimeArray[0];
  if (cafeData.isPlaying && !IsNormalBG(cafeData.bgID)) anime = 0;
  // The bird is drawn at its own PositionChara, while the goods is drawn at the place's point for
  // the slot.
  return ObjectOf(AnimationData::kBird, slot, index, DataSet::FindCharaAnime(slot.ID, anime), slot.PositionChara);
}

}  // namespace Qb::Kivo

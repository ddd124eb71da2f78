/*
 * Sets up the save blocks for a new game and answers small questions about birds, goods and
 * positions. CafeSaveDataReset comes before CafeSaveDataSetFirstData, which adds points and flags
 * to what the blocks already hold. The picture names rest on GetCharaDispState, which reads a
 * bird's visits and its picture book entry from the café record.
 */
#include "game/model/KivoDataManager.h"

#include "data/DataSet.h"

namespace Qb::Kivo {

void KivoDataManager::CafeSaveDataReset() {
  kivoCafeSave = {};
  kivoOtherSave = {};
  kivoAutoSave = {};
}

void KivoDataManager::CafeSaveDataSetFirstData() {
  kivoOtherSave.PointAdd(PointType::kFeather, OtherDataSet::TutorialFirstPointNormal);
  kivoOtherSave.PointAdd(PointType::kRainbow, OtherDataSet::TutorialFirstPointSpecial);
  // Entry 0 of each list is owned from the start.
  for (const auto list : {eGetFlagList::Gohan, eGetFlagList::Music, eGetFlagList::Place})
    kivoOtherSave.GetFlagOn(list, 0);
  Cafe().enable = 1;
  Cafe().SetNewFood(KivoCafeSaveData::kNone);
  kivoOtherSave.InitTagData();
  kivoOtherSave.SetLastEnsouBG(KivoOtherSaveData::kFirstEnsouBG);
}

void KivoDataManager::SetCafeSaveDataTutorialEndData() {
  kivoOtherSave.PointAdd(PointType::kFeather, OtherDataSet::TutorialEndPointNormal);
  kivoOtherSave.PointAdd(PointType::kRainbow, OtherDataSet::TutorialEndPointSpecial);
}

KivoDataManager::DispState KivoDataManager::GetCharaDispState(const KivoCafeSaveData& _cafeSave, int _charaIndex) {
  using KivoState = KivoCafeSaveData::KivoState;
  const KivoState& state = _cafeSave.kivoStateData.at(_charaIndex);
  // The visit count is tested first, so a bird that never came is NeverCame whatever its book
  // entry says. Any positive entry other than the two named below counts as PageRead.
  if (state.kitaCount <= 0) return NeverCame;
  if (state.techoEntryed <= 0) return NeverSeen;
  return state.techoEntryed == KivoState::kTechoSeen || state.techoEntryed == KivoState::kTechoOpened ? Seen : PageRead;
}

std::string KivoDataManager::GetCharaImageName(int _charaIndex) {
  return TextureAssetName(DataSet::Chara[_charaIndex].CharaImageName);
}

std::string KivoDataManager::GetDispStateCharaImageName(const KivoCafeSaveData& _cafeSave, int _charaIndex) {
  // Only NeverCame is hidden; a bird that came but was not yet seen in the book already gets its
  // real picture.
  if (GetCharaDispState(_cafeSave, _charaIndex) == NeverCame) return TextureAssetName("chara_none");
  return GetCharaImageName(_charaIndex);
}

std::string KivoDataManager::GetCharaFaceImageName(const KivoCafeSaveData* _cafeSave, int _charaIndex) {
  if (_cafeSave && GetCharaDispState(*_cafeSave, _charaIndex) == NeverCame) return TextureAssetName("face_none");
  return TextureAssetName(DataSet::Chara[_charaIndex].FaceImageName);
}

std::string KivoDataManager::GetCollectionImageName(int _charaIndex) {
  if (_charaIndex < 0) return TextureAssetName("collection_none");
  return TextureAssetName(DataSet::Chara[_charaIndex].CollectionImage);
}

int KivoDataManager::getItemUsingPosIndex(int _goodsID) const {
  // A negative ID never enters the loop, so it cannot match a seat that stores the same number for
  // having no goods.
  for (int seat = kFirstSeat; _goodsID >= 0 && seat < KivoCafeSaveData::kSetItemSize; ++seat) {
    if (Cafe().setItem[seat] == _goodsID) return seat;
  }
  return -1;
}

Vec3 KivoDataManager::GetCafeXmlPositionConvertVector3(int _placeIndex, int _posIndex) {
  const auto point = DataSet::FindPlacePoint(_placeIndex, _posIndex);
  // The 0 is only a filler: the other overload replaces it with a depth from y, so a point at y =
  // 5 gets z = 0.5.
  return point ? GetCafeXmlPositionConvertVector3({point->x, point->y, 0}) : Vec3(0);
}

}  // namespace Qb::Kivo

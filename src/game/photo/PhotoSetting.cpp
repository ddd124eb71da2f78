// A photo's stored form.
#include "data/DataSet.h"
#include "framework/save/RecordPacker.h"
#include "framework/util/Numbers.h"
#include "game/model/KivoDataManager.h"
#include "game/photo/PhotoData.h"

namespace Qb::Kivo {
namespace {

constexpr int kFirstVersionWithDepth = 4;
// Four 16-bit numbers and three floats: 8 + 12 = 20. Without depth there are two floats: 8 + 8 =
// 16.
constexpr int kObjectBytes = 20;
constexpr int kFlatObjectBytes = 16;
// The version (2), three camera floats (12), the type (4) and bgNo (4) make 22.
constexpr int kHeaderBytes = 22;
// Compared with a squared distance, so positions less than 0.00001 apart count as the same.
constexpr float kSamePositionSquared = 1e-10f;

}  // namespace

std::optional<PhotoData::AnimationData> PhotoData::AnimationData::OfEffect(int bgNo, int effectID) {
  const auto* time = DataSet::FindEffectShotSimTime(effectID);
  const auto point = DataSet::GetEffectPos(DataSet::GetEffectPosIndexFromBgNoAndEffID(bgNo, effectID), 0);
  if (!time || !point) return std::nullopt;
  return AnimationData{kEffect, static_cast<int16_t>(effectID), 0, time->Hundredths(), {point->x, point->y, 0}};
}

int PhotoData::AnimationData::GetSaveLoadSize(int version) {
  return version < kFirstVersionWithDepth ? kFlatObjectBytes : kObjectBytes;
}

int PhotoData::AnimationData::GetSetDataBuffer(int version, bool save, ByteSpan buffer, int pos, bool getSizeOnly) {
  RecordPacker packer(save, buffer, pos, getSizeOnly);
  packer.Fields(animeNo, animeXml, animeAction, animeTime, animePosition.x, animePosition.y);
  if (version >= kFirstVersionWithDepth) {
    packer.Field(animePosition.z);
  } else if (packer.IsReading()) {
    // Older slots hold only x and y, so the position read is converted to today's form. Writing an
    // old version does no reverse conversion.
    animePosition = KivoDataManager::GetCafeXmlPositionConvertVector3(animePosition);
  }
  return packer.Size();
}

bool PhotoData::AnimationDataComparer::Equals(const AnimationData& a, const AnimationData& b) {
  const Vec3 apart = a.animePosition - b.animePosition;
  // The four numbers must match exactly. A NaN in a position makes the last test false, so such an
  // object does not equal even itself.
  return a.animeNo == b.animeNo && a.animeXml == b.animeXml && a.animeAction == b.animeAction &&
         a.animeTime == b.animeTime && glm::dot(apart, apart) < kSamePositionSquared;
}

int PhotoData::AnimationDataComparer::GetHashCode(const AnimationData& obj) {
  const glm::ivec3 bits = glm::floatBitsToInt(obj.animePosition);
  return obj.animeNo ^ obj.animeXml ^ obj.animeAction ^ obj.animeTime ^ bits.x ^ (bits.y << 2) ^ (bits.z >> 2);
}

int PhotoData::PhotoSetting::GetSaveLoadSize(int version) {
  // Version 4 gives 22 + 150 * 20 = 3022 bytes, older ones 22 + 150 * 16 = 2422.
  return kHeaderBytes + animetionDataMax * AnimationData::GetSaveLoadSize(version);
}

int PhotoData::PhotoSetting::GetSetDataBuffer(bool save, ByteSpan buffer, int pos) {
  RecordPacker packer(save, buffer, pos);
  // Writing uses the current version. Reading replaces it with the stored one, which then decides
  // the object size and the slot length below.
  int16_t version = DataFormatVersion;
  packer.Fields(version, cameraX, cameraY, cameraFOV, photoType, bgNo);
  animetionDataList.resize(packer.Count(animetionDataList.size(), kMaxObjects));
  for (AnimationData& object : animetionDataList) {
    // Each object is packed by a packer of its own at this position, so this one has to be moved
    // past it.
    packer.Skip(object.GetSetDataBuffer(version, save, buffer, packer.Position(), false));
  }
  packer.Field(shotTime);
  // The shot time sits right behind the last object, so its place depends on the count. Skipping
  // the rest makes the slot equally long for 0 or 149 objects, and the next slot can be found from
  // the returned length.
  packer.Skip(GetSaveLoadSize(version) - packer.Size());
  return packer.Size();
}

bool PhotoData::PhotoSettingEquals(const PhotoSetting& setting) const {
  const PhotoSetting& own = photoSetting;
  // The object order matters: the same objects listed differently make another photo. So does a
  // shot time that is one millisecond off.
  return Util::FloatEquals(own.cameraX, setting.cameraX) && Util::FloatEquals(own.cameraY, setting.cameraY) &&
         Util::FloatEquals(own.cameraFOV, setting.cameraFOV) && own.bgNo == setting.bgNo &&
         own.photoType == setting.photoType && own.shotTime == setting.shotTime &&
         std::ranges::equal(own.animetionDataList, setting.animetionDataList, AnimationDataComparer::Equals);
}

}  // namespace Qb::Kivo

// Makes scene descriptions from the café's save record, from photos and from
// invitation bytes, and turns them back into bytes and preview photos. None of
// it touches the stage; CafeController offers these operations as its own.
#pragma once

#include <memory>
#include <optional>

#include "game/cafe/CafeData.h"
#include "game/photo/PhotoData.h"

namespace Qb::Kivo {

class KivoCafeSaveData;

struct CafeConversions {
  // An ordinary café place rather than a concert stage.
  static bool IsNormalBG(int bgID);

  // --- From the save record

  // Marks the birds that are present as seen in the record, whatever `isUpdateEntryed` says, and rolls for the crow.
  static std::shared_ptr<CafeData> CreateCafeDataFromCafeSave(KivoCafeSaveData& cafeSave, bool isUpdateEntryed = false);
  static void SetSaveFoodActionToGoodsListAction(const KivoCafeSaveData& cafeSave, CafeData& cafeData);

  // Puts every slot, and every bird, on the place's points.
  static void SetGoodsCharaPosData(CafeData& cafeData);
  // The same, but the birds keep where they stand; finds the poses that their animation slots came from.
  static void CopyGoodsCharaPosDataFromPosChara(CafeData& cafeData);

  // A concert stage has no dish, crow or goods.
  static void ClearGohanAndAdsFromCafeData(CafeData& cafeData);
  static void ClearGoodsFromCafeData(CafeData& cafeData);

  // --- Invitations

  // Also moves the sparrow's action and the dish's stage into the description's Anime fields, where the bytes carry
  // them.
  static Bytes CreateInvitationBytesFromCafeData(CafeData& cafeData);
  // Null for bytes that cannot be shown. Those of a newer format may still come back: compare readVersion.
  static std::shared_ptr<CafeData> CreateInvitationCafeDataFromInvitationBytes(ByteView bytes);

  // --- Photos

  // Objects without an animation, and those beyond the slots, are left out.
  static std::shared_ptr<CafeData> CreateCafeDataFromPhotoSetting(const PhotoData::PhotoSetting& setting);
  // The whole-café picture that stands for an invitation. It works on a copy of the description.
  static std::shared_ptr<PhotoData> CreatePhotoSettingFromInvitationCafeData(CafeData cafeData);
  // None for a slot with nothing to draw.
  static std::optional<PhotoData::AnimationData> CreatePhotoAnimationGoodsDataFromCafeData(const CafeData& cafeData,
                                                                                           const CafeData::Data& slot,
                                                                                           int index);
  static std::optional<PhotoData::AnimationData> CreatePhotoAnimationCharaDataFromCafeData(const CafeData& cafeData,
                                                                                           const CafeData::Data& slot,
                                                                                           int index);
};

}  // namespace Qb::Kivo

// Writes the data folder of a player who is past the tutorial, has accepted the terms, has had today's stamp and has
// seen every tip, so that a test can begin in the café. It needs a world without the game in it:
//
//   support::SavedGame save;
//   save.MakeRich().Seat(3, /*goods*/ 0, /*bird*/ 0).AddPhotos(/*album*/ 0, 2);
//   save.Shared().SetPoint(PointType::kRainbow, 4);
//   save.Write();
//   Launch();
#pragma once

#include <stdexcept>

#include "data/DataSet.h"
#include "framework/local/LinkCodec.h"
#include "framework/system/QbLib_EulaSupport.h"
#include "framework/system/QbLib_System.h"
#include "game/cafe/CafeConversions.h"
#include "game/model/KivoDataManager.h"
#include "game/model/SuzumeNameData.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoInvitationManager.h"
#include "game/save/SaveDataManager.h"

namespace Qb::Kivo::fixture {

// The model's managers on a node of their own, with a trusted clock that has just heard from the server.
struct Model {
  Node& node = World::Current().Top().AddChild("Model");
  QbLib_System& system = node.Add<QbLib_System>();
  KivoDataManager& game = node.Add<KivoDataManager>();
  SaveDataManager& saves = node.Add<SaveDataManager>();
  PhotoAlbumManager& albums = node.Add<PhotoAlbumManager>();
  PhotoInvitationManager& invitations = node.Add<PhotoInvitationManager>();

  Model() {
    HearFromServer();
    QbLib_System::UpdateProtectSupportTime();
  }

  static void HearFromServer() {
    const int64_t local = QbLib_System::currentTimeMillisLocalMachineToLocalTime();
    QbLib_System::SetProtectLastResponseDateTimeTicks(DateTime::FromUnixMillis(local).Ticks);
  }
};

class SavedGame : public Model {
 public:
  static constexpr int kStay = 16;  // steps

  // As the tutorial leaves it, but with the café empty: 620 feathers and the plain food out.
  SavedGame() {
    saves.Share_FirstPlayCheck();
    saves.Private_AllReset();
    saves.Sys_SetTutorialState(TutorialStatus::kFirstVisit);
    saves.Sys_SetTutorialEnd(true);
    saves.SetUpdateDisplayed();
    game.CafeSaveDataSetFirstData();
    game.SetCafeSaveDataTutorialEndData();
    Cafe().SetNewFood(kStapleGohanID);
    Cafe().SetLastGetTime(0);
    Shared().SetLoginDay(1);
    Shared().system[KivoOtherSaveData::AdviceOpenFlag] = ~0;
  }

  KivoCafeSaveData& Cafe() { return game.Cafe(); }
  KivoOtherSaveData& Shared() { return game.kivoOtherSave; }
  KivoAutoSaveData& Daily() { return game.kivoAutoSave; }

  SavedGame& SetPoints(int feathers, int rainbowFeathers) {
    Shared().SetPoint(PointType::kFeather, feathers);
    Shared().SetPoint(PointType::kRainbow, rainbowFeathers);
    return *this;
  }

  // Owns the goods and puts it on the seat, with the bird on it if one is given.
  SavedGame& Seat(int seat, int goods, int bird = KivoCafeSaveData::kNone) {
    Shared().AddGoods(goods, 1);
    Cafe().setItem.at(seat) = goods;
    if (bird == KivoCafeSaveData::kNone) return *this;
    Meet(bird);
    KivoCafeSaveData::KivoState& state = Cafe().kivoStateData[bird];
    state.taizaiTimeMax = state.taizaiTimeNokori = kStay;
    state.playPos = seat;
    state.playItemNumber = goods;
    ++state.useItemCount[goods];
    return *this;
  }

  // Birds 0 to 4 on goods 0 to 4.
  SavedGame& SeatBand() {
    for (int i = 0; i < kSeatCount; ++i) Seat(kFirstSeat + i, i, i);
    return *this;
  }

  // The bird has visited and been seen, so the picture book has its page.
  SavedGame& Meet(int bird) {
    KivoCafeSaveData::KivoState& state = Cafe().kivoStateData.at(bird);
    ++state.kitaCount;
    state.techoEntryed |= KivoCafeSaveData::KivoState::kTechoSeen;
    return *this;
  }

  SavedGame& AddGift(int16_t bird, int16_t pointType, int16_t amount) {
    Cafe().OreiDataAdd({.guestID = bird, .guestGiftID = pointType, .guestGiftNum = amount});
    return *this;
  }

  // Plenty of points, every goods, song and square, ten of each food and item, and every bird met.
  SavedGame& MakeRich() {
    SetPoints(50'000, 5'000);
    for (const GoodsData& goods : DataSet::Goods) Shared().AddGoods(goods.ID, 1);
    for (int food = kStapleGohanID + 1; food < kLiveGohanCount; ++food) Shared().AddGohan(food, 10);
    for (const int item : {kWhistleItemID, kBirdCallItemID}) Shared().AddItem(item, 10);
    for (int song = 0; song < DataSet::Music.Count(); ++song) Shared().GetFlagOn(eGetFlagList::Music, song);
    for (int place = 0; place < kSquareCount; ++place) Shared().GetFlagOn(eGetFlagList::Place, place);
    for (int bird = 0; bird < kCharaCount; ++bird) Meet(bird);
    return *this;
  }

  // Landscape photos of the café as it now stands, taken a minute apart.
  SavedGame& AddPhotos(int album, int count = 1) {
    for (int i = 0; i < count; ++i) {
      const auto photo = CafeConversions::CreatePhotoSettingFromInvitationCafeData(
          *CafeConversions::CreateInvitationCafeDataFromInvitationBytes(Invitation()));
      photo->photoSetting.photoType = PhotoData::PhotoSetting::kLandscape;
      photo->photoSetting.shotTime = QbLib_System::currentTimeMillis() - ++photosTaken * kMillisPerMinute;
      albums.AddPhoto(album, photo);
    }
    return *this;
  }

  // The café as it now stands, or its birds in concert when a stage (30 or more) is given.
  Bytes Invitation(int stage = KivoCafeSaveData::kNone) {
    KivoCafeSaveData record = Cafe();
    if (stage != KivoCafeSaveData::kNone) {
      record.bgID = stage;
      record.isPlaying = true;
    }
    const auto scene = CafeConversions::CreateCafeDataFromCafeSave(record);
    scene->charaList[CafeData::kCrowSlot].Anime = 0;
    scene->effectRandSeed = 1;
    if (record.isPlaying) {
      CafeConversions::ClearGohanAndAdsFromCafeData(*scene);
      CafeConversions::ClearGoodsFromCafeData(*scene);
    }
    return CafeConversions::CreateInvitationBytesFromCafeData(*scene);
  }
  std::string InvitationLink(int stage = KivoCafeSaveData::kNone) {
    return Util::ConvertToUrlString(Invitation(stage));
  }

  // `list` is one of PhotoInvitationManager's types.
  SavedGame& AddInvitations(int list, int count = 1, int stage = KivoCafeSaveData::kNone) {
    for (int i = 0; i < count; ++i) invitations.AddURLData(list, Invitation(stage));
    return *this;
  }

  void Write() {
    QbLib_EulaSupport::SaveAccepted();
    const bool written = saves.SaveShared() && saves.SavePrivate() && albums.SaveLoadPhotoAlbumFile(true) &&
                         invitations.SaveLoadPhotoInvitationFile(true) && SuzumeNameData::SetName("Pip");
    saves.WaitForWrites();
    if (!written || saves.HasPendingSaves()) throw std::runtime_error("cannot write the saved game");
  }

 private:
  int photosTaken = 0;
};

}  // namespace Qb::Kivo::fixture

namespace support {

using Qb::Kivo::fixture::Model;
using Qb::Kivo::fixture::SavedGame;

}  // namespace support

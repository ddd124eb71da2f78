// Owns the three save blocks, starts a new game and runs the café simulation,
// in which birds come, stay and leave gifts while the game is closed. The blocks
// never move: a load, a catch-up or a new game replaces their contents.
#pragma once

#include <array>
#include <string>

#include "framework/managers/SingletonComponent.h"
#include "game/model/HitListData.h"
#include "game/model/TutorialStatus.h"
#include "game/save/KivoAutoSaveData.h"
#include "game/save/KivoCafeSaveData.h"
#include "game/save/KivoOtherSaveData.h"

namespace Qb::Kivo {

class Qb_XmlAnim_Ctrl;
class Qb_XmlAnim_Data;

class KivoDataManager : public SingletonComponent<KivoDataManager> {
 public:
  static constexpr int kStepSeconds = 300;
  static constexpr int kMaxCatchUpSteps = 200;
  static constexpr int kRealTimeScale = 100;  // percent

  // How far the picture book knows a bird.
  enum DispState { NeverCame = 0, NeverSeen = 1, Seen = 2, PageRead = 3 };

  std::array<KivoCafeSaveData, 1> kivoCafeSave;
  KivoOtherSaveData kivoOtherSave;
  KivoAutoSaveData kivoAutoSave;
  int usingCharaNumber = -1;  // the bird that isUsingItemChara found last

  // The player's café.
  KivoCafeSaveData& Cafe() { return kivoCafeSave[0]; }
  const KivoCafeSaveData& Cafe() const { return kivoCafeSave[0]; }

  // Without one, and once it is destroyed, no tutorial is running.
  template <std::derived_from<Component> Overlay>
  void ConnectTutorial(Overlay& overlay) {
    tutorialOwner = &overlay;
    tutorial = &overlay;
  }

  // --- A new game

  void CafeSaveDataReset();
  void CafeSaveDataSetFirstData();
  void SetCafeSaveDataTutorialEndData();

  // --- The catch-up

  // A copy of the record advanced to the trusted clock's now; its needSave tells whether a step ran. A
  // `_checkAddTime` of 1 or more stands in for the elapsed seconds. Also lets the daily counters turn.
  [[nodiscard]] KivoCafeSaveData UpdateCafeData(const KivoCafeSaveData& _cafeSave, int _checkAddTime = -1,
                                                int _elapseTimeScale = kRealTimeScale);
  // Seconds since the record's lastGetTime.
  static int GetCafeElapseTime(const KivoCafeSaveData& _cafeSave, int _checkAddTime, int _elapseTimeScale,
                               bool _nolog = false);
  // Runs that many steps on the record itself.
  KivoCafeSaveData& UpdateCafeDataOne(KivoCafeSaveData& _cafeSave, int _checkAddNum);

  // --- What the goods screen does to the café

  // The birds leave their gifts for the time they have stayed.
  void goHomeAllPos(KivoCafeSaveData& _cafeSave);
  void goHomeSelectPos(KivoCafeSaveData& _cafeSave, int _pos);
  // The whistle: a bird comes at once to a free goods. Gives the bird, or -1.
  int useKivobue(KivoCafeSaveData& _cafeSave);
  // Fills the seats with owned goods that suit them. The birds must have been sent home.
  static void AutoGoodsSet(KivoCafeSaveData& _cafeSave, const KivoOtherSaveData& _otherSave);

  // --- Who is here

  // Whether a bird sits at the seat; sets usingCharaNumber.
  bool isUsingItemChara(const KivoCafeSaveData& _cafeSave, int _pos);
  static bool isPlayingChara(const KivoCafeSaveData& _cafeSave, int bird);
  static bool IsAnyonePlayingChara(const KivoCafeSaveData& _cafeSave);
  // Present, or staying away after a visit.
  static bool isBihindeChara(const KivoCafeSaveData& _cafeSave, int bird);

  // --- The weighted pick. With `_skip`, entries whose SkipFlag is set take no part.

  static int GetHitPercentAll(HitList list, bool _skip);
  // A `_percentRandDef` of 0 or more stands in for the drawn number.
  static HitIndex GetHitIndex(HitList list, int _percentRandDef, bool _skip);
  static int GetHitDataIDFromHitList(HitList list, HitIndex hit);
  static const HitListData* GetHitDataFromHitList(HitList list, HitIndex hit);

  // --- The birds' pictures, as asset names

  static DispState GetCharaDispState(const KivoCafeSaveData& _cafeSave, int _charaIndex);
  static std::string GetCharaImageName(int _charaIndex);
  // These two hide a bird that never came; with no record the face is always given.
  static std::string GetDispStateCharaImageName(const KivoCafeSaveData& _cafeSave, int _charaIndex);
  static std::string GetCharaFaceImageName(const KivoCafeSaveData* _cafeSave, int _charaIndex);
  // The placeholder for an index below 0.
  static std::string GetCollectionImageName(int _charaIndex);

  // --- Seats and positions

  // The seat of the player's café on which the goods stands, or -1.
  int getItemUsingPosIndex(int _goodsID) const;
  bool isItemUsing(int _goodsID) const { return getItemUsingPosIndex(_goodsID) >= 0; }
  // Depth follows height, so that whatever stands lower on the screen is in front.
  static float GetCafeXmlPositionConvertYtoZ(float y) { return y / 10; }
  static Vec3 GetCafeXmlPositionConvertVector3(Vec3 _vec3) {
    return {_vec3.x, _vec3.y, GetCafeXmlPositionConvertYtoZ(_vec3.y)};
  }
  // A slot's point on a place; the origin when there is none.
  static Vec3 GetCafeXmlPositionConvertVector3(int _placeIndex, int _posIndex);
  // Where a bird sits on a frame of a goods' animation, from the goods' own position.
  static Vec3 GetGoodsCharaPos(const Qb_XmlAnim_Ctrl& _xmlCtrl, int _frameNo);
  static Vec3 GetGoodsCharaPos(const Qb_XmlAnim_Data& _xmlData, int _frameNo);

 private:
  bool IsTutorialMode() const { return tutorialOwner && tutorial->isTutorialEvent(); }
  bool IsTutorialVisit() const {
    return IsTutorialMode() && tutorial->GetTutorialWaitingType() == TutorialStatus::kFirstVisit;
  }

  static void checkGoHome(KivoCafeSaveData& cafe);
  static int checkFoodState(const KivoCafeSaveData& cafe);
  void checkGoodsUse(KivoCafeSaveData& cafe, int seat, int food);
  void changeCharaAction(KivoCafeSaveData& cafe) const;
  void setCharaPlay(KivoCafeSaveData& cafe, int bird, int seat, int stay, int food, int goods) const;
  void setCharaAction(KivoCafeSaveData& cafe, int bird) const;
  static bool GetCollection(const KivoCafeSaveData& cafe, int bird);
  static void EndStay(KivoCafeSaveData& cafe, int bird);
  static void getOreiGift(KivoCafeSaveData& cafe, int bird, bool finish);

  Handle<Component> tutorialOwner;
  const TutorialStatus* tutorial = nullptr;
};

}  // namespace Qb::Kivo

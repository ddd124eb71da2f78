// The café stage. It builds a scene description into background, seat markers, goods,
// birds and effects, and hands the song to the music player. The screens switch its
// views, pass it taps, and take the snapshot that a photo is made of.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "framework/assets/AALoadSupport.h"
#include "game/anim/Qb_XmlAnim_Ctrl.h"
#include "game/cafe/CafeConversions.h"
#include "game/cafe/CafeData.h"
#include "game/photo/PhotoData.h"

namespace Qb::Kivo {

class CameraCaptureSupport;

class CafeController : public SingletonComponent<CafeController>, public CafeConversions {
 public:
  enum class eTexItemKind { Bg = 0 };
  enum class eTexAALoadType { PacSprite = 0, Tex2D = 1, Tex2DPivotBottom = 2 };
  enum class ObjectType { Animation = 0, Sprite = 1, Effect = 2 };
  enum class BuildState { Start = 0, Building = 10, Built = 1000 };
  using Players = std::array<Handle<Qb_XmlAnim_Ctrl>, CafeData::kSlotCount>;

  static constexpr int charaDataStartIndex = 3;
  static constexpr int charaDataCount = 5;
  static constexpr int kPhotoIndexOffset = 1000;  // keeps a photo's objects apart from the live ones
  static constexpr int kMaxWaitFrames = 3600;
  static constexpr char kBackgroundName[] = "CafeBG";
  static constexpr char kPhotoBackgroundName[] = "CafeBGPhoto";

  void OnStart() override;

  // --- Building. Whatever is unknown or fails to load is hidden, and the build goes on.

  void SetNextCafeData(std::shared_ptr<CafeData> cafeData) { nextCafeData = std::move(cafeData); }
  const std::shared_ptr<CafeData>& GetNowCafeData() const { return nowCafeData; }
  void InitCafeData() { nowCafeData = nextCafeData = nullptr; }
  // Makes sure that both descriptions exist. Always true.
  bool NeedsCafeObjectUpdate();

  // Builds nextCafeData: call Init once, then Proc every frame until it is true.
  void CafeObjectUpdateInit() { m_state = BuildState::Start; }
  bool CafeObjectUpdateProc(bool isGoodsMode, bool isMusicStop, bool isInvitationMode = false);
  void CafeObjectUpdateEnd() {}
  // The build itself. It yields 0 while it waits for assets and 1 when it is done, and leaves nowCafeData alone.
  Routine UpdateCafeAsync(std::shared_ptr<CafeData> cafeData, bool isPhotoMode, bool isGoodsMode, bool isMusicStop,
                          bool isInvitationMode = false);
  // Shows the description's food once that has loaded. With a save, the description takes its food from that first.
  void RefreshGohan(const KivoCafeSaveData* cafeSave, CafeData& cafeData);

  int8_t GetNotificationVal(int index) const { return nowCafeData->NotificationListGetVal(index); }
  void ResetNotificationVal(int index) { nowCafeData->NotificationListSetVal(index, 0); }

  // --- Stage objects: children of a layer root that are found again by name

  // What an object is to show.
  struct Look {
    std::string addFileName;  // an asset of the loader; empty hides the object
    int actionNum = 0;
    int animationTimer = 0;
    bool isPhotoMode = false;
    const Template* goSrc = nullptr;  // what a new object is made from
  };
  static Node& UpdateCafeSceneObject(const AALoadSupport& loader, ObjectType createType, Node& root, int objectIndex,
                                     const Look& look);
  static Node& CreateCafeSceneObject(const AALoadSupport& loader, ObjectType createType, Node& root, int objectIndex,
                                     const Look& look);
  static Node& StopSceneObject(ObjectType createType, Node& root, int objectIndex);
  static Node* GetCafeSceneObject(ObjectType createType, Node& root, int objectIndex, bool createFlag,
                                  const Template* goSrc = nullptr);

  static Sprite GetAALoadSpriteData(eTexAALoadType type, const AALoadSupport& loader, std::string_view name);
  static std::string GetTexAALoadName(eTexItemKind kind, int itemid);
  static eTexAALoadType ConvertTexLoadType(eTexItemKind /*kind*/) { return eTexAALoadType::Tex2D; }
  Sprite GetOtherResSprite(int index) const { return spriteListOtherResource.at(index); }
  static void Log(std::string_view /*text*/) {}

  // --- Views. Each lasts until the next one or the next build.

  void ChangeCafeNormalMode();
  // Goods and seat markers, without birds.
  void ChangeCafeGoodsSetMode();
  // A concert: the goods show only on an ordinary place.
  void ChangeCafeEnsouMode(bool isNormalMode);
  void ChangePlaceSpriteMode(bool enable);
  // Marks the seats that the bird may take and lets only those be tapped. Switching it off needs no description.
  void ChangePlaceSpriteGoodsIDMode(bool enable, int charaSelect, const CafeData* cafeData);

  // Call every frame in which taps are wanted. A tap on a slot latches Cafe_L1 with the slot's index.
  void CafeTouchCheck();

  // --- Actions. A slot that never had a figure is skipped.

  void SetCharacterObjectAction(int index, int actionNo);
  void SetGoodsObjectAction(int index, int actionNo);
  void PlayOneShotCharacterObjectAction(int index, int actionNo, int playendActionNo);
  // The sparrow's reaction to its menu, and back.
  void SuzumeChangeMenuAction();
  void SuzumeChangePrevAction() { SetCharacterObjectAction(CafeData::kSparrowSlot, suzumePrevActionNo); }
  // The crow.
  void HideAdCharacterObject();
  bool IsAdCharacterActive() const;

  // --- The snapshot for a photo

  // Goods, then birds, then effects.
  std::vector<PhotoData::AnimationData> GetPhotoDataAnimationDataList() const;
  static std::optional<PhotoData::AnimationData> GetPhotoDataAnimationData(Node& root, int index, int aniNo);

  // --- Clearing

  static void DeleteChildrenObject(Node& parent);
  void ClearEffectObject();
  void StopAllPhotoModeSceneObject();

  CameraCaptureSupport* ccsScriptPhotoCamera = nullptr;
  Players scQbXmlCtrlGoodsObjectList;      // the halves behind the birds
  Players scQbXmlCtrlCharacterObjectList;  // sparrow, food, crow and the five birds
  int suzumePrevActionNo = 0;
  std::shared_ptr<CafeData> nowCafeData, nextCafeData;  // often the same object
  std::shared_ptr<CafeData> photoCafeData;
  AALoadSupport aaLoadSupportXML;
  BuildState m_state = BuildState::Start;
  Node* trRootBG = nullptr;
  Node* trRootGoodsBack = nullptr;
  Node* trRootGoodsFront = nullptr;
  Node* trRootCharacter = nullptr;
  Node* trRootPlace = nullptr;
  Node* trRootEffectTop = nullptr;  // child 0 holds the live effects and child 1 a photo's
  Node* trRootEffectUp = nullptr;
  Node* trRootEffectDown = nullptr;
  Routine updateCafeRoutine;
  std::vector<Sprite> spriteListOtherResource;
  LayerMask cafeTouchCollder2DMask = 0;
  Camera* cameraCafeMain = nullptr;
  std::array<Sprite, 2> placeSpriteList;  // a seat that can be chosen, and one that cannot

 private:
  Routine LoadAnimations(std::vector<std::string> names);
  Routine BuildLiveScene(CafeData& cafe, bool isMusicStop);
  Routine BuildPhotoScene(const CafeData& cafe);
  Qb_XmlAnim_Ctrl* PlaceFigure(Node& root, int slot, const Look& look, Vec3 position);
  Qb_XmlAnim_Ctrl* PlaceGoods(int slot, Look look, Vec3 position);
  void PlaceBird(CafeData& cafe, int seat);
  void PlaceSparrowFoodAndCrow(CafeData& cafe);
  void StartMusic(const CafeData& cafe, bool isMusicStop);
  void PlaceEffects(const CafeData& cafe, bool isPhotoMode);
  void ShowLayers(bool birds, bool markers);
  Node* EffectRoot(bool isPhotoMode) const;

  int foodRequest = 0;  // tells the newest request from those that it overtook
};

}  // namespace Qb::Kivo

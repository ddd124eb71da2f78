// The build: from a scene description to the objects on the stage.
#include "game/cafe/CafeController.h"

#include "data/DataSet.h"
#include "data/names/XmlAnim_Kivora_Names.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteView.h"
#include "framework/assets/TextureCacheManager.h"
#include "game/cafe/CafeEffectPlayer.h"
#include "game/model/KivoDataManager.h"
#include "game/music/CafeMusicPlayer.h"
#include "game/photo/PhotoManager.h"

namespace Qb::Kivo {
namespace {

using Look = CafeController::Look;
using Names = XmlAnim_Kivora_Names;

constexpr int kSlotCount = CafeData::kSlotCount;
// What the build yields: kWaiting once for each frame spent on a load, and kDone at its end.
constexpr float kWaiting = 0.f;
constexpr float kDone = 1.f;
constexpr int kPerformanceEntry = 0;  // of a pose set
constexpr int kPlayingSlot = 0;       // of a bird's animations
constexpr int kConductingAction = 0;  // of the sparrow

Routine WaitFor(const AALoadSupport& loader) {
  // The wait gives up after kMaxWaitFrames, so a load that never ends cannot hold up the build;
  // what follows must cope with assets that have not arrived. The loader is held by reference and
  // has to outlive the routine.
  for (int frames = 0; frames < CafeController::kMaxWaitFrames && loader.isLoadWaiting(); ++frames) co_yield kWaiting;
}

// What a seat's goods and bird show, by the pose that the bird has chosen there.
struct Pose {
  Look goods;
  Look bird;
  int anchorFrame = 0;
};

// An animation that is not found gives an empty file name, which the later steps carry along as a
// slot with nothing to show.
Look LookOf(const AnimeData* anime) { return anime ? Look{XmlAnimAssetName(anime->XmlName), anime->Action} : Look{}; }

Pose PoseAt(const CafeData& cafe, int seat) {
  // The slots chosen by the goods and the bird are the starting point. A pose set that contains
  // the entry replaces the goods' slot and gives the anchor frame, but it replaces the bird's slot
  // during a performance only. In a performance without such a set the bird falls back on
  // kPlayingSlot.
  int goodsSlot = cafe.goodsList[seat].Anime;
  int birdSlot = cafe.isPlaying ? kPlayingSlot : cafe.charaList[seat].Anime;
  int anchorFrame = 0;
  const AnimeSetData* set = cafe.goodsActionBuf[seat].data;
  if (const int entry = cafe.isPlaying ? kPerformanceEntry : cafe.goodsActionBuf[seat].index;
      set && set->Contains(entry)) {
    goodsSlot = set->GoodsAnimeArray[entry];
    anchorFrame = set->XYArray[entry];
    if (cafe.isPlaying) birdSlot = set->KivoAnimeArray[entry];
  }
  return {LookOf(DataSet::FindGoodsAnime(cafe.goodsList[seat].ID, goodsSlot)),
          LookOf(DataSet::FindCharaAnime(cafe.charaList[seat].ID, birdSlot)), anchorFrame};
}

std::vector<std::string> SeatAnimations(const CafeData& cafe, Look Pose::*part) {
  std::vector<std::string> names;
  // The member pointer picks goods or birds, so both loads ask for just what PoseAt will later
  // have placed.
  for (int seat = kFirstSeat; seat < kSlotCount; ++seat) names.push_back((PoseAt(cafe, seat).*part).addFileName);
  return names;
}

// A photo repeats the stored animation, action and tick instead of working out a pose.
Look PhotoLook(const CafeData::Data& slot) { return {slot.Xml, slot.Action, slot.Timer, true}; }

void MoveToPlacePoint(Node& node, int place, int slot) {
  if (const auto point = DataSet::FindPlacePoint(place, slot)) {
    // The depth stays as it was. If the place has no such point, the node is not moved at all.
    node.SetLocalPosition({point->x, point->y, node.LocalPosition().z});
  }
}

}  // namespace

void CafeController::OnStart() {
  if (auto* photos = PhotoManager::Instance()) photos->ccsScript = ccsScriptPhotoCamera;
}

bool CafeController::NeedsCafeObjectUpdate() {
  // On the first call both pointers end up on the same object, so clearing the flag on one shows
  // in the other.
  if (!nextCafeData) nextCafeData = std::make_shared<CafeData>();
  if (!nowCafeData) {
    nowCafeData = nextCafeData;
    nowCafeData->createdDataFlag = false;
  }
  return true;
}

bool CafeController::CafeObjectUpdateProc(bool isGoodsMode, bool isMusicStop, bool /*isInvitationMode*/) {
  // Meant to be called again and again: the first call sets up the routine, later ones step it
  // once each, and true comes back only after the routine has run out. The call that sees it
  // finish still returns false. Once built, the state stays there until something else resets it.
  switch (m_state) {
    case BuildState::Start:
      NeedsCafeObjectUpdate();
      // The routine gets its own shared pointer, which keeps the data alive while it is suspended.
      updateCafeRoutine = UpdateCafeAsync(nextCafeData, false, isGoodsMode, isMusicStop);
      m_state = BuildState::Building;
      return false;
    case BuildState::Building:
      if (!updateCafeRoutine.Step()) m_state = BuildState::Built;
      return false;
    case BuildState::Built:
      break;
  }
  nowCafeData = nextCafeData;
  return true;
}

Routine CafeController::UpdateCafeAsync(std::shared_ptr<CafeData> cafeData, bool isPhotoMode, bool isGoodsMode,
                                        bool isMusicStop, bool /*isInvitationMode*/) {
  // The background comes first, then the scene, then the effects. The scene routines take the data
  // by reference, which holds because this routine owns a share of it until they are done.
  if (!isGoodsMode) ChangeCafeNormalMode();
  AALoadSupport& textures = TextureCacheManager::Instance()->aaLoadSupportTexture;
  const std::string background = GetTexAALoadName(eTexItemKind::Bg, cafeData->bgID);
  textures.Add(background);
  co_await WaitFor(textures);
  trRootBG->At<SpriteView>(isPhotoMode ? kPhotoBackgroundName : kBackgroundName).sprite =
      GetAALoadSpriteData(eTexAALoadType::Tex2D, textures, background);

  if (isPhotoMode) {
    co_await BuildPhotoScene(*cafeData);
  } else {
    co_await BuildLiveScene(*cafeData, isMusicStop);
  }
  // By now a live build has given the music player its café data and waited for the audio.
  PlaceEffects(*cafeData, isPhotoMode);
  co_yield kDone;
}

Routine CafeController::LoadAnimations(std::vector<std::string> names) {
  // This is a plain function, not a coroutine: all the names are queued at the call, before the
  // returned wait is first stepped. The wait refers to the loader alone, so the list of names may
  // go.
  for (const std::string& name : names) aaLoadSupportXML.Add<Qb_XmlAnim_Data>(name);
  return WaitFor(aaLoadSupportXML);
}

Routine CafeController::BuildLiveScene(CafeData& cafe, bool isMusicStop) {
  // The place points are set for every slot, the ones before the first seat included.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    MoveToPlacePoint(*GetCafeSceneObject(ObjectType::Sprite, *trRootPlace, slot, true), cafe.bgID, slot);
  }

  // Goods are loaded and placed before the birds, because PlaceBird reads a bird's offset from the
  // goods' player.
  Routine goodsLoad = LoadAnimations(SeatAnimations(cafe, &Pose::goods));
  co_await std::move(goodsLoad);
  for (int seat = kFirstSeat; seat < kSlotCount; ++seat) {
    scQbXmlCtrlGoodsObjectList[seat] = PlaceGoods(seat, PoseAt(cafe, seat).goods, cafe.goodsList[seat].Position);
  }

  Routine birdsLoad = LoadAnimations(SeatAnimations(cafe, &Pose::bird));
  co_await std::move(birdsLoad);
  for (int seat = kFirstSeat; seat < kSlotCount; ++seat) PlaceBird(cafe, seat);

  // These belong to the sparrow, the food and the crow, which have slots of their own outside the
  // seats.
  Routine fixedLoad = LoadAnimations({Names::suzume_000_anime, Names::gohan_000, Names::other_000_anime});
  co_await std::move(fixedLoad);
  PlaceSparrowFoodAndCrow(cafe);

  CafeMusicPlayer& music = *CafeMusicPlayer::Instance();
  // The figures' players are handed over after the placing above has filled the list.
  music.xmlAnimeList = scQbXmlCtrlCharacterObjectList;
  music.SetCafeMusicData(cafe);
  // Music stays off while the audio loads; StartMusic switches it on unless a stop was asked for.
  music.musicEnable = false;
  co_await WaitFor(music.aaLoadSupportAudio);
  StartMusic(cafe, isMusicStop);
}

Routine CafeController::BuildPhotoScene(const CafeData& cafe) {
  std::vector<std::string> names;
  // The photo's own records name the animations, for all slots and not just the seats. Positions
  // are used as stored, with no anchor offset added, and the players are not kept in the lists of
  // the live scene.
  for (const CafeData::Data& goods : cafe.goodsList) names.push_back(goods.Xml);
  for (const CafeData::Data& bird : cafe.charaList) names.push_back(bird.Xml);
  Routine load = LoadAnimations(std::move(names));
  co_await std::move(load);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    PlaceGoods(slot, PhotoLook(cafe.goodsList[slot]), cafe.goodsList[slot].Position);
    PlaceFigure(*trRootCharacter, slot, PhotoLook(cafe.charaList[slot]), cafe.charaList[slot].Position);
  }
}

// Gives the object's player; none while the slot has never shown anything.
Qb_XmlAnim_Ctrl* CafeController::PlaceFigure(Node& root, int slot, const Look& look, Vec3 position) {
  Node& object = UpdateCafeSceneObject(aaLoadSupportXML, ObjectType::Animation, root, slot, look);
  return object.SetLocalPosition(position).Get<Qb_XmlAnim_Ctrl>();
}

// Both halves; gives the player of the one behind the bird.
Qb_XmlAnim_Ctrl* CafeController::PlaceGoods(int slot, Look look, Vec3 position) {
  Qb_XmlAnim_Ctrl* back = PlaceFigure(*trRootGoodsBack, slot, look, position);
  // The front half is the action after the back one: a look with action 4 shows 4 behind the bird
  // and 5 before it.
  ++look.actionNum;
  PlaceFigure(*trRootGoodsFront, slot, look, position);
  // The back player is the one that the bird's offset is later taken from.
  return back;
}

void CafeController::PlaceBird(CafeData& cafe, int seat) {
  CafeData::Data& bird = cafe.charaList[seat];
  const Pose pose = PoseAt(cafe, seat);
  const PlaceData* place = DataSet::Place.Find(cafe.bgID);
  const Qb_XmlAnim_Ctrl* goods = scQbXmlCtrlGoodsObjectList[seat];
  // The offset applies when there is a bird, the goods are showing and the place is not a stage.
  // An unknown place counts as not being a stage.
  const bool sitsOnGoods =
      bird.ID >= 0 && goods && goods->GetViewActive() && !(place && place->Type == PlaceKind::kStage);
  // Starts again from the plain position, so that repeated builds do not add the offset twice.
  // Position itself is left unchanged.
  bird.PositionChara = bird.Position;
  if (sitsOnGoods) bird.PositionChara += KivoDataManager::GetGoodsCharaPos(*goods, pose.anchorFrame);
  scQbXmlCtrlCharacterObjectList[seat] = PlaceFigure(*trRootCharacter, seat, pose.bird, bird.PositionChara);
}

void CafeController::PlaceSparrowFoodAndCrow(CafeData& cafe) {
  const auto place = [&](int slot, const Look& look) {
    return scQbXmlCtrlCharacterObjectList[slot] =
               PlaceFigure(*trRootCharacter, slot, look, cafe.charaList[slot].Position);
  };
  // The sparrow conducts when a performance is on and at least one bird is present from the first
  // seat onwards; otherwise it keeps the action chosen for it.
  const bool conducts = cafe.isPlaying && std::any_of(cafe.charaList.begin() + kFirstSeat, cafe.charaList.end(),
                                                      [](const CafeData::Data& bird) { return bird.ID >= 0; });
  const int sparrowAction = conducts ? kConductingAction : cafe.charaList[CafeData::kSparrowSlot].Anime;
  if (const auto sparrow = place(CafeData::kSparrowSlot, {Names::suzume_000_anime, sparrowAction}))
    sparrow->SetLoopON();
  RefreshGohan(nullptr, cafe);
  // The call is made even when the crow is absent, with an empty name, so that its slot is brought
  // up to date as well.
  place(CafeData::kCrowSlot,
        {cafe.charaList[CafeData::kCrowSlot].Anime == CafeData::kCrowShown ? Names::other_000_anime : ""});
}

void CafeController::RefreshGohan(const KivoCafeSaveData* cafeSave, CafeData& cafeData) {
  constexpr int kSlot = CafeData::kFoodSlot;
  // Without a save the food action already in the data is used.
  if (cafeSave) SetSaveFoodActionToGoodsListAction(*cafeSave, cafeData);
  // Numbering the requests lets a late load be recognised: if request 1 finishes after request 2
  // was made, 1 no longer equals foodRequest and its food is not placed. The number rises before
  // the test for food, so emptying the bowl also cancels a load under way.
  const int request = ++foodRequest;
  const Vec3 position = cafeData.charaList[kSlot].Position;
  const GoodsData* food = DataSet::FindLiveGohan(cafeData.goodsList[kSlot].ID);
  if (!food) {
    // Both halves get an empty look.
    PlaceGoods(kSlot, {}, position);
    return;
  }
  // A stage covers several actions, so the stage number is multiplied to reach its first one.
  // PlaceGoods takes the action after it for the front half.
  const Look look{XmlAnimAssetName(food->ImageName), cafeData.goodsList[kSlot].Action * CafeData::kActionsPerFoodStage};
  // Look, position and request number are captured by value, as the callback may run after this
  // function has returned. `this` is a bare pointer and must still be valid then.
  aaLoadSupportXML.Add<Qb_XmlAnim_Data>(look.addFileName, [=, this](const auto&) {
    if (request == foodRequest) scQbXmlCtrlCharacterObjectList[kSlot] = PlaceGoods(kSlot, look, position);
  });
}

void CafeController::StartMusic(const CafeData& cafe, bool isMusicStop) {
  CafeMusicPlayer& music = *CafeMusicPlayer::Instance();
  if (isMusicStop) {
    music.StopBGM();
  } else {
    music.RestartBGM(true);
    music.musicEnable = true;
  }
  for (int seat = kFirstSeat; seat < kSlotCount; ++seat) {
    // The list of audio sources begins at the first seat, so the seat number is shifted to start
    // at 0. The sources are moved whether or not the music plays.
    MoveToPlacePoint(music.audioSourceBGMList[seat - kFirstSeat]->GetNode(), cafe.bgID, seat);
  }
}

void CafeController::PlaceEffects(const CafeData& cafe, bool isPhotoMode) {
  Node* root = EffectRoot(isPhotoMode);
  // Leaving here, before the photo's music data is created, keeps its creation and deletion in
  // pairs.
  if (!root) return;
  CafeMusicPlayer& music = *CafeMusicPlayer::Instance();
  if (isPhotoMode) music.CreatePhotoModeCafeMusicData(cafe);
  music.SetEffect(cafe);
  // Effects of the previous build are removed, or they would pile up under the root.
  DeleteChildrenObject(*root);

  const auto& templates = CafeEffectPlayer::Instance()->goStageEffectList;
  for (int index = 0; index < std::ssize(cafe.effectList); ++index) {
    const CafeData::Data& effect = cafe.effectList[index];
    // Unknown effects are passed over, but the index still counts them, so an object's number
    // matches its place in effectList.
    if (effect.ID < 0 || effect.ID >= std::ssize(templates)) continue;
    const Look look{.addFileName = "effect", .isPhotoMode = isPhotoMode, .goSrc = &templates[effect.ID]};
    Node& object = UpdateCafeSceneObject(aaLoadSupportXML, ObjectType::Effect, *root, index, look);
    music.SetParticle(cafe.bgID, effect.ID, object.SetWorldPosition(effect.Position).Get<ParticleSystem>());
    // In a photo the particles are run forward to the stored time. This needs the photo's music
    // data, which is therefore deleted after the loop.
    if (isPhotoMode) music.SimulateParticle(effect.ID, effect.Timer);
  }
  if (isPhotoMode) music.DeletePhotoModeCafeMusicData();
}

// None after ClearEffectObject.
Node* CafeController::EffectRoot(bool isPhotoMode) const {
  // Child 0 holds the live effects and child 1 those of the photo. With a single child, photo mode
  // gets null and PlaceEffects does nothing.
  const int index = isPhotoMode ? 1 : 0;
  return index < trRootEffectTop->ChildCount() ? &trRootEffectTop->Child(index) : nullptr;
}

}  // namespace Qb::Kivo

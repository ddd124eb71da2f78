// Finding, making, stopping and recording the objects of the stage.
#include <fmt/format.h>

#include "data/Define.h"
#include "engine/render/SpriteView.h"
#include "engine/widgets/Canvas.h"
#include "framework/camera/Layers.h"
#include "game/cafe/CafeController.h"
#include "game/photo/PhotoXmlAnimFileListManager.h"

namespace Qb::Kivo {
namespace {

using ObjectType = CafeController::ObjectType;
using Look = CafeController::Look;
using PhotoObject = PhotoData::AnimationData;

constexpr int kStoppedPhotoGoods = 6;

// The name is the key by which GetCafeSceneObject finds an object again. Slot 4 gives "xml_object
// (4)" for an animation and "sprite_object (4)" for a sprite, so the two stay apart under one
// root.
std::string ObjectName(ObjectType type, int index) {
  if (type == ObjectType::Effect) return fmt::format("effect ({})", index);
  return fmt::format("{}_object ({})", type == ObjectType::Animation ? "xml" : "sprite", index);
}

// Slot 4 is object 4 on the live stage and object 1004 in a photo. The offset must be added just
// once: CreateCafeSceneObject adds it itself, while StopSceneObject expects an index that already
// has it.
int IndexFor(int objectIndex, const Look& look) {
  return objectIndex + (look.isPhotoMode ? CafeController::kPhotoIndexOffset : 0);
}

template <class T>
T& GetOrAdd(Node& node) {
  T* found = node.Get<T>();
  return found ? *found : node.Add<T>();
}

void SetLayerBelow(Node& node, int layer) {
  node.SetLayer(layer);
  for (const auto& child : node.Children()) {
    if (child->IsActive()) SetLayerBelow(*child, layer);
  }
}

// Objects are reused, so the player may still hold an earlier animation: the new data goes in
// first, then the action and timer pick the point in it. SetViewActive(true) undoes what
// StopSceneObject did to a hidden player.
void Play(Node& object, std::shared_ptr<const Qb_XmlAnim_Data> data, const Look& look) {
  auto& player = GetOrAdd<Qb_XmlAnim_Ctrl>(object);
  if (object.GetAbove<Canvas>()) player.SetViewType(Qb_XmlAnim_Ctrl::eViewType::RawImage);
  player.EntryData(std::move(data));
  player.SetActionNumber(look.actionNum);
  player.SetAnimationTimer(look.animationTimer);
  // Speed 0 holds a photo's figure at the timer set above; the live figure is a separate object.
  if (look.isPhotoMode) player.SetAnimationSpeed(0);
  player.SetViewActive(true);
}

}  // namespace

// Returns null only if nothing bears the name and createFlag is false. goSrc counts only when an
// object is made; one that is found stays as it is.
Node* CafeController::GetCafeSceneObject(ObjectType createType, Node& root, int objectIndex, bool createFlag,
                                         const Template* goSrc) {
  const std::string name = ObjectName(createType, objectIndex);
  if (Node* found = root.Find(name); found || !createFlag) return found;
  Node& object = goSrc ? Instantiate(*goSrc, root) : root.AddChild(name);
  // A copy of the template needs the lookup name too, or the next call would miss it and make a
  // second object.
  object.name = name;
  return &object;
}

Node& CafeController::UpdateCafeSceneObject(const AALoadSupport& loader, ObjectType createType, Node& root,
                                            int objectIndex, const Look& look) {
  if (look.addFileName.empty()) return StopSceneObject(createType, root, IndexFor(objectIndex, look));
  return CreateCafeSceneObject(loader, createType, root, objectIndex, look);
}

Node& CafeController::CreateCafeSceneObject(const AALoadSupport& loader, ObjectType createType, Node& root,
                                            int objectIndex, const Look& look) {
  const int index = IndexFor(objectIndex, look);
  Node& object = *GetCafeSceneObject(createType, root, index, true, look.goSrc);
  SetLayerBelow(object, look.isPhotoMode ? Layers::CafePhoto : Layers::CafeOBJ);
  if (createType == ObjectType::Animation) {
    auto data = loader.Object<Qb_XmlAnim_Data>(look.addFileName);
    // The object exists by now, perhaps still with the last build's animation, so a failed load
    // has to hide it. The index already carries the photo offset.
    if (!data) return StopSceneObject(createType, root, index);
    Play(object, std::move(data), look);
  } else if (createType == ObjectType::Sprite) {
    GetOrAdd<SpriteView>(object).sprite =
        GetAALoadSpriteData(eTexAALoadType::Tex2DPivotBottom, loader, look.addFileName);
  }
  // An effect gets no picture here: it is only found or made, put on its layer and shown.
  object.SetActive(true);
  return object;
}

// An object that does not exist yet is made and hidden at once, so there is always one to return.
Node& CafeController::StopSceneObject(ObjectType createType, Node& root, int objectIndex) {
  Node& object = *GetCafeSceneObject(createType, root, objectIndex, true);
  if (auto* player = object.Get<Qb_XmlAnim_Ctrl>()) player->SetViewActive(false);
  object.SetActive(false);
  return object;
}

Sprite CafeController::GetAALoadSpriteData(eTexAALoadType type, const AALoadSupport& loader, std::string_view name) {
  // Both Tex2D kinds are centred across. The pivot's height is 0.5 for Tex2D and 0 for
  // Tex2DPivotBottom, whose picture therefore stands on its position.
  if (type != eTexAALoadType::PacSprite)
    return loader.GetSprite3D(name, 0.5f, type == eTexAALoadType::Tex2D ? 0.5f : 0.f);
  const auto packed = loader.Object<Sprite>(name);
  return packed ? *packed : Sprite{};
}

std::string CafeController::GetTexAALoadName(eTexItemKind kind, int itemid) {
  return kind == eTexItemKind::Bg ? TextureAssetName(NumberedName("bg_", itemid)) : std::string();
}

std::vector<PhotoObject> CafeController::GetPhotoDataAnimationDataList() const {
  std::vector<PhotoObject> objects;
  const auto add = [&](const std::optional<PhotoObject>& object) {
    if (object) objects.push_back(*object);
  };
  for (int slot = 0; slot < CafeData::kSlotCount; ++slot)
    add(GetPhotoDataAnimationData(*trRootGoodsBack, slot, PhotoObject::kGoods));
  for (int slot = 0; slot < CafeData::kSlotCount; ++slot)
    add(GetPhotoDataAnimationData(*trRootCharacter, slot, PhotoObject::kBird));
  // Effects are matched by their place in the list: entry 2 is recorded if "effect (2)" exists
  // under the live root. Without a root or a description none are added.
  Node* effects = EffectRoot(false);
  for (int index = 0; effects && nowCafeData && index < std::ssize(nowCafeData->effectList); ++index) {
    if (!GetCafeSceneObject(ObjectType::Effect, *effects, index, false)) continue;
    add(PhotoObject::OfEffect(nowCafeData->bgID, nowCafeData->effectList[index].ID));
  }
  return objects;
}

// This only looks and never creates, so a snapshot leaves the stage as it was. An absent or hidden
// object, or one without a player or data, gives nullopt.
std::optional<PhotoObject> CafeController::GetPhotoDataAnimationData(Node& root, int index, int aniNo) {
  const Node* object = GetCafeSceneObject(ObjectType::Animation, root, index, false);
  const auto* player = object && object->IsActive() ? object->Get<Qb_XmlAnim_Ctrl>() : nullptr;
  if (!player || !player->m_data) return std::nullopt;
  return PhotoObject{
      .animeNo = static_cast<int16_t>(aniNo),
      .animeXml = static_cast<int16_t>(PhotoXmlAnimFileListManager::GetXmlNo(player->m_data->m_asset_name)),
      .animeAction = static_cast<int16_t>(player->m_anim_number),
      .animeTime = static_cast<int16_t>(player->m_anim_timer),
      .animePosition = object->LocalPosition()};
}

void CafeController::DeleteChildrenObject(Node& parent) {
  // Going from the last child down keeps the remaining indices valid even if a child leaves the
  // list at once.
  for (int index = parent.ChildCount() - 1; index >= 0; --index) {
    parent.Child(index).name = "del_effect";  // it stays until the frame ends, and must not be found again
    parent.Child(index).Destroy();
  }
}

void CafeController::ClearEffectObject() {
  for (Node* root : {trRootEffectTop, trRootEffectUp, trRootEffectDown}) DeleteChildrenObject(*root);
}

void CafeController::StopAllPhotoModeSceneObject() {
  for (int slot = 0; slot < kStoppedPhotoGoods; ++slot) {
    for (Node* root : {trRootGoodsBack, trRootGoodsFront})
      StopSceneObject(ObjectType::Animation, *root, slot + kPhotoIndexOffset);
  }
}

}  // namespace Qb::Kivo

/*
 * Finds tagged nodes in the current world and passes questions and clicks on to the event system.
 * No result is kept here between calls.
 */
#include "framework/util/SceneObjects.h"

#include "engine/widgets/EventSystem.h"

namespace Qb::Kivo::Util {

Node* GetSingletonObjectRoot() { return World::Current().FindByTag(kSingletonObjectTag); }

SettingsAssetList* GetSettingsAssetList() {
  const Node* carrier = World::Current().FindByTag(SettingsAssetList::kTag);
  return carrier ? carrier->Get<SettingsAssetList>() : nullptr;
}

bool IsPointerOverUIObject(Vec2 screenPosition) {
  // Without an event system the answer is false, and no raycast is tried.
  return EventSystem::Current() && EventSystem::Raycast(screenPosition);
}

void CallButtonOnClick(Node& _go) { EventSystem::SendClick(_go); }

}  // namespace Qb::Kivo::Util

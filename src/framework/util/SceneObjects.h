// Finding the nodes that carry the managers, switching nodes that may be
// missing, and asking the widgets what lies under a point.
#pragma once

#include "framework/managers/SettingsAssetList.h"

namespace Qb::Kivo::Util {

// Each is null when there is none.
Node* GetSingletonObjectRoot();
SettingsAssetList* GetSettingsAssetList();

template <class T>
T* GetSingletonObjectComponent() {
  const Node* root = GetSingletonObjectRoot();
  return root ? root->Get<T>() : nullptr;
}

inline void GameObjOn(Node* _go) {
  if (_go) _go->SetActive(true);
}

inline void GameObjOff(Node* _go) {
  if (_go) _go->SetActive(false);
}

// Whether a widget would take a tap there.
bool IsPointerOverUIObject(Vec2 screenPosition);
void CallButtonOnClick(Node& _go);

// The game never runs inside an editor.
constexpr bool CheckPlayEdit() { return false; }

}  // namespace Qb::Kivo::Util

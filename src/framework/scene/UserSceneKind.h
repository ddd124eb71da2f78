// The game's three scenes, and the routine that changes between them.
#pragma once

#include <memory>
#include <string>

#include "framework/Prelude.h"

namespace Qb::Kivo {

enum class eUserSceneKind { Logo = 0, Main = 1, Title = 2 };

namespace eUserSceneKindExtension {

// Empty for a value that is no scene.
std::string GetPath(eUserSceneKind kind);

}  // namespace eUserSceneKindExtension

// Holds a scene change back until it is ready, yielding its progress from 0 to 1, and then lets it happen.
Routine ActivateWhenReady(std::shared_ptr<SceneLoad> load);

// Loads a scene through that gate. The logo and title scenes use it directly.
Routine LoadSceneAsync(eUserSceneKind kind, LoadMode mode = LoadMode::Single);

}  // namespace Qb::Kivo

// Holds the templates of the stage effects. The scene builder makes the effects from
// them and the music player sets them off; this component plays nothing itself.
#pragma once

#include <vector>

#include "framework/managers/SingletonComponent.h"

namespace Qb::Kivo {

struct CafeEffectData {
  void Init() {}
};

class CafeEffectPlayer : public SingletonComponent<CafeEffectPlayer> {
 public:
  std::vector<Template> goStageEffectList;  // by effect ID; each has a particle system on its root
  bool showLog = false;
  bool isPlaying = false;
};

}  // namespace Qb::Kivo

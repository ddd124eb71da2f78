// Holds the texture cache that all screens share. Once the fixed bundles are open
// it requests every named texture, a few dozen a frame, so that screens find their
// pictures loaded. That is cheap: a texture is decoded only when it is drawn.
#pragma once

#include "framework/assets/AALoadSupport.h"

namespace Qb::Kivo {

class TextureCacheManager : public SingletonComponent<TextureCacheManager> {
 public:
  AALoadSupport aaLoadSupportTexture;
  bool isFullLoaded = false;
  int fullLoadedIndex = 0;
  bool FullLoadSkip = false;

  // Requests the next names. True only for the call that reaches the end of the table.
  bool FullLoad();

  void OnUpdate() override;
  void OnDestroy() override { aaLoadSupportTexture.Init(); }
};

}  // namespace Qb::Kivo

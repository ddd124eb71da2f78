// The overlay that opens a concert on a stage. It plays one of the opening templates
// over the café and takes no input; the concert screen starts, watches and ends it.
#pragma once

#include <vector>

#include "framework/managers/SettingsAssetList.h"
#include "screens/base/CanvasLoading.h"

namespace engine {
class TweenPlayer;
}

namespace Qb::Kivo {

struct EnsouOpeningDataTemplateScObject : DataAsset {
  static constexpr char kPath[] = "EnsouOpeningDataTemplateScObject/ensou_opening_data";
  static constexpr char kClip[] = "Default";

  std::vector<Template> templates;  // the root of each has a TweenPlayer that plays kClip
};

class CanvasEnsouOpening : public CanvasLoading {
 public:
  // Loads the templates, once.
  void Init();
  // Replaces an opening that is still there.
  void StartOpening(int index);
  bool isOpeningEnd() const;
  void EndOpening();

  Handle<Node> goOpeningObject;
  Handle<TweenPlayer> openingAnimation;
  std::vector<Template> templateEnsouOpeningScObjList;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;

 private:
  void DestroyOpening();
};

}  // namespace Qb::Kivo

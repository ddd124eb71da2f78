// Components and a data asset that only carry data for people who edit scenes.
// They have no behaviour.
#pragma once

#include "framework/managers/SettingsAssetList.h"
#include "ui/Containers.h"

namespace Qb::Kivo {

struct KivoEditScObject : DataAsset {
  ListRect rectList;
};

class KivoEditScript : public Component {
 public:
  Template birdTemplate;
  std::string assetPath;  // of a KivoEditScObject
};

class TreeController : public Component {};
class WaveReader : public Component {};

}  // namespace Qb::Kivo

// A mixer level that glides between off and full in a tenth of a second. The café's
// music and the steel pan each have one.
#pragma once

#include <string_view>

namespace Qb::Kivo {

class MixerFade {
 public:
  bool musicEnable = false;  // where the level is heading
  float enableVolume = 0;
  float fadeVolume = 1;  // a further factor on the level

 protected:
  explicit MixerFade(std::string_view parameter) : parameter(parameter) {}
  void UpdateVolume();

 private:
  std::string_view parameter;
  float oldVolume = -10;  // the level written last; out of range, so that the first is always written
};

}  // namespace Qb::Kivo

// Thins a backdrop while another one lies in front of it, so that windows stacked
// on one another leave the game as light as a single window does.
#pragma once

#include "framework/Prelude.h"

namespace Qb::Kivo::theme {

// Goes on the backdrop's image. Within one canvas, the shade that was built later is taken to be in front.
class Shade : public Component {
 public:
  explicit Shade(float darkness);
  ~Shade() override;

  void OnLateUpdate() override;

 private:
  float darkness;  // the alpha that it has alone
};

}  // namespace Qb::Kivo::theme

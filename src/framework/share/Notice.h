// A line or two that shows over everything for a few seconds and takes no taps. A new notice replaces the one before.
#pragma once

#include <string_view>

#include "framework/Prelude.h"

namespace Qb::Kivo {

class Notice : public Component {
 public:
  static void Show(std::string_view text);

  void OnUpdate() override;

 private:
  double age = 0;
};

}  // namespace Qb::Kivo

// A line or two that shows over everything for a few seconds and takes no taps. A new notice replaces the one before.
// Notices and plates keep out of the way: each moves, from the place it is given, up or down to the nearest spot where
// it covers nothing that the player can read or tap.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Widgets.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class Notice : public Component {
 public:
  static constexpr float kFontSize = 38;
  static constexpr int kSortOrder = 2000;

  static void Show(std::string_view text, int sortOrder = kSortOrder);

  // The same plate for a word that stays as long as what it tells of: a canvas over everything below `parent` that
  // takes no taps. Its text is the label "Plate/Text", as wide as `where` allows.
  static Node& AddPlate(Node& parent, std::string name, const Place& where, std::string_view text,
                        float fontSize = kFontSize, int sortOrder = kSortOrder);

  // A path on lines of its own, broken after slashes so that a long one need not shrink the whole text, and within a
  // name that is longer than a line. The length is in characters, a wide one counting twice.
  static std::string BrokenPath(std::string_view path, size_t lineLength);

  void OnUpdate() override;

 private:
  double age = 0;
};

}  // namespace Qb::Kivo

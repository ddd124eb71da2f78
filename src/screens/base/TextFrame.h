// Sizes the frame of a message to its text, for the dialog and for the title's own
// message window.
#pragma once

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

inline constexpr float kWidestMessage = 920;  // a wider one shrinks, so that its window stays on the screen

// The frame is the label's parent.
inline void SetFramedText(Label& label, std::string_view text) {
  constexpr Vec2 kMargin{50, 20};
  constexpr float kNarrowest = 560;
  label.SetText(text);
  const float width = std::clamp(label.PreferredWidth() + kMargin.x, kNarrowest, kWidestMessage);
  label.GetNode().Parent()->SetSize({width, label.PreferredHeight() + kMargin.y});
}

}  // namespace Qb::Kivo

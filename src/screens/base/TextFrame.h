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
  // A text that is wider still shrinks, and its frame with it.
  const float shrunk = std::min(1.f, (width - kMargin.x) / std::max(label.PreferredWidth(), 1.f));
  label.GetNode().Parent()->SetSize({width, label.PreferredHeight() * shrunk + kMargin.y});
}

}  // namespace Qb::Kivo

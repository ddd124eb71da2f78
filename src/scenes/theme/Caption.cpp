#include "scenes/theme/Caption.h"

#include "framework/locale/LocaleText.h"

namespace Qb::Kivo::theme {
const Caption Caption::Yes{TextId::kYes};
const Caption Caption::No{TextId::kNo};
const Caption Caption::Ok{"OK"};
const Caption Caption::Close{TextId::kClose};
const Caption Caption::Back{TextId::kBack};

Caption Caption::Highlighted(int textId) {
  Caption caption(textId);
  caption.highlights = true;
  return caption;
}

Label& Caption::AddTo(Node& node, const TextStyle& style) const {
  if (textId == TextId::kNone) return node.Add<Label>(text, style);
  // The text is there at once, to be measured while the layout is built.
  auto& label = node.Add<LocaleText>(textId, style, highlights);
  label.UpdateLocale();
  return label;
}

}  // namespace Qb::Kivo::theme

#include "scenes/theme/Caption.h"

#include "framework/locale/LocaleEasyAutoChange.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleText.h"

namespace Qb::Kivo::theme {
namespace {

class BilingualText : public LocaleEasyAutoChange {
 public:
  BilingualText(Label& label, std::string japanese, std::string english)
      : label(label), japanese(std::move(japanese)), english(std::move(english)) {
    Show();
  }

  void Refresh() override { Show(); }

 private:
  void Show() { label.SetText(LocaleManager::EffectiveLanguage() == eLocaleLanguage::JP ? japanese : english); }

  Label& label;
  std::string japanese, english;
};

}  // namespace

const Caption Caption::Yes{"はい", "Yes"};
const Caption Caption::No{"いいえ", "No"};
const Caption Caption::Ok{"OK"};
const Caption Caption::Close{"とじる", "Close"};
const Caption Caption::Back{"もどる", "Back"};

Caption Caption::Highlighted(int textId) {
  Caption caption(textId);
  caption.highlights = true;
  return caption;
}

Label& Caption::AddTo(Node& node, const TextStyle& style) const {
  if (textId != TextId::kNone) return node.Add<LocaleText>(textId, style, highlights);
  auto& label = node.Add<Label>(japanese, style);
  if (japanese != english) node.Add<BilingualText>(label, japanese, english);
  return label;
}

}  // namespace Qb::Kivo::theme

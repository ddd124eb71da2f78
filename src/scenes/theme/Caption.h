// What a fixed label says: a system text, or a text that is the same in every
// language. A system text follows changes of language by itself.
#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"
#include "framework/locale/TextId.h"

namespace Qb::Kivo::theme {

class Caption {
 public:
  Caption() = default;
  Caption(int textId) : textId(textId) {}
  Caption(const char* text) : text(text) {}
  Caption(std::string text) : text(std::move(text)) {}

  // A system text whose 【 】 and 『 』 become highlights.
  static Caption Highlighted(int textId);

  static const Caption Yes, No, Ok, Close, Back;

  Label& AddTo(Node& node, const TextStyle& style) const;

 private:
  int textId = TextId::kNone;
  bool highlights = false;
  std::string text;
};

}  // namespace Qb::Kivo::theme

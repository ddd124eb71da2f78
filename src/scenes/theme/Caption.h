// What a fixed label says: a system text, a Japanese and an English wording of the
// layout's own, or a text that is the same in every language. The label follows
// changes of language by itself.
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
  Caption(const char* text) : japanese(text), english(text) {}
  Caption(std::string text) : japanese(text), english(text) {}
  Caption(std::string japanese, std::string english) : japanese(std::move(japanese)), english(std::move(english)) {}

  // A system text whose 【 】 and 『 』 become highlights.
  static Caption Highlighted(int textId);

  static const Caption Yes, No, Ok, Close, Back;

  Label& AddTo(Node& node, const TextStyle& style) const;

 private:
  int textId = TextId::kNone;
  bool highlights = false;
  std::string japanese, english;
};

}  // namespace Qb::Kivo::theme

// Cleans a name as it is typed into the input field on its node: no markup, no
// emoji, and no wider than eight wide characters. An emptied field gets its
// default text back when the edit ends. It connects itself to the field's events.
#pragma once

#include <array>
#include <string>

#include "engine/widgets/InputField.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class InputFieldController : public Component {
 public:
  // At three bytes each, this many characters fit the 118 bytes that a save slot has for a name.
  static constexpr int kLongestName = 39;
  static constexpr std::array<std::string_view, 6> DeleteWord{"\n", "\t", "%", "<", ">", "#"};

  explicit InputFieldController(std::string defaultText = {}) : DefaultText(std::move(defaultText)) {}

  void CheckWord();
  void EditEnd();
  void SetDefaultName() { SelfInput().SetText(DefaultText); }
  InputField& SelfInput();

  void OnCreate() override;

  std::string DefaultText;
  int LimitWordCount = kLongestName;  // characters; negative for no limit
  Label* textWidthCheck = nullptr;    // a hidden label to measure with; without one, a twin of the field's is made
  int widthLimit = 8;                 // wide characters
  float maxWidth = 0;                 // layout units
  bool checking = false;
  std::string PrevWord;

 private:
  float WidthOf(std::string_view text) const;
  std::string Cleaned(std::string text) const;

  InputField* selfInput = nullptr;
};

}  // namespace Qb::Kivo

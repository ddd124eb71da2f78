// One line of text that the player can edit. A tap or Focus gives it the keyboard;
// Enter, a tap elsewhere or being switched off ends the edit. What an input method
// is still composing is shown but is not part of the text.
#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace engine {

class InputField : public Control, public ClickHandler {
 public:
  static constexpr int kLongestText = 1000;  // characters

  // `label` shows the text and is slid sideways to keep the caret inside its parent, which should clip it.
  // AddInputField builds all of this.
  explicit InputField(Label& label, Label* placeholder = nullptr);

  const std::string& Text() const { return text; }
  // Cut to the limit; runs onChanged if the text changed.
  void SetText(std::string_view value);

  Label& TextLabel() const { return label; }
  Label* Placeholder() const { return placeholder; }
  void SetPlaceholder(std::string_view value);

  void SetMasked(bool value);  // shows a dot for each character
  bool IsMasked() const { return masked; }

  bool readOnly = false;
  int characterLimit = 0;  // 0 allows typing up to kLongestText

  bool IsFocused() const { return focused == this; }
  // On a field that is not showing yet, it takes effect when it is switched on.
  void Focus();
  void Unfocus();

  Signal<const std::string&> onChanged, onEndEdit;

  Phase UpdatePhase() const override { return Phase::Buttons; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnClick(PointerEvent& event) override;

 private:
  void HandleKey(EditKey key);
  void Insert(std::string_view typed);
  void Erase(size_t from, size_t to);
  void Commit(std::string value, size_t newCaret);
  void MoveCaret(size_t offset);
  void Show();
  void PlaceCaret(size_t shownOffset);

  static inline Handle<InputField> focused;

  Label& label;
  Label* placeholder;
  Image* caretImage = nullptr;
  std::string text, composition;
  size_t caret = 0;  // in bytes, always between characters
  double blinkStart = 0;
  bool masked = false;
  bool focusWhenShown = false;
};

}  // namespace engine

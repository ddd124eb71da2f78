/*
 * Filters the field's text on every change and writes the result back. OnCreate measures the width
 * limit with a hidden label before it connects the events, since the filter needs both. PrevWord
 * holds the last accepted text, so an unchanged text is not filtered again.
 */
#include "ui/text/InputFieldController.h"

#include <unicode/utf8.h>

namespace Qb::Kivo {
namespace {

constexpr std::string_view kWideCharacter = "あ";
constexpr float kWidthSlack = 3;

}  // namespace

InputField& InputFieldController::SelfInput() {
  if (!selfInput) selfInput = &GetNode().At<InputField>();
  return *selfInput;
}

void InputFieldController::OnCreate() {
  InputField& field = SelfInput();
  // A screen may fill the field before its window first opens.
  if (field.Text().empty()) SetDefaultName();
  PrevWord = field.Text();

  if (!textWidthCheck) {
    Node& hidden = GetNode().AddChild("TextWidthCheck");
    hidden.SetActive(false);
    textWidthCheck = &hidden.Add<Label>("", field.TextLabel().Style());
  }
  std::string widest;
  for (int i = 0; i < widthLimit; ++i) widest += kWideCharacter;
  maxWidth = WidthOf(widest) + kWidthSlack;

  field.onChanged.Add(*this, [this](const std::string&) { CheckWord(); });
  field.onEndEdit.Add(*this, [this](const std::string&) { EditEnd(); });
}

float InputFieldController::WidthOf(std::string_view text) const {
  textWidthCheck->SetText(text);
  const float width = textWidthCheck->PreferredWidth();
  textWidthCheck->SetText("");
  return width;
}

std::string InputFieldController::Cleaned(std::string text) const {
  for (std::string_view word : DeleteWord) {
    // The search resumes where the word was cut out, because the rest has moved up to that place.
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at)) text.erase(at, word.size());
  }
  std::string kept;
  int count = 0;
  // A negative limit never equals the count, so it sets no limit.
  for (size_t offset = 0; offset < text.size() && count != LimitWordCount;) {
    const size_t start = offset;
    UChar32 character;
    U8_NEXT(text.data(), offset, text.size(), character);
    // Malformed bytes decode to a negative value, which U_IS_BMP also rejects. Skipped characters
    // do not count.
    if (character == 0 || !U_IS_BMP(character)) continue;
    std::string longer = kept + text.substr(start, offset - start);
    // The first character stays however wide it is; the first later one that does not fit ends the
    // name.
    if (count++ > 0 && WidthOf(longer) >= maxWidth) break;
    kept = std::move(longer);
  }
  return kept;
}

void InputFieldController::CheckWord() {
  InputField& field = SelfInput();
  if (checking || field.Text() == PrevWord) return;
  checking = true;
  field.SetText(Cleaned(field.Text()));
  checking = false;
  PrevWord = field.Text();
}

void InputFieldController::EditEnd() {
  // Cleaning comes first because it can empty the field: "%%" becomes "" and then the default.
  CheckWord();
  if (SelfInput().Text().empty()) SetDefaultName();
}

}  // namespace Qb::Kivo

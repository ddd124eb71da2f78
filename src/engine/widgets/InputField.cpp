/*
 * Edits a UTF-8 string at a byte caret and mirrors it in a label. While the field is focused,
 * OnUpdate feeds it text events; insertions and deletions meet in Commit, which stores the text,
 * moves the caret and only then tells listeners. Show rebuilds the label from the text, the
 * composition and the mask, and PlaceCaret slides the label under its parent. One static handle
 * names the focused field, so focusing one ends the edit in another.
 */
#include "engine/widgets/InputField.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"

namespace engine {
namespace {

constexpr std::string_view kMask = "•";
constexpr float kCaretWidth = 4;
constexpr float kCaretHeightShare = 0.8f;  // of the line
constexpr double kBlinkSeconds = 1;

// At the end of the text the offset comes back unchanged, so Delete and Right do nothing there.
size_t Next(std::string_view text, size_t offset) {
  if (offset < text.size()) U8_FWD_1(text.data(), offset, text.size());
  return offset;
}

size_t StartOfCharacter(std::string_view text, size_t offset) {
  while (offset > 0 && offset < text.size() && U8_IS_TRAIL(text[offset])) --offset;
  return offset;
}

size_t Previous(std::string_view text, size_t offset) { return offset == 0 ? 0 : StartOfCharacter(text, offset - 1); }

int CountCharacters(std::string_view text) {
  int count = 0;
  for (size_t offset = 0; offset < text.size(); offset = Next(text, offset)) ++count;
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = Next(text, end);
  return text.substr(0, end);
}

// A paste can hold line breaks, and bytes that are not UTF-8.
std::string Printable(std::string_view text) {
  std::string kept;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    UChar32 character;
    U8_NEXT(text.data(), offset, text.size(), character);
    // U8_NEXT yields a negative character for malformed bytes; line breaks and tabs are control
    // characters. Both are dropped.
    if (character >= 0 && u_charType(character) != U_CONTROL_CHAR) kept += text.substr(start, offset - start);
  }
  return kept;
}

std::string Masked(std::string_view text) {
  std::string dots;
  for (int count = CountCharacters(text); count > 0; --count) dots += kMask;
  return dots;
}

}  // namespace

InputField::InputField(Label& label, Label* placeholder) : label(label), placeholder(placeholder) {
  TextStyle style = label.Style();
  // Typed tags must stay plain text, and a single unshrunk line lets a sideways slide alone keep
  // the caret in view.
  style.rich = style.wrap = style.shrinkToFit = false;
  label.SetStyle(style);
  caretImage = &label.GetNode().AddChild("Caret").Add<Image>(style.color);
  caretImage->takesTaps = false;
  Show();
}

void InputField::SetText(std::string_view value) {
  if (characterLimit > 0) value = FirstCharacters(value, characterLimit);
  // The caret keeps its distance from the end, which is right when a filter takes out what was just typed.
  const size_t tail = std::min(text.size() - caret, value.size());
  Commit(std::string(value), StartOfCharacter(value, value.size() - tail));
}

void InputField::SetPlaceholder(std::string_view value) {
  if (placeholder) placeholder->SetText(value);
}

void InputField::SetMasked(bool value) {
  masked = value;
  Show();
}

void InputField::Focus() {
  focusWhenShown = !IsRunning();
  if (focusWhenShown || readOnly || IsFocused()) return;
  // The old field goes first, because its Unfocus stops text input and would otherwise shut off
  // what is started below.
  if (focused) focused->Unfocus();
  focused = this;
  Input::Get().StartTextInput(ScreenBounds(GetNode()).Min());
  MoveCaret(text.size());
}

void InputField::Unfocus() {
  focusWhenShown = false;
  if (!IsFocused()) return;
  // Cleared before Show and the signal, so the caret is hidden and listeners already find the
  // field unfocused.
  focused = nullptr;
  composition.clear();
  Input::Get().StopTextInput();
  Show();
  onEndEdit.Emit(std::string(text));
}

void InputField::OnCreate() {
  EventSystem::Ensure().onPress.Add(*this, [this](Node* hit) {
    if (IsFocused() && !(hit && hit->IsWithin(GetNode()))) Unfocus();
  });
}

void InputField::OnEnable() {
  Control::OnEnable();
  if (focusWhenShown) Focus();
}

void InputField::OnDisable() {
  Control::OnDisable();
  Unfocus();
}

void InputField::OnUpdate() {
  if (!IsFocused()) return;
  if (Input::Get().BackKey().down) return Unfocus();
  for (const TextEvent& event : Input::Get().TextEvents()) {
    // Enter, or a listener reacting to a change, may have ended the edit; the remaining events are
    // then dropped.
    if (!IsFocused()) return;
    if (event.kind == TextEvent::Kind::Insert) {
      Insert(event.text);
    } else if (event.kind == TextEvent::Kind::Compose) {
      composition = Printable(event.text);
      Show();
    } else if (composition.empty()) {  // otherwise the keys belong to the input method
      HandleKey(event.key);
    }
  }
  // Lit for the first half of each period since the caret last moved: 2.3 seconds after it is lit,
  // 2.7 seconds after it is dark.
  const bool lit = std::fmod(Time::Unscaled() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  caretImage->FadeTintAlpha(lit ? 1 : 0);
}

void InputField::OnClick(PointerEvent& event) {
  if (!AcceptsInput()) return;
  if (!IsFocused()) return Focus();
  if (event.finger == PointerEvent::kNoFinger || !composition.empty()) return;
  const float x = ScreenToLocal(label.GetNode(), event.position).x;
  const Caret nearest =
      std::ranges::min(label.Layout().carets, {}, [x](const Caret& stop) { return std::abs(stop.bottom.x - x); });
  // Label and text may differ in bytes, so the place is carried over as a count of characters.
  // With a mask, byte 6 is after two three-byte dots, which in "éab" is byte 3.
  const int index = CountCharacters(std::string_view(label.Text()).substr(0, nearest.byteOffset));
  MoveCaret(FirstCharacters(text, index).size());
}

void InputField::HandleKey(EditKey key) {
  switch (key) {
    case EditKey::Backspace:
      return Erase(Previous(text, caret), caret);
    case EditKey::Delete:
      return Erase(caret, Next(text, caret));
    case EditKey::Left:
      return MoveCaret(Previous(text, caret));
    case EditKey::Right:
      return MoveCaret(Next(text, caret));
    case EditKey::Home:
      return MoveCaret(0);
    case EditKey::End:
      return MoveCaret(text.size());
    case EditKey::Enter:
      return Unfocus();
  }
}

void InputField::Insert(std::string_view typed) {
  composition.clear();
  // Can be negative when SetText stored a longer text without a limit; FirstCharacters then keeps
  // nothing.
  const int room = (characterLimit > 0 ? characterLimit : kLongestText) - CountCharacters(text);
  // Copied within this statement, since the view points into the temporary string from Printable.
  const std::string added(FirstCharacters(Printable(typed), room));
  Commit(std::string(text).insert(caret, added), caret + added.size());
}

void InputField::Erase(size_t from, size_t to) { Commit(std::string(text).erase(from, to - from), from); }

void InputField::Commit(std::string value, size_t newCaret) {
  const bool changed = std::exchange(text, value) != value;
  // Must precede the signal: a listener may call SetText, which subtracts the caret from the
  // length of the new text.
  MoveCaret(newCaret);
  if (changed) onChanged.Emit(value);
}

void InputField::MoveCaret(size_t offset) {
  caret = offset;
  blinkStart = Time::Unscaled();
  Show();
}

void InputField::Show() {
  std::string before = text.substr(0, caret) + composition, after = text.substr(caret);
  if (masked) {
    before = Masked(before);
    after = Masked(after);
  }
  label.SetText(before + after);
  if (placeholder) placeholder->SetEnabled(label.Text().empty());
  caretImage->GetNode().SetActive(IsFocused());
  if (IsFocused()) {
    // Measured after masking, because the label's caret stops count the bytes it shows.
    PlaceCaret(before.size());
  } else {
    label.GetNode().SetAnchoredPosition({0, label.GetNode().AnchoredPosition().y});
  }
}

void InputField::PlaceCaret(size_t shownOffset) {
  const auto& stops = label.Layout().carets;
  const auto found = std::ranges::find(stops, shownOffset, &Caret::byteOffset);
  const Caret stop = found == stops.end() ? stops.back() : *found;
  caretImage->GetNode()
      .SetSizeDelta({kCaretWidth, stop.height * kCaretHeightShare})
      .SetLocalPosition({stop.bottom.x, stop.bottom.y + stop.height / 2, 0});

  Node& slider = label.GetNode();
  const Rect view = slider.LocalRect();
  // The max keeps the clamp's bounds in order when the view is narrower than the caret.
  const float left = view.x + kCaretWidth / 2, right = std::max(left, view.Max().x - kCaretWidth / 2);
  const Vec2 slid = slider.AnchoredPosition();
  const float wanted = label.PreferredWidth() < view.width ? 0 : slid.x;
  // In a view from 0 to 100 the caret may stand from 2 to 98. At 150 in the text, the slide must
  // lie between -148 and -52, so a label at 0 moves to -52 and no further.
  slider.SetAnchoredPosition({std::clamp(wanted, left - stop.bottom.x, right - stop.bottom.x), slid.y});
}

}  // namespace engine

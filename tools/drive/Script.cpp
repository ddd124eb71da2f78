/*
 * Reads a script line by line and turns each command into calls on the player or the monkey. Line
 * cuts arguments off the front as Execute asks for them, and whatever is left over is an error.
 * Includes take the same path one level deeper, and an error gathers its place at each level on
 * the way out. Line::Text reads back what Quote writes, since both use one pair of escape strings.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t\r";
// Each character stands at the same index as its letter below, so both strings must change
// together.
constexpr std::string_view kEscaped = "\n\b\"\\";
constexpr std::string_view kEscapeLetters = "nb\"\\";
constexpr int kDeepestInclude = 16;
constexpr double kLargestNumber = 1e11;  // enough seconds for any absence
constexpr double kLargestAmount = 1e7;   // of frames' seconds and of inputs

}  // namespace

// Hands out a line's arguments one by one.
class Script::Line {
 public:
  // Between calls `rest` is empty or starts at an argument, never at a blank or a comment. It
  // views the caller's string, which must outlive the Line.
  explicit Line(std::string_view text) : rest(text) { Skip(0); }

  bool AtEnd() const { return rest.empty(); }
  bool NextIs(char first) const { return rest.starts_with(first); }

  // A quoted text, or what stands before the next blank.
  std::string Word() {
    if (NextIs('"')) return Text();
    if (AtEnd()) throw PlayError("an argument is missing");
    return Take(rest.find_first_of(kBlanks));
  }

  // The same, but without quotes it may hold blanks and runs to the end of the line or a comment.
  std::string Remainder() {
    if (NextIs('"') || AtEnd()) return Word();
    // For "a b # note" this takes "a b". A '#' without a space before it stays in the text, as in
    // "a#1".
    return Take(rest.substr(0, rest.find(" #")).find_last_not_of(kBlanks) + 1);
  }

  std::string Text() {
    if (!NextIs('"')) throw PlayError("expected a text in double quotes");
    std::string text;
    for (size_t i = 1; i < rest.size(); ++i) {
      if (rest[i] == '"') {
        Skip(i + 1);
        return text;
      }
      // An unknown escape such as \q finds no letter, and its backslash is kept as it stands.
      const size_t escape = rest[i] == '\\' && i + 1 < rest.size() ? kEscapeLetters.find(rest[i + 1]) : rest.npos;
      text += escape == rest.npos ? rest[i] : kEscaped[escape];
      if (escape != rest.npos) ++i;
    }
    throw PlayError("the closing quote is missing");
  }

  double Number() {
    const std::string word = Word();
    double number = 0;
    // from_chars takes no leading plus, so it is stepped over. Parsing stops at the first
    // character that does not fit, so anything but the string's final zero there means a word like
    // "5x". The negated comparison below also refuses NaN.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), word.data() + word.size(), number);
    if (error != std::errc() || *end || !(std::abs(number) <= kLargestNumber))
      throw PlayError(Quote(word) + " is not a number");
    return number;
  }

  double Amount() {
    const double amount = Number();
    if (amount < 0 || amount > kLargestAmount) throw PlayError(fmt::format("{} is out of range", amount));
    return amount;
  }

  // Braces evaluate from left to right, so x is read before y.
  engine::Vec2 Point() { return FlipY(engine::Vec2{Number(), Number()}); }

 private:
  std::string Take(size_t length) {
    const std::string taken(rest.substr(0, length));
    Skip(taken.size());
    return taken;
  }

  void Skip(size_t length) {
    // Past the last argument nothing is found, and the minimum then empties `rest` instead of
    // running beyond it.
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks, length), rest.size()));
    if (NextIs('#')) rest = {};
  }

  std::string_view rest;
};

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    const size_t escape = kEscaped.find(letter);
    if (escape != kEscaped.npos) quoted += '\\';
    quoted += escape == kEscaped.npos ? letter : kEscapeLetters[escape];
  }
  return quoted + '"';
}

void Script::Run(std::string_view text, const fs::path& folder, std::string_view name) {
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string source; std::getline(lines, source);) {
    ++number;
    try {
      Line line(source);
      if (!line.AtEnd()) Execute(line, folder);
      if (!line.AtEnd()) throw PlayError("there are too many arguments");
    } catch (const std::exception& error) {
      source.erase(0, source.find_first_not_of(kBlanks));
      std::string message =
          fmt::format("{}{}line {}: {}: {}", name, name.empty() ? "" : ", ", number, source, error.what());
      // By the time the outermost line catches the error, the guards in Execute have brought the
      // depth back to 0, so the screen is described once, at the end of the message.
      if (depth == 0) message += "\nVisible:\n" + player.DescribeTexts() + player.DescribeTappables();
      throw PlayError(message);
    }
  }
}

void Script::RunFile(const fs::path& file) {
  const platform::ReadResult script = platform::ReadFile(file);
  if (!script.Found()) throw PlayError("cannot read " + file.string());
  Run(platform::AsText(script.bytes), file.parent_path(), file.filename().string());
}

void Script::Execute(Line& line, const fs::path& folder) {
  const std::string command = line.Word();
  if (command == "wait") return player.Wait(line.Amount());
  if (command == "until") return player.WaitForText(line.Text());
  if (command == "tap") return Tap(line);
  if (command == "press") return player.Press(line.Point());
  if (command == "press2") return player.Press(line.Point(), Finger::Second);
  if (command == "release") return player.Release();
  if (command == "release2") return player.Release(Finger::Second);
  if (command == "wheel") return player.Wheel(static_cast<float>(line.Number()));
  if (command == "type") return player.Type(line.Text());
  if (command == "back") return player.Back();
  if (command == "away") return player.Away(line.Number());
  if (command == "link") return player.OpenLink(line.Remainder());
  if (command == "shot") return player.Shoot(line.Remainder());
  if (command == "monkey") return monkey.Play(static_cast<int>(line.Amount()));
  if (command == "move") {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed.
    const engine::Vec2 to = line.Point();
    player.Move(to, line.Amount());
  } else if (command == "record") {
    const std::string file = line.Word();
    player.Record(file, line.Amount());
  } else if (command == "texts") {
    out << player.DescribeTexts() << player.DescribeTappables() << std::flush;
  } else if (command == "clipboard") {
    out << player.Clipboard() << std::endl;
  } else if (command == "include") {
    if (depth == kDeepestInclude) throw PlayError("the includes go round in a circle");
    // Lowers the depth again on every way out, a throw included, which the handler in Run depends
    // on. Sixteen nested includes pass, and a seventeenth is refused.
    const std::unique_ptr<int, void (*)(int*)> level(&++depth, [](int* entered) { --*entered; });
    RunFile(folder / line.Remainder());
  } else {
    throw PlayError("unknown command");
  }
}

void Script::Tap(Line& line) {
  // The first character decides: a quote means a text, a slash a node path, and anything else a
  // pair of numbers.
  if (line.NextIs('"')) return player.TapText(line.Text());
  if (line.NextIs('/')) return player.TapNode(line.Remainder());
  player.Tap(line.Point());
}

}  // namespace drive
